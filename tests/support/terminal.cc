// teamplan on a pseudo-terminal: fork, the terminal as its standard error,
// SIGINTs on a schedule, and everything the terminal shows collected.
#include "terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "files.h"
#include "folder.h"
#include "run.h"

// Appends what the terminal has to seen within `wait` milliseconds; false
// when it has nothing more.
static bool drain(int master, int wait, std::string &seen) {
  pollfd p{master, POLLIN, 0};
  if (poll(&p, 1, wait) <= 0) return false;
  char buffer[4096];
  ssize_t got = read(master, buffer, sizeof buffer);
  if (got <= 0) return false;
  seen.append(buffer, static_cast<size_t>(got));
  return true;
}

ranterminal runonterminal(const std::vector<std::string> &args,
                          const std::string &cwd, int interrupts, double after,
                          standardout to) {
  const bool held = to == standardout::held;
  ranterminal r;
  std::string dir = freshfolder(), outfile = dir + "/out";
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return r;
  std::string slave = ptsname(master);
  std::vector<std::string> words{teamplanexe()};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char *> argv;
  for (std::string &w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    setsid();
    int term = open(slave.c_str(), O_RDWR);
    int out = open(outfile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int none = open("/dev/null", O_RDONLY);
    if (term < 0 || out < 0 || none < 0 || chdir(cwd.c_str()) != 0) _exit(127);
    dup2(none, 0);
    dup2(to == standardout::file ? out : term, 1);
    dup2(term, 2);
    execv(argv[0], argv.data());
    _exit(127);
  }
  auto since = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() -
                                         start)
        .count();
  };
  int sent = 0;
  int raw = 0;
  bool holding = false;
  // The terminal takes in a typed Ctrl+S some time after it is written
  // (the kernel hands input to the line discipline later), so the first
  // SIGINT waits 0.3 s behind it; sent together, the SIGINT could win on a
  // loaded machine and the output would not be held yet.
  double first = held ? after + 0.3 : after;
  for (;;) {
    drain(master, 20, r.seen);
    if (held && !holding && since() >= after) {
      if (write(master, "\x13", 1) != 1) break;
      holding = true;
    }
    if (sent < interrupts && since() >= first + 0.3 * sent) {
      kill(pid, SIGINT);
      sent++;
    }
    pid_t done = waitpid(pid, &raw, WNOHANG);
    if (done == pid) break;
    if (since() > guardof(60)) kill(pid, SIGKILL);
  }
  r.seconds = since();
  // What the terminal still holds.
  while (drain(master, 50, r.seen)) {
  }
  close(master);
  if (WIFEXITED(raw)) r.status = WEXITSTATUS(raw);
  if (WIFSIGNALED(raw)) r.signal = WTERMSIG(raw);
  r.out = readwhole(outfile);
  std::filesystem::remove_all(dir);
  return r;
}
