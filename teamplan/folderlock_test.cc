// The season folder's lock as readers meet it: a reader stopped by Ctrl+C
// while it waits on a data file leaves no lock file behind, and a lock
// file that is not a plain file is refused by readers as by import.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "tests/support/child.h"
#include "tests/support/files.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;

namespace {

const std::string season = SEASON_DIR;
const char lockfile[] = ".teamplan-import.lock";

// The state letter of process pid ('S' sleeping, 'R' running...), or '?'.
char stateof(pid_t pid) {
  std::string stat = readwhole("/proc/" + std::to_string(pid) + "/stat");
  std::size_t paren = stat.rfind(')');
  return paren == std::string::npos || paren + 2 >= stat.size()
             ? '?'
             : stat[paren + 2];
}

// Waits up to 10 seconds for path to appear while pid sleeps (in the open
// of a FIFO that has no writer: past taking the lock, and so past making
// sure a signal lets it go); whether it did.
bool appears(const std::string &path, pid_t pid) {
  for (int i = 0; i < 1000; i++) {
    if (fs::exists(fs::symlink_status(path)) && stateof(pid) == 'S') {
      // Asleep since then, not merely for a moment.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (stateof(pid) == 'S') return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Each reader, stopped by SIGINT or SIGTERM while it holds the lock and
// waits for a writer of its numbers.dat (a FIFO), ends by that signal and
// leaves the folder as it found it.
TEST(FolderLock, AReaderStoppedLeavesNoLockFile) {
  const std::vector<std::vector<std::string>> readers = {
      {"check"}, {"grid"}, {"best"}, {"fewest", "3"}, {"page", "-o", "p.html"}};
  for (const auto &reader : readers)
    for (int sig : {SIGINT, SIGTERM}) {
      scratchfolder dir;
      fs::copy_file(season + "/teams.dat", dir.path + "/teams.dat");
      ASSERT_EQ(mkfifo((dir.path + "/numbers.dat").c_str(), 0600), 0);
      childsetup setup;
      setup.dir = dir.path;
      std::vector<std::string> argv = {teamplanexe()};
      argv.insert(argv.end(), reader.begin(), reader.end());
      pid_t pid = startchild(setup, argv);
      ASSERT_GT(pid, 0);
      bool locked = appears(dir.path + "/" + lockfile, pid);
      kill(pid, locked ? sig : SIGKILL);
      int status = waitchild(pid);
      ASSERT_TRUE(locked) << reader[0] << ": never took the lock";
      EXPECT_EQ(status, 128 + sig) << reader[0];
      EXPECT_FALSE(fs::exists(fs::symlink_status(dir.path + "/" + lockfile)))
          << reader[0] << " left the lock file after signal " << sig;
    }
}

// Makes path a Unix socket that stays, as a server that died leaves one.
void makesocket(const std::string &path) {
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  ASSERT_LT(path.size(), sizeof addr.sun_path);
  path.copy(addr.sun_path, path.size());
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
  close(fd);
}

// A lock file that is a socket, a FIFO, a folder or a symbolic link: every
// reader and import refuse the folder, saying what the lock file is, with
// nothing read or written.
TEST(FolderLock, ALockThatIsNotAPlainFileIsRefused) {
  const std::vector<std::vector<std::string>> commands = {
      {"check"},
      {"grid"},
      {"best"},
      {"fewest", "3"},
      {"page", "-o", "p.html"},
      {"import", "--force", "g.csv"}};
  for (const char *kind : {"socket", "fifo", "folder", "link"})
    for (const auto &command : commands) {
      // A short path: a socket's name has room for about 100 bytes.
      scratchfolder dir;
      for (const char *f : {"numbers.dat", "teams.dat"})
        fs::copy_file(season + "/" + f, dir.path + "/" + f);
      ASSERT_TRUE(writewhole(dir.path + "/g.csv", "Home,Away\nA,B\nB,C\n"));
      const std::string lock = dir.path + "/" + lockfile;
      std::string k = kind;
      if (k == "socket") makesocket(lock);
      if (k == "fifo") {
        ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0);
      }
      if (k == "folder") fs::create_directory(lock);
      if (k == "link") fs::create_symlink(dir.path + "/elsewhere", lock);
      std::vector<std::string> args = command;
      if (command[0] == "import") args.insert(args.end(), {"-o", "."});
      runsetup in;
      in.dir = dir.path;
      runresult r = runteamplan(args, in);
      std::string what = command[0] + " with a " + k + " as the lock file";
      std::string problem =
          k == "link" ? " is a symbolic link, which a lock file must not be; "
                        "remove it"
                      : " is not a plain file, which a lock file must be; "
                        "remove it";
      std::string want = command[0] == "import"
                             ? "teamplan: cannot lock the folder '.': ./" +
                                   std::string(lockfile) + problem +
                                   "; nothing written\n"
                             : "teamplan: cannot lock the folder .: ./" +
                                   std::string(lockfile) + problem + "\n";
      EXPECT_EQ(r.err, want) << what;
      EXPECT_EQ(r.status, command[0] == "import" ? 1 : 2) << what;
      EXPECT_EQ(r.out, "") << what;
      EXPECT_TRUE(readwhole(dir.path + "/numbers.dat") ==
                  readwhole(season + "/numbers.dat"))
          << what;
      EXPECT_FALSE(fs::exists(dir.path + "/p.html")) << what;
    }
}

// A folder the user may not write to, with no lock file in it: every
// reader reads it without the lock, as it would with one (status and
// output alike). Run as root, the readers run as nobody by setpriv.
TEST(FolderLock, AFolderTheUserCannotWriteToIsReadWithoutTheLock) {
  bool root = geteuid() == 0;
  if (root && !have("setpriv")) GTEST_SKIP() << "no setpriv to run as nobody";
  const std::vector<std::vector<std::string>> readers = {
      {"check"}, {"grid"}, {"best"}, {"fewest", "3"}};
  scratchfolder dir;
  for (const char *f : {"numbers.dat", "teams.dat"})
    fs::copy_file(season + "/" + f, dir.path + "/" + f);
  runsetup in;
  in.dir = dir.path;
  std::vector<runresult> wants;
  for (const auto &reader : readers) wants.push_back(runteamplan(reader, in));
  ASSERT_EQ(chmod(dir.path.c_str(), root ? 0755 : 0555), 0);
  for (std::size_t i = 0; i < readers.size(); i++) {
    const auto &reader = readers[i];
    const runresult &want = wants[i];
    std::vector<std::string> argv;
    if (root)
      argv = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    argv.push_back(teamplanexe());
    argv.insert(argv.end(), reader.begin(), reader.end());
    runresult got = runshell(
        [&] {
          std::string line;
          for (const auto &a : argv) line += shellquote(a) + " ";
          return line;
        }(),
        in);
    EXPECT_EQ(got.err, want.err) << reader[0];
    EXPECT_EQ(got.status, want.status) << reader[0];
    EXPECT_EQ(got.out, want.out) << reader[0];
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.path + "/" + lockfile)))
        << reader[0];
  }
  ASSERT_EQ(chmod(dir.path.c_str(), 0755), 0);
}

} // namespace
