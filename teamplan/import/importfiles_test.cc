// The import's two data files as a pair: imports that race into one
// folder, replacements that fail half way, signals while writing, files
// left by a killed run, and the permissions of replaced files.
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

#include "tests/support/child.h"
#include "tests/support/files.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;

// The names in a folder, sorted; folders marked with a trailing /.
static std::set<std::string> names(const std::string &dir) {
  std::set<std::string> found;
  for (const auto &e : fs::directory_iterator(dir))
    found.insert(e.path().filename().string() + (e.is_directory() ? "/" : ""));
  return found;
}

// A game list of 30 teams called prefix0..prefix29, each pair meeting
// as step says: two lists with different prefixes give different
// numbers.dat and teams.dat.
static std::string league(const std::string &prefix, int step) {
  std::string csv = "Home,Away\n";
  for (int i = 0; i < 30; i++)
    for (int j = 0; j < 30; j++)
      if (i != j && (i * j + step) % 3 != 0)
        csv += prefix + std::to_string(i) + "," + prefix + std::to_string(j) +
               "\n";
  return csv;
}

// Whether strace is there and may trace (ptrace may be forbidden).
static bool havestrace() {
  return runshell("strace -qq -o /dev/null true").status == 0;
}

// Runs `prefix teamplan import args` in dir through the shell; prefix
// starts with the strace command that runs it (without a leak check, which
// a sanitizer build cannot make under strace).
static runresult importwith(const std::string &dir, const std::string &prefix,
                            const std::string &args) {
  runsetup in;
  in.dir = dir;
  return runshell("ASAN_OPTIONS=detect_leaks=0 " + prefix + " " +
                      shellquote(teamplanexe()) + " import " + args,
                  in);
}

// Runs teamplan with args in dir.
static runresult runin(const std::string &dir,
                       const std::vector<std::string> &args) {
  runsetup in;
  in.dir = dir;
  return runteamplan(args, in);
}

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

// A signal while the temporary files exist (the import is held in its
// first fsync by strace) removes them, and the run ends by that signal.
TEST(ImportFiles, SignalWhileWritingLeavesNoTemporary) {
  if (!havestrace()) GTEST_SKIP() << "strace cannot run here";
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(sig);
    scratchfolder scratch;
    const std::string &dir = scratch.path;
    ASSERT_TRUE(writewhole(dir + "/games.csv", league("A", 1)));
    fs::create_directory(dir + "/out");
    // strace runs the shell, which becomes teamplan with the same pid; the
    // outer shell writes its exit status into the pipe.
    std::string cmd =
        "strace -qq -o /dev/null -e inject=fsync:delay_enter=1500000 "
        "sh -c 'echo $$ >pid; exec \"$0\" import games.csv -o out' " +
        shellquote(teamplanexe()) + " >/dev/null 2>err.txt; echo $?";
    int status[2];
    ASSERT_EQ(pipe(status), 0);
    int quiet = open("/dev/null", O_RDWR);
    ASSERT_GE(quiet, 0);
    childsetup setup;
    setup.dir = dir;
    setup.in = quiet;
    setup.out = status[1];
    setup.err = quiet;
    pid_t run = startchild(setup, {"/bin/sh", "-c", cmd});
    close(status[1]);
    close(quiet);
    ASSERT_GT(run, 0);
    bool seen = false;
    for (int wait = 0; wait < 400 && !seen; wait++) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      for (const std::string &n : names(dir + "/out"))
        seen = seen || n.find(".tmp") != std::string::npos;
    }
    EXPECT_TRUE(seen) << "no temporary file appeared";
    pid_t pid = static_cast<pid_t>(std::atol(readwhole(dir + "/pid").c_str()));
    ASSERT_GT(pid, 0);
    kill(pid, sig);
    std::string said = readtoend(status[0]);
    close(status[0]);
    EXPECT_EQ(waitchild(run), 0);
    EXPECT_EQ(said, std::to_string(128 + sig) + "\n");
    EXPECT_EQ(names(dir + "/out"), std::set<std::string>{});
  }
}

