// The runner, the whole-file helpers, the scratch folder and the real
// seasons' reader, each on what a test leans on it for.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "files.h"
#include "folder.h"
#include "run.h"
#include "seasons.h"

namespace {

// Every part of the setup reaches the child, and all it writes comes back.
TEST(Run, GivesTheChildItsSetupAndTakesAllItWrites) {
  scratchfolder dir;
  std::string real = std::filesystem::canonical(dir.path).string();
  std::string lots(300000, 'x');
  struct {
    const char *name;
    std::string line;
    runsetup setup;
    int status;
    std::string out, err;
  } cases[] = {
      {"input", "cat", {"a\nb\n", "", {}, "", 0, 0, 0}, 0, "a\nb\n", ""},
      {"status and stderr", "echo gone >&2; exit 3", {}, 3, "", "gone\n"},
      {"folder", "pwd -P", {"", dir.path, {}, "", 0, 0, 0}, 0, real + "\n", ""},
      {"environment",
       "printf '%s|%s' \"$TEAMPICK_SUPPORT\" \"$HOME\"",
       {"", "", {"TEAMPICK_SUPPORT=a b", "HOME=/nowhere"}, "", 0, 0, 0},
       0,
       "a b|/nowhere",
       ""},
      {"both pipes full at once",
       "printf %300000s '' | tr ' ' x; printf %300000s '' | tr ' ' x >&2",
       {},
       0,
       lots,
       lots},
      {"address space",
       "ulimit -v",
       {"", "", {}, "", 0, 64LL << 20, 0},
       0,
       "65536\n",
       ""},
      {"a signal", "kill -TERM $$", {}, 128 + 15, "", ""},
  };
  for (const auto &c : cases) {
    runresult r = runshell(c.line, c.setup);
    EXPECT_EQ(r.status, c.status) << c.name;
    EXPECT_EQ(r.out, c.out) << c.name;
    EXPECT_EQ(r.err, c.err) << c.name;
    EXPECT_FALSE(r.timedout) << c.name;
  }
}

// A name given replaces the one the tests run with: the child's
// environment, as env(1) lists it, holds it once.
TEST(Run, ANameGivenReplacesItsOldValue) {
  if (!std::filesystem::exists("/usr/bin/env")) GTEST_SKIP() << "no env";
  runsetup setup;
  setup.env = {"HOME=/nowhere", "TEAMPICK_SUPPORT_NEW=1"};
  runresult r = runprogram({"/usr/bin/env"}, setup);
  ASSERT_EQ(r.status, 0);
  std::istringstream lines(r.out);
  std::vector<std::string> home, added;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("HOME=", 0) == 0) home.push_back(line);
    if (line.rfind("TEAMPICK_SUPPORT_NEW=", 0) == 0) added.push_back(line);
  }
  EXPECT_EQ(home, std::vector<std::string>{"HOME=/nowhere"});
  EXPECT_EQ(added, std::vector<std::string>{"TEAMPICK_SUPPORT_NEW=1"});
}

TEST(Run, StdoutCanGoToAFile) {
  scratchfolder dir;
  runsetup setup;
  setup.outto = dir.path + "/out";
  runresult r = runshell("echo to the file", setup);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(readwhole(dir.path + "/out"), "to the file\n");
}

// A write past the limit ends the writer with SIGXFSZ, the file cut there.
TEST(Run, TheFileSizeLimitHolds) {
  scratchfolder dir;
  runsetup setup;
  setup.dir = dir.path;
  setup.filesize = 1000;
  runresult r = runshell("exec head -c 4096 /dev/zero >big", setup);
  EXPECT_EQ(r.status, 128 + SIGXFSZ);
  EXPECT_EQ(std::filesystem::file_size(dir.path + "/big"), 1000u);
}

// A child still running at the limit is killed with what it started; what
// it wrote before is kept.
TEST(Run, TheTimeLimitEndsAHang) {
  runsetup setup;
  setup.seconds = 0.3;
  runresult r = runshell("echo started; sleep 30; echo never", setup);
  EXPECT_TRUE(r.timedout);
  EXPECT_EQ(r.status, 128 + SIGKILL);
  EXPECT_EQ(r.out, "started\n");
  EXPECT_EQ(r.err, "\n[killed by the test's guard after 0.3 s]\n");
}

