// The files grid and page write, as users meet them: never over a file of
// the season they read (by any spelling or second name), whole or not at
// all when the write fails, and "-o -" as standard output.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;

namespace {

const std::string season = SEASON_DIR;

// A copy of the example season in a fresh folder.
struct seasoncopy {
  scratchfolder scratch;
  std::string dir = scratch.path + "/season";
  seasoncopy() {
    fs::create_directory(dir);
    for (const char *f : {"numbers.dat", "teams.dat"})
      fs::copy_file(season + "/" + f, dir + "/" + f);
  }
};

// The commands that write a file with -o, before their -o.
const std::vector<std::vector<std::string>> writers = {
    {"grid"}, {"grid", "--svg"}, {"page", "--time", "0.2"}};

// -o naming a file that the command reads, by its own path, another
// spelling of it, a second (hard) name or a symbolic link: refused with
// status 2, and the season's files are left as they were.
TEST(Output, NeverOverAFileRead) {
  for (const auto &writer : writers)
    for (const char *how : {"numbers", "teams", "dotted", "hard", "symbolic"}) {
      seasoncopy c;
      const std::string numbers = c.dir + "/numbers.dat";
      std::string target = c.dir + "/" + how + ".dat", shown = target;
      std::string named = target;
      if (std::string(how) == "dotted") {
        target = c.dir + "/../season/./teams.dat";
        named = c.dir + "/teams.dat";
      } else if (std::string(how) == "hard") {
        fs::create_hard_link(numbers, target);
        named = numbers;
      } else if (std::string(how) == "symbolic") {
        fs::create_symlink(numbers, target);
        named = numbers;
      }
      std::vector<std::string> args = writer;
      args.insert(args.end(), {c.dir, "-o", target});
      runsetup in;
      in.seconds = 60;
      runresult r = runteamplan(args, in);
      std::string what = writer[0] + " -o " + target;
      EXPECT_EQ(r.status, 2) << what;
      std::string reason =
          named == target
              ? "it is one of the files this command reads"
              : "it is " + named + ", one of the files this command reads";
      EXPECT_EQ(r.err,
                "teamplan: cannot write " + target + ": " + reason + "\n")
          << what;
      for (const char *f : {"numbers.dat", "teams.dat"})
        EXPECT_TRUE(readwhole(c.dir + "/" + f) == readwhole(season + "/" + f))
            << what << ": " << f << " changed";
    }
}

// A write cut short by the file size limit leaves the old file whole and
// no temporary file beside it; the same command without the limit
// replaces it.
TEST(Output, AFailedWriteLeavesTheOldFileWhole) {
  for (const auto &writer : writers) {
    seasoncopy c;
    const std::string out = c.scratch.path + "/out";
    const std::string old(1000, 'o');
    ASSERT_TRUE(writewhole(out, old));
    std::vector<std::string> args = writer;
    args.insert(args.end(), {c.dir, "-o", out});
    runsetup limited;
    limited.seconds = 60;
    limited.filesize = 1200; // the old file fits, none of the new ones
    runresult r = runteamplan(args, limited);
    EXPECT_EQ(r.status, 2) << writer[0];
    EXPECT_EQ(r.err, "teamplan: cannot write " + out + ": File too large\n")
        << writer[0];
    EXPECT_TRUE(readwhole(out) == old) << writer[0] << ": the old file is cut";
    std::vector<std::string> left;
    for (const auto &e : fs::directory_iterator(c.scratch.path))
      left.push_back(e.path().filename().string());
    EXPECT_EQ(left.size(), 2u) << writer[0] << ": a temporary file is left";
    runsetup free;
    free.seconds = 60;
    runresult whole = runteamplan(args, free);
    EXPECT_EQ(whole.status, 0) << whole.err;
    EXPECT_GT(readwhole(out).size(), 1200u);
  }
}

// -o naming a symbolic link writes through it, whether the file it leads
// to is there or not yet (a relative link leads from the link's folder):
// the link stays a link, and its target holds what -o - writes.
TEST(Output, ALinkIsWrittenThrough) {
  for (const auto &writer : writers)
    for (const char *how : {"existing", "dangling", "dangling absolute"}) {
      seasoncopy c;
      const std::string link = c.scratch.path + "/link";
      fs::create_directory(c.scratch.path + "/sub");
      const std::string end = c.scratch.path + "/sub/nowhere";
      std::string k = how;
      if (k == "existing") {
        ASSERT_TRUE(writewhole(end, "old"));
      }
      fs::create_symlink(k == "dangling absolute" ? end : "sub/nowhere", link);
      std::vector<std::string> args = writer;
      args.push_back(c.dir);
      runsetup in;
      in.seconds = 60;
      args.insert(args.end(), {"-o", "-"});
      runresult plain = runteamplan(args, in);
      ASSERT_EQ(plain.status, 0) << plain.err;
      args.back() = link;
      runresult r = runteamplan(args, in);
      std::string what = writer[0] + " -o a link to an " + k + " file";
      EXPECT_EQ(r.status, 0) << what << ": " << r.err;
      EXPECT_EQ(r.err, "") << what;
      EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << what;
      if (writer[0] == "grid") {
        EXPECT_TRUE(readwhole(end) == plain.out) << what;
      }
      EXPECT_GT(readwhole(end).size(), 100u) << what;
    }
}

// "-o -" is standard output: what the command writes without -o, and no
// file called "-".
TEST(Output, DashIsStandardOutput) {
  for (const auto &writer : writers) {
    seasoncopy c;
    std::vector<std::string> args = writer;
    args.push_back(c.dir);
    runsetup in;
    in.dir = c.scratch.path;
    in.seconds = 60;
    runresult plain = runteamplan(args, in);
    ASSERT_EQ(plain.status, 0) << plain.err;
    args.insert(args.end(), {"-o", "-"});
    runresult dashed = runteamplan(args, in);
    EXPECT_EQ(dashed.status, 0) << dashed.err;
    // The page holds its time of making; the grid is the same bytes.
    if (writer[0] == "grid") {
      EXPECT_TRUE(dashed.out == plain.out);
    } else {
      EXPECT_NE(dashed.out.find("<html"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(c.scratch.path + "/-")) << writer[0];
  }
}

} // namespace
