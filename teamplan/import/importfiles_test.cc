// What an import leaves and refuses around its data files: signals while
// writing, files left by a killed run, the permissions of replaced files,
// the folder lock, and an input that is one of the outputs.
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