TEST(Run, AProgramThatCannotRunIsStatus127) {
  scratchfolder dir;
  runresult r = runprogram({dir.path + "/none"});
  EXPECT_EQ(r.status, 127);
  runresult nodir =
      runprogram({"/bin/true"}, {"", dir.path + "/none", {}, "", 0, 0, 0});
  EXPECT_EQ(nodir.status, 126);
}

TEST(Run, ShellQuoteKeepsEveryByte) {
  for (std::string s : {"", "plain", "it's", "a b", "'''", "$HOME \\ \"x\""}) {
    runresult r = runshell("printf %s " + shellquote(s));
    EXPECT_EQ(r.out, s) << s;
  }
}

TEST(Files, WriteWholeAndReadWholeKeepEveryByte) {
  scratchfolder dir;
  std::string bytes("a\r\n\0\x1a\xff", 6);
  bytes += std::string(100000, 'z');
  ASSERT_TRUE(writewhole(dir.path + "/f", bytes));
  EXPECT_EQ(readwhole(dir.path + "/f"), bytes);
  ASSERT_TRUE(writewhole(dir.path + "/f", "short"));
  EXPECT_EQ(readwhole(dir.path + "/f"), "short");
  EXPECT_EQ(readwhole(dir.path + "/none"), "");
  EXPECT_EQ(readwhole(dir.path), "");
  EXPECT_FALSE(writewhole(dir.path + "/none/f", "x"));
  EXPECT_FALSE(writewhole(dir.path, "x"));
  if (std::filesystem::exists("/dev/full")) {
    EXPECT_FALSE(writewhole("/dev/full", std::string(100000, 'x')));
  }
}

TEST(Folder, IsFreshAndGoesWithAllItHolds) {
  std::string kept;
  {
    scratchfolder one, two;
    EXPECT_NE(one.path, two.path);
    ASSERT_TRUE(std::filesystem::is_directory(one.path));
    EXPECT_TRUE(std::filesystem::is_empty(one.path));
    std::filesystem::create_directories(one.path + "/a/b");
    ASSERT_TRUE(writewhole(one.path + "/a/b/f", "x"));
    kept = one.path;
  }
  EXPECT_FALSE(std::filesystem::exists(kept));
  std::string made = freshfolder();
  EXPECT_TRUE(std::filesystem::is_empty(made));
  std::filesystem::remove(made);
}

// Either row's entry makes a pair meet; a season that is not 900 decimal
// values is left out.
TEST(Seasons, ReadsTheTablesByEitherRow) {
  scratchfolder root;
  std::string numbers;
  for (int a = 0; a < 30; a++)
    for (int b = 0; b < 30; b++)
      numbers += (a == 2 && b == 7) || (a == 29 && b == 0) ? "3 " : "0 ";
  std::filesystem::create_directory(root.path + "/mlb2011");
  std::filesystem::create_directory(root.path + "/nhl2012-13");
  ASSERT_TRUE(writewhole(root.path + "/mlb2011/numbers.dat", numbers));
  ASSERT_TRUE(writewhole(root.path + "/nhl2012-13/numbers.dat", "1 2 x"));
  std::vector<realseason> got = realseasons(root.path);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].name, "mlb2011");
  EXPECT_EQ(got[0].dir, root.path + "/mlb2011");
  int meetings = 0;
  for (std::size_t a = 0; a < 30; a++)
    for (std::size_t b = 0; b < 30; b++) meetings += got[0].meet[a][b];
  EXPECT_EQ(meetings, 4);
  EXPECT_TRUE(got[0].meet[2][7] && got[0].meet[7][2]);
  EXPECT_TRUE(got[0].meet[0][29] && got[0].meet[29][0]);
}

// The four seasons kept in the source tree, each a 30-team table.
TEST(Seasons, TheFourInTreeRead) {
  std::vector<realseason> seasons = realseasonsintree();
  ASSERT_EQ(seasons.size(), 4u);
  for (const realseason &r : seasons) EXPECT_EQ(r.meet.size(), 30u) << r.name;
}

} // namespace
