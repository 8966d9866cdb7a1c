// The import's two data files replaced as a pair: imports that race into
// one folder, replacements that fail half way, a failed folder sync, and a
// run killed between the renames.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "importfiles_test.h"
#include "tests/support/child.h"
#include "tests/support/files.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"

TEST(ImportFiles, RacingImportsNeverMixThePair) {
  scratchfolder scratch;
  const std::string &dir = scratch.path;
  ASSERT_TRUE(writewhole(dir + "/a.csv", league("A", 1)));
  ASSERT_TRUE(writewhole(dir + "/b.csv", league("B", 2)));
  ASSERT_EQ(runin(dir + "/", {"import", "a.csv", "-o", "."}).status, 0);
  std::string anum = readwhole(dir + "/numbers.dat");
  std::string ateam = readwhole(dir + "/teams.dat");
  fs::remove(dir + "/numbers.dat");
  fs::remove(dir + "/teams.dat");
  ASSERT_EQ(runin(dir + "/", {"import", "b.csv", "-o", "."}).status, 0);
  std::string bnum = readwhole(dir + "/numbers.dat");
  std::string bteam = readwhole(dir + "/teams.dat");
  fs::remove(dir + "/numbers.dat");
  fs::remove(dir + "/teams.dat");
  ASSERT_NE(anum, bnum);
  ASSERT_NE(ateam, bteam);

  const int rounds = 100;
  for (const char *force : {"", " --force"}) {
    SCOPED_TRACE(*force ? "with --force" : "without --force");
    // Both imports of a round start together into a fresh folder.
    std::string script =
        "for i in $(seq " + std::to_string(rounds) + "); do mkdir r$i log$i; ";
    for (const char *side : {"a", "b"})
      script += "(" + shellquote(teamplanexe()) + " import " + side +
                ".csv -o r$i" + force + " >log$i/" + side + ".out 2>log$i/" +
                side + ".err; echo $? >log$i/" + side + ".status) & ";
    script += "wait; done";
    runsetup in;
    in.dir = dir;
    runresult raced = runshell(script, in);
    ASSERT_EQ(raced.status, 0) << raced.err;
    for (int i = 1; i <= rounds; i++) {
      std::string r = dir + "/r" + std::to_string(i);
      std::string log = dir + "/log" + std::to_string(i);
      std::string pair =
          readwhole(r + "/numbers.dat") + readwhole(r + "/teams.dat");
      std::string from = pair == anum + ateam   ? "a"
                         : pair == bnum + bteam ? "b"
                                                : "a mix";
      EXPECT_NE(from, "a mix") << "round " << i;
      EXPECT_EQ(names(r), (std::set<std::string>{"numbers.dat", "teams.dat"}))
          << "round " << i;
      std::string as = readwhole(log + "/a.status"),
                  bs = readwhole(log + "/b.status");
      if (*force) {
        EXPECT_EQ(as + bs, "0\n0\n") << "round " << i;
        continue;
      }
      // One wrote the files, the other found them and refused.
      EXPECT_TRUE(as + bs == "0\n1\n" || as + bs == "1\n0\n")
          << "round " << i << ": statuses " << as << bs;
      std::string loser = as == "1\n" ? "a" : "b";
      EXPECT_EQ(from, loser == "a" ? "b" : "a") << "round " << i;
      std::string shown = "r" + std::to_string(i);
      EXPECT_EQ(readwhole(log + "/" + loser + ".err"),
                "teamplan: " + shown +
                    "/numbers.dat already exists; pass --force to replace "
                    "it\nteamplan: " +
                    shown +
                    "/teams.dat already exists; pass --force to replace it\n"
                    "teamplan: 2 errors; nothing written\n")
          << "round " << i;
    }
    for (int i = 1; i <= rounds; i++) {
      fs::remove_all(dir + "/r" + std::to_string(i));
      fs::remove_all(dir + "/log" + std::to_string(i));
    }
  }
}

