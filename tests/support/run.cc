// Running a child to its end: its input from a file, both output pipes
// read at once so that neither fills up and stalls it, and a time limit.
#include "run.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <sstream>
#include <string>

#include "child.h"

#ifndef TEAMPICK_TEST_SLOWDOWN
#define TEAMPICK_TEST_SLOWDOWN 1
#endif

double guardof(double seconds) {
  return seconds * TEAMPICK_TEST_SLOWDOWN;
}

// "20" or "0.3": seconds as a person writes them.
static std::string seconds(double s) {
  // Stream formatting drops trailing zeros, so 0.3 gives "0.3" where std::to_string would give
  // "0.300000"; the guard's message is built from this text.
  std::ostringstream text;
  text << s;
  return text.str();
}

runresult runprogram(const std::vector<std::string> &argv,
                     const runsetup &setup) {
  runresult r;
  childsetup child;
  child.dir = setup.dir;
  child.env = setup.env;
  child.addressspace = setup.addressspace;
  child.filesize = setup.filesize;
  // The group kill below, kill(-pid), needs the child to lead a group of its own; with no limit
  // that kill is never reached.
  child.owngroup = setup.seconds > 0;
  int in = openinput(setup.input);
  int out[2] = {-1, -1}, err[2] = {-1, -1};
  int to = -1;
  // Each step runs only if the one before it worked, and a descriptor never opened stays -1, which
  // the closing loops skip.
  bool ready = in >= 0 && pipe(err) == 0;
  if (ready && !setup.outto.empty()) {
    to = open(setup.outto.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ready = to >= 0;
  } else if (ready) {
    ready = pipe(out) == 0;
  }
  pid_t pid = -1;
  if (ready) {
    child.in = in;
    child.out = to >= 0 ? to : out[1];
    child.err = err[1];
    pid = startchild(child, argv);
  }
  // Our copies of the write ends must go, or read would never report end of file and the loop
  // below would not finish.
  for (int fd : {in, to, out[1], err[1]})
    if (fd >= 0) close(fd);
  if (pid < 0) {
    for (int fd : {out[0], err[0]})
      if (fd >= 0) close(fd);
    return r;
  }
  using clock = std::chrono::steady_clock;
  clock::time_point until =
      clock::now() + std::chrono::duration_cast<clock::duration>(
                         std::chrono::duration<double>(setup.seconds));
  // poll passes over a negative descriptor, so with outto set, where out[0] is still -1, only
  // stderr is watched.
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string *into[2] = {&r.out, &r.err};
  // Pipes not yet at end of file. The loop ends when this reaches 0, not when the child exits.
  int open = (out[0] >= 0) + (err[0] >= 0);
  while (open > 0) {
    int wait = -1;
    // Once the kill is sent the deadline no longer counts: the loop goes on, without a time limit,
    // to collect what the pipes still hold.
    if (setup.seconds > 0 && !r.timedout) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                      until - clock::now())
                      .count();
      if (left <= 0) {
        // The whole group: a shell's children hold the pipes too.
        kill(-pid, SIGKILL);
        kill(pid, SIGKILL);
        r.timedout = true;
        continue;
      }
      // The cast cut off part of a millisecond: with 299.7 ms left, left is 299 and poll waits
      // 300, so it doesn't wake just short of the deadline.
      wait = static_cast<int>(left) + 1;
    }
    int polled = poll(fds, 2, wait);
    if (polled < 0 && errno == EINTR) continue;
    if (polled < 0) break;
    for (int i = 0; i < 2; i++) {
      // A pipe whose writers are gone may report POLLHUP without POLLIN; the read then returns 0
      // and the pipe is closed.
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
        continue;
      char buffer[65536];
      ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        into[i]->append(buffer, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(fds[i].fd);
        fds[i].fd = -1;
        open--;
      }
    }
  }
  for (const pollfd &p : fds)
    if (p.fd >= 0) close(p.fd);
  // Waiting comes after the reading, since a child blocked on a full pipe would never exit.
  r.status = waitchild(pid);
  if (r.timedout)
    r.err += "\n[killed by the test's guard after " + seconds(setup.seconds) +
             " s]\n";
  return r;
}

runresult runshell(const std::string &line, const runsetup &setup) {
  return runprogram({"/bin/sh", "-c", line}, setup);
}

runresult runteamplan(const std::vector<std::string> &args,
                      const runsetup &setup) {
  std::vector<std::string> argv{teamplanexe()};
  argv.insert(argv.end(), args.begin(), args.end());
  return runprogram(argv, setup);
}

runresult runteampick(const std::string &dir, const std::string &input,
                      long long addressspace) {
  runsetup setup;
  setup.dir = dir;
  setup.input = input;
  setup.addressspace = addressspace;
  return runprogram({teampickexe()}, setup);
}

const char *teamplanexe() {
  return TEAMPLAN_EXE;
}

const char *teampickexe() {
  return TEAMPICK_EXE;
}

// A single quote can't stand inside single quotes, so each one closes them, adds \' and reopens:
// it's becomes 'it'\''s'.
std::string shellquote(const std::string &s) {
  std::string quoted = "'";
  for (char c : s)
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

bool have(const std::string &program) {
  return runshell("command -v " + shellquote(program) + " >/dev/null").status ==
         0;
}