TEST(ImportFiles, NextRunRemovesStaleTemporaries) {
  scratchfolder scratch;
  const std::string &dir = scratch.path;
  ASSERT_TRUE(writewhole(dir + "/games.csv", "Home,Away\nA,B\n"));
  fs::create_directory(dir + "/out");
  // Two of its own; the others are not its naming and stay.
  for (const char *n : {"numbers.dat.0a1b2c.tmp", "teams.dat.ffffff.tmp",
                        "numbers.dat.0A1B2C.tmp", "teams.dat.12345.tmp",
                        "notes.dat.abcdef.tmp", "numbers.dat.abcdef.tmp.x"})
    ASSERT_TRUE(writewhole(dir + "/out/" + n, "left\n"));
  runresult r = runin(dir, {"import", "games.csv", "-o", "out"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "teamplan: removed out/numbers.dat.0a1b2c.tmp, left "
                   "behind by an import that was stopped\n"
                   "teamplan: removed out/teams.dat.ffffff.tmp, left "
                   "behind by an import that was stopped\n");
  EXPECT_EQ(
      names(dir + "/out"),
      (std::set<std::string>{"numbers.dat", "numbers.dat.0A1B2C.tmp",
                             "numbers.dat.abcdef.tmp.x", "notes.dat.abcdef.tmp",
                             "teams.dat", "teams.dat.12345.tmp"}));
}

TEST(ImportFiles, ReplacedFilesKeepTheirMode) {
  scratchfolder scratch;
  const std::string &dir = scratch.path;
  ASSERT_TRUE(writewhole(dir + "/games.csv", "Home,Away\nA,B\n"));
  fs::create_directory(dir + "/out");
  ASSERT_TRUE(writewhole(dir + "/out/numbers.dat", "old\n"));
  ASSERT_TRUE(writewhole(dir + "/out/teams.dat", "old\n"));
  chmod((dir + "/out/numbers.dat").c_str(), 0600);
  chmod((dir + "/out/teams.dat").c_str(), 0640);
  runresult r = runin(dir, {"import", "games.csv", "-o", "out", "--force"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(readwhole(dir + "/out/teams.dat"), "A\nB\n");
  struct stat st;
  ASSERT_EQ(stat((dir + "/out/numbers.dat").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(stat((dir + "/out/teams.dat").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// A lock that cannot be taken (the import's one flock fails) is reported
// and leaves nothing, not even the lock file it made.
TEST(ImportFiles, AFailedLockLeavesNoLockFile) {
  if (!havestrace()) GTEST_SKIP() << "strace cannot run here";
  scratchfolder scratch;
  const std::string &dir = scratch.path;
  ASSERT_TRUE(writewhole(dir + "/games.csv", "Home,Away\nA,B\n"));
  fs::create_directory(dir + "/out");
  runresult r = importwith(
      dir, "strace -qq -o /dev/null -e inject=flock:error=EIO:when=1",
      "games.csv -o out");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "teamplan: cannot lock the folder 'out': Input/output "
                   "error; nothing written\n");
  EXPECT_TRUE(fs::is_empty(dir + "/out"));
}

// A lock file that anyone who may write to the folder could have put
// there: a symbolic link (which would make the import create a file where
// it points), a FIFO (which would block it), a folder, a second name of
// another file. Each is refused before anything is written.
TEST(ImportFiles, ALockFileThatIsNotAPlainFileIsRefused) {
  const char *symlinkmessage =
      "is a symbolic link, which a lock file must not be; remove it";
  const char *plainmessage =
      "is not a plain file, which a lock file must be; remove it";
  struct {
    const char *what;
    std::function<void(const std::string &lock, const std::string &dir)> make;
    const char *reason;
  } cases[] = {
      {"symbolic link to a new file",
       [](const std::string &lock, const std::string &dir) {
         fs::create_symlink(dir + "/planted", lock);
       },
       symlinkmessage},
      {"symbolic link to a file",
       [](const std::string &lock, const std::string &dir) {
         ASSERT_TRUE(writewhole(dir + "/planted", "keep\n"));
         fs::create_symlink(dir + "/planted", lock);
       },
       symlinkmessage},
      {"FIFO",
       [](const std::string &lock, const std::string &) {
         ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0);
       },
       plainmessage},
      {"folder",
       [](const std::string &lock, const std::string &) {
         fs::create_directory(lock);
       },
       plainmessage},
      {"hard link",
       [](const std::string &lock, const std::string &dir) {
         ASSERT_TRUE(writewhole(dir + "/planted", "keep\n"));
         fs::create_hard_link(dir + "/planted", lock);
       },
       plainmessage},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    scratchfolder scratch;
    const std::string &dir = scratch.path;
    ASSERT_TRUE(writewhole(dir + "/games.csv", "Home,Away\nA,B\n"));
    fs::create_directory(dir + "/out");
    const std::string lock = dir + "/out/.teamplan-import.lock";
    c.make(lock, dir);
    std::string planted = readwhole(dir + "/planted");
    runsetup in;
    in.dir = dir;
    in.seconds = 30;
    runresult r = runteamplan({"import", "games.csv", "-o", "out"}, in);
    EXPECT_FALSE(r.timedout);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "teamplan: cannot lock the folder 'out': "
                     "out/.teamplan-import.lock " +
                         std::string(c.reason) + "; nothing written\n");
    EXPECT_EQ(names(dir + "/out"),
              (std::set<std::string>{c.what == std::string("folder")
                                         ? ".teamplan-import.lock/"
                                         : ".teamplan-import.lock"}));
    EXPECT_EQ(readwhole(dir + "/planted"), planted);
    EXPECT_EQ(fs::exists(dir + "/planted"), !planted.empty());
  }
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

// An input that is one of the pair written, by its own name, a second
// name or standard input: refused with status 2 before anything is read
// or written, the input left whole. The teams.dat given back as --order
// is the documented way to keep an order, and still replaces the pair.
TEST(ImportFiles, AnInputThatIsAnOutputIsRefused) {
  const std::string games = "home,away\nA,B\nC,D\n";
  struct overinput {
    const char *what;
    const char *args;  // after "import", in the scratch folder
    const char *input; // the file that must stay whole
    const char *said;  // the output and the reason
  } cases[] = {
      {"games as teams.dat", "sf/teams.dat -o sf --force", "sf/teams.dat",
       "sf/teams.dat: it is one of the files this import reads"},
      {"games as numbers.dat", "sf/numbers.dat -o sf --force", "sf/numbers.dat",
       "sf/numbers.dat: it is one of the files this import reads"},
      {"games by a second name", "g2.csv -o sf --force", "g2.csv",
       "sf/teams.dat: it is g2.csv, one of the files this import reads"},
      {"games on standard input", "- -o sf --force < sf/teams.dat",
       "sf/teams.dat",
       "sf/teams.dat: it is standard input, one of the files this import "
       "reads"},
      {"--names as teams.dat", "g.csv --names sf/teams.dat -o sf --force",
       "sf/teams.dat",
       "sf/teams.dat: it is one of the files this import reads"},
      {"--order as numbers.dat", "g.csv --order sf/numbers.dat -o sf --force",
       "sf/numbers.dat",
       "sf/numbers.dat: it is one of the files this import reads"},
  };
  for (const overinput &c : cases) {
    scratchfolder dir;
    fs::create_directory(dir.path + "/sf");
    ASSERT_TRUE(writewhole(dir.path + "/g.csv", games));
    for (const char *f : {"sf/teams.dat", "sf/numbers.dat"})
      ASSERT_TRUE(writewhole(dir.path + "/" + f, games));
    fs::create_hard_link(dir.path + "/sf/teams.dat", dir.path + "/g2.csv");
    runsetup in;
    in.dir = dir.path;
    runresult r = runshell(shellquote(teamplanexe()) + " import " + c.args, in);
    EXPECT_EQ(r.status, 2) << c.what;
    EXPECT_EQ(r.err, std::string("teamplan: cannot write ") + c.said +
                         "; nothing written\n")
        << c.what;
    EXPECT_EQ(r.out, "") << c.what;
    EXPECT_TRUE(readwhole(dir.path + "/" + c.input) == games)
        << c.what << ": the input was replaced";
  }
  // The order of an import given back keeps it, for the same games or more.
  scratchfolder dir;
  runsetup in;
  in.dir = dir.path;
  ASSERT_TRUE(writewhole(dir.path + "/g.csv", league("t", 1)));
  ASSERT_TRUE(writewhole(dir.path + "/order.txt", [] {
    std::string o;
    for (int i = 29; i >= 0; i--) o += "t" + std::to_string(i) + "\n";
    return o;
  }()));
  runresult first = runshell(
      shellquote(teamplanexe()) + " import g.csv --order order.txt -o sf", in);
  ASSERT_EQ(first.status, 0) << first.err;
  std::string teams = readwhole(dir.path + "/sf/teams.dat");
  std::string numbers = readwhole(dir.path + "/sf/numbers.dat");
  ASSERT_EQ(teams.substr(0, 4), "t29\n");
  fs::remove(dir.path + "/sf/numbers.dat");
  runresult again =
      runshell(shellquote(teamplanexe()) +
                   " import g.csv --order sf/teams.dat -o sf --force",
               in);
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_TRUE(readwhole(dir.path + "/sf/teams.dat") == teams);
  EXPECT_TRUE(readwhole(dir.path + "/sf/numbers.dat") == numbers);
}