TEST(ImportFiles, ForceWithATargetThatCannotBeReplaced) {
  scratchfolder scratch;
  const std::string &dir = scratch.path;
  ASSERT_TRUE(writewhole(dir + "/games.csv", "Home,Away\nA,B\n"));
  fs::create_directory(dir + "/out");
  ASSERT_TRUE(writewhole(dir + "/out/numbers.dat", "old numbers\n"));
  fs::create_directory(dir + "/out/teams.dat");
  runresult r = runin(dir, {"import", "games.csv", "-o", "out", "--force"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "teamplan: cannot replace out/teams.dat: Is a "
                   "directory; nothing written\n");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(readwhole(dir + "/out/numbers.dat"), "old numbers\n");
  EXPECT_EQ(names(dir + "/out"),
            (std::set<std::string>{"numbers.dat", "teams.dat/"}));
}

// A rename that fails after the checks (injected with strace): the old
// numbers.dat goes back, or the new one goes when there was none. The
// renames: the journal into place, the old numbers.dat aside (without
// hard links), numbers.dat, then teams.dat, the one that fails.
TEST(ImportFiles, FailedSecondRenameKeepsTheOldPair) {
  if (!havestrace()) GTEST_SKIP() << "strace cannot run here";
  struct {
    const char *what;
    const char *inject; // strace options
    bool oldnumbers;    // whether numbers.dat existed
  } cases[] = {
      {"backup as a hard link", "-e inject=rename:error=EACCES:when=3", true},
      {"backup renamed (no hard links)",
       "-e inject=link:error=EPERM -e inject=rename:error=EACCES:when=4", true},
      {"no old numbers.dat", "-e inject=rename:error=EACCES:when=3", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    scratchfolder scratch;
    const std::string &dir = scratch.path;
    ASSERT_TRUE(writewhole(dir + "/games.csv", "Home,Away\nA,B\n"));
    fs::create_directory(dir + "/out");
    if (c.oldnumbers) {
      ASSERT_TRUE(writewhole(dir + "/out/numbers.dat", "old numbers\n"));
    }
    ASSERT_TRUE(writewhole(dir + "/out/teams.dat", "old teams\n"));
    runresult r =
        importwith(dir, std::string("strace -qq -o /dev/null ") + c.inject,
                   "games.csv -o out --force");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "teamplan: cannot replace out/teams.dat: "
                     "Permission denied; nothing written\n");
    EXPECT_EQ(r.out, "");
    if (c.oldnumbers) {
      EXPECT_EQ(readwhole(dir + "/out/numbers.dat"), "old numbers\n");
    }
    EXPECT_EQ(readwhole(dir + "/out/teams.dat"), "old teams\n");
    std::set<std::string> want{"teams.dat"};
    if (c.oldnumbers) want.insert("numbers.dat");
    EXPECT_EQ(names(dir + "/out"), want);
  }
}

// The folder is flushed after the renames; when that fails the files are
// in place but the run says so.
TEST(ImportFiles, FolderSyncFailureIsReported) {
  if (!havestrace()) GTEST_SKIP() << "strace cannot run here";
  scratchfolder scratch;
  const std::string &dir = scratch.path;
  ASSERT_TRUE(writewhole(dir + "/games.csv", "Home,Away\nA,B\n"));
  fs::create_directory(dir + "/out");
  // The two temporaries' fsync calls, the journal's and the folder's after
  // it, then the folder's after the renames.
  runresult r = importwith(
      dir, "strace -qq -o /dev/null -e inject=fsync:error=EIO:when=5",
      "games.csv -o out");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "teamplan: wrote out/numbers.dat and out/teams.dat "
                   "but cannot flush the folder to the disk: Input/output "
                   "error\n");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(readwhole(dir + "/out/teams.dat"), "A\nB\n");
  EXPECT_EQ(names(dir + "/out"),
            (std::set<std::string>{"numbers.dat", "teams.dat"}));
}

// The renames an import of args into dir makes, in order, as strace sees
// them: each one's line.
static std::vector<std::string> renames(const std::string &dir,
                                        const std::string &args) {
  runresult r = importwith(dir,
                           "strace -f -qq -o renames.txt -e "
                           "trace=rename,renameat,renameat2",
                           args);
  std::vector<std::string> lines;
  std::string text = readwhole(dir + "/renames.txt");
  for (std::size_t from = 0, end; from < text.size(); from = end + 1) {
    end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(from, end - from));
  }
  fs::remove(dir + "/renames.txt");
  return r.status == 0 ? lines : std::vector<std::string>();
}

