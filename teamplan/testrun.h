// For the tests: runs the teamplan executable and captures what it writes.
#ifndef TEAMPLAN_TESTRUN_H
#define TEAMPLAN_TESTRUN_H

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// What one run left behind.
struct ran {
  int status = -1; // exit status, -1 when it did not exit normally
  std::string out; // standard output
  std::string err; // standard error
};

// A whole file's bytes, "" when it cannot be read.
inline std::string slurp(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in),
                     std::istreambuf_iterator<char>());
}

// s in single quotes for the shell.
inline std::string shellquote(const std::string &s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// A fresh empty folder for one test.
inline std::string scratch() {
  static int made = 0;
  std::filesystem::path p = std::filesystem::temp_directory_path() /
                            ("teamplan-test-" + std::to_string(getpid()) + "-" +
                             std::to_string(++made));
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p.string();
}

// Runs teamplan with args in folder cwd ("" for the current one); stdout
// goes to `to` instead of being captured when it is given.
inline ran runtool(const std::vector<std::string> &args,
                   const std::string &cwd = "", const std::string &to = "") {
  std::string dir = scratch();
  std::string cmd;
  if (!cwd.empty()) cmd += "cd " + shellquote(cwd) + " && ";
  cmd += shellquote(TEAMPLAN_EXE);
  for (const std::string &a : args) cmd += " " + shellquote(a);
  cmd += " >" + shellquote(to.empty() ? dir + "/out" : to) + " 2>" +
         shellquote(dir + "/err") + " </dev/null";
  int raw = std::system(cmd.c_str());
  ran r;
  if (raw != -1 && WIFEXITED(raw)) r.status = WEXITSTATUS(raw);
  r.out = slurp(dir + "/out");
  r.err = slurp(dir + "/err");
  std::filesystem::remove_all(dir);
  return r;
}

// What a run with its error output on a terminal left behind.
struct ranterminal {
  int status = -1;    // exit status, -1 when it did not exit normally
  int signal = 0;     // the signal that ended it, 0 when none did
  std::string out;    // standard output
  std::string seen;   // what the terminal got from its error output
  double seconds = 0; // from the start to its end
};

// Runs teamplan with args in folder cwd, its standard error on a new
// pseudo-terminal and standard input from /dev/null. After `after` seconds
// sends it SIGINT `interrupts` times, 0.3 seconds apart. With `held`, its
// standard output goes to the terminal too, and the terminal's output is
// held (as by Ctrl+S) before the first SIGINT, so that writing blocks. A
// run still going after 60 seconds is killed.
inline ranterminal runonterminal(const std::vector<std::string> &args,
                                 const std::string &cwd, int interrupts = 0,
                                 double after = 0, bool held = false) {
  ranterminal r;
  std::string dir = scratch(), outfile = dir + "/out";
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return r;
  std::string slave = ptsname(master);
  std::vector<std::string> words{TEAMPLAN_EXE};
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
    dup2(held ? term : out, 1);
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
  for (;;) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 20) > 0) {
      char buffer[4096];
      ssize_t got = read(master, buffer, sizeof buffer);
      if (got > 0) r.seen.append(buffer, static_cast<size_t>(got));
    }
    if (sent < interrupts && since() >= after + 0.3 * sent) {
      if (held && sent == 0 && write(master, "\x13", 1) != 1) break;
      kill(pid, SIGINT);
      sent++;
    }
    pid_t done = waitpid(pid, &raw, WNOHANG);
    if (done == pid) break;
    if (since() > 60) kill(pid, SIGKILL);
  }
  r.seconds = since();
  // What the terminal still holds.
  for (;;) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 50) <= 0) break;
    char buffer[4096];
    ssize_t got = read(master, buffer, sizeof buffer);
    if (got <= 0) break;
    r.seen.append(buffer, static_cast<size_t>(got));
  }
  close(master);
  if (WIFEXITED(raw)) r.status = WEXITSTATUS(raw);
  if (WIFSIGNALED(raw)) r.signal = WTERMSIG(raw);
  r.out = slurp(outfile);
  std::filesystem::remove_all(dir);
  return r;
}

// One real 30-team season: its folder and, from its numbers.dat read as
// plain decimal values, whether each two teams meet (either row says so).
struct realseason {
  std::string name, dir;
  std::vector<std::vector<bool>> meet;
};

// The real seasons found under root; a season whose table does not read
// as 900 decimal values is left out, which the callers' counts catch.
inline std::vector<realseason> realseasons(const std::string &root) {
  std::vector<realseason> found;
  for (const char *name : {"mlb2010", "mlb2011", "mlb2012", "nhl2012-13"}) {
    realseason r{name, root + "/" + name, {}};
    std::ifstream in(r.dir + "/numbers.dat");
    std::vector<int> v(900);
    bool ok = static_cast<bool>(in);
    for (int &x : v) ok = ok && static_cast<bool>(in >> x);
    if (!ok) continue;
    r.meet.assign(30, std::vector<bool>(30));
    for (std::size_t a = 0; a < 30; a++)
      for (std::size_t b = 0; b < 30; b++)
        r.meet[a][b] = v[a * 30 + b] != 0 || v[b * 30 + a] != 0;
    found.push_back(r);
  }
  return found;
}

#endif