// An import killed (SIGKILL, injected by strace) as it renames teams.dat
// into place, beside its new numbers.dat, again and again: check calls the
// pair what it may be and names the old numbers.dat's copy, best warns,
// and the next import puts the old pair back before it writes its own, so
// that copies never pile up.
TEST(ImportFiles, AKillBetweenTheRenamesIsSaidAndSetRight) {
  if (!havestrace()) GTEST_SKIP() << "strace cannot run here";
  scratchfolder scratch;
  const std::string &dir = scratch.path;
  ASSERT_TRUE(writewhole(dir + "/a.csv", league("a", 1)));
  ASSERT_TRUE(writewhole(dir + "/b.csv", league("b", 2)));
  ASSERT_EQ(runin(dir, {"import", "a.csv", "-o", "out"}).status, 0);
  const std::string olda = readwhole(dir + "/out/numbers.dat");
  const std::string oldt = readwhole(dir + "/out/teams.dat");
  // Which rename puts teams.dat in place.
  std::vector<std::string> seen = renames(dir, "--force a.csv -o out");
  std::size_t at = 0;
  for (std::size_t i = 0; i < seen.size(); i++)
    if (seen[i].find("\"out/teams.dat\")") != std::string::npos) at = i + 1;
  ASSERT_GT(at, 0u) << "no rename to out/teams.dat";
  for (int round = 0; round < 3; round++) {
    SCOPED_TRACE("kill " + std::to_string(round + 1));
    // After the first kill, the import starts by putting the old
    // numbers.dat back: one rename more before its own.
    runresult killed = importwith(
        dir,
        "strace -f -qq -o /dev/null -e inject=rename:signal=SIGKILL:when=" +
            std::to_string(at + (round > 0)),
        "--force b.csv -o out");
    EXPECT_NE(killed.status, 0);
    // The new numbers.dat beside the old teams.dat.
    ASSERT_NE(readwhole(dir + "/out/numbers.dat"), olda);
    ASSERT_EQ(readwhole(dir + "/out/teams.dat"), oldt);
    std::string copy;
    for (const std::string &name : names(dir + "/out"))
      if (name.size() > 4 && name.compare(name.size() - 4, 4, ".old") == 0) {
        EXPECT_EQ(copy, "") << "a second copy: " << name;
        copy = name;
      }
    ASSERT_NE(copy, "");
    EXPECT_EQ(readwhole(dir + "/out/" + copy), olda);
    runresult check = runin(dir, {"check", "out"});
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find("out/numbers.dat and out/teams.dat may not be one "
                             "pair: an import was stopped between replacing "
                             "the two (out/.teamplan-import.journal); the old "
                             "numbers.dat is kept as out/" +
                             copy +
                             "; the next import there puts the old pair "
                             "back\n"),
              std::string::npos)
        << check.out;
    runresult best = runin(dir, {"best", "out", "--count"});
    EXPECT_NE(best.err.find("teamplan: warning: out/numbers.dat and "
                            "out/teams.dat may not be one pair"),
              std::string::npos)
        << best.err;
    if (round < 2) continue;
    // The next import puts the old pair back, then writes its own.
    runresult next = runin(dir, {"import", "--force", "b.csv", "-o", "out"});
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_NE(next.err.find("teamplan: an import into out was stopped while it "
                            "replaced the data files; put the old numbers.dat "
                            "back from out/" +
                            copy + "\n"),
              std::string::npos)
        << next.err;
    EXPECT_EQ(names(dir + "/out"),
              (std::set<std::string>{"numbers.dat", "teams.dat"}));
    EXPECT_NE(readwhole(dir + "/out/teams.dat"), oldt);
    runresult whole = runin(dir, {"check", "out"});
    EXPECT_EQ(whole.out.find("one pair"), std::string::npos) << whole.out;
  }
}
