// transcript: runs a program on a case folder's data files and typed input
// and compares its output with the expected transcript, byte for byte.
//
// usage: transcript [--crlf] [--season DIR] CASEDIR COMMAND [ARG...]
//
// The program runs in a fresh working folder that starts as a copy of the
// files in DIR, the default season the cases share; CASEDIR's own data
// files (every file but those named below) then replace those of the same
// name, and the names listed in `CASEDIR/REMOVE` (one a line) are deleted,
// so a case about a missing data file lists it there. A case whose data
// file is the same as DIR's, byte for byte, is refused: it should use the
// default. CASEDIR holds the typed input as `input`, or as `input1`,
// `input2`, ... with `editN/` folders whose files replace the working
// folder's (names listed in `editN/REMOVE` are deleted) once run N-1 has
// asked to run again, the expected standard output `expected`, and
// optionally `status` (expected exit status, default 0) and `stderr`
// (expected standard error, default empty). With --crlf every line end of
// the output must be CR LF.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "tests/support/child.h"
#include "tests/support/files.h"
#include "tests/support/folder.h"

namespace fs = std::filesystem;

static const char *const runagain = "Run Again? (y or n) ";

// The whole of a file that is there: false when path is not a file or
// cannot be read, so that a missing file and an empty one differ.
static bool readfile(const std::string &path, std::string &out) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return false;
  out = readwhole(path);
  return true;
}

static bool isdir(const std::string &path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

// The regular files of dir, by name.
static std::vector<std::string> files(const std::string &dir) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(dir, error), end; !error && it != end;
       it.increment(error))
    if (it->is_regular_file(error)) names.push_back(it->path().filename());
  return names;
}

static bool iscasefile(const std::string &name) {
  return name.compare(0, 5, "input") == 0 || name == "expected" ||
         name == "status" || name == "stderr" || name == "REMOVE";
}

// Copies the data files of from into to, and deletes what REMOVE lists.
// With a season folder given, a data file that is the same as the season's
// fails, so that the default is never repeated in a case.
static bool copydata(const std::string &from, const std::string &to,
                     const std::string &season = "") {
  for (const std::string &name : files(from)) {
    if (iscasefile(name)) continue;
    std::string data, shared;
    if (!readfile(from + "/" + name, data) ||
        !writewhole(to + "/" + name, data))
      return false;
    if (!season.empty() && readfile(season + "/" + name, shared) &&
        shared == data) {
      std::fprintf(stderr,
                   "transcript: %s/%s is the same as %s/%s: remove it\n",
                   from.c_str(), name.c_str(), season.c_str(), name.c_str());
      return false;
    }
  }
  std::string remove;
  if (readfile(from + "/REMOVE", remove)) {
    std::istringstream names(remove);
    std::string name;
    while (names >> name) unlink((to + "/" + name).c_str());
  }
  return true;
}

static size_t count(const std::string &text, const char *what) {
  size_t n = 0, len = std::strlen(what);
  for (size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + len))
    n++;
  return n;
}

// Shows s with its invisible bytes spelled out and a $ at the line end.
static std::string visible(const std::string &s) {
  std::string v;
  for (char ch : s) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == '\r')
      v += "\\r";
    else if (c == '\t')
      v += "\\t";
    else if (c < 32 || c == 127) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      v += buf;
    } else
      v += static_cast<char>(c);
  }
  return v + "$";
}

static std::vector<std::string> lines(const std::string &s) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t i = 0; i < s.size(); i++)
    if (s[i] == '\n') {
      out.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  if (start < s.size()) out.push_back(s.substr(start) + " (no line end)");
  return out;
}

// Prints where the two texts first differ, with a few lines around it.
static void showdiff(const char *what, const std::string &want,
                     const std::string &got) {
  std::vector<std::string> w = lines(want), g = lines(got);
  size_t i = 0;
  while (i < w.size() && i < g.size() && w[i] == g[i]) i++;
  std::fprintf(stderr,
               "%s differs at line %zu (expected %zu lines, got %zu):\n", what,
               i + 1, w.size(), g.size());
  size_t from = i >= 3 ? i - 3 : 0;
  for (size_t k = from; k < i; k++)
    std::fprintf(stderr, "   %4zu  %s\n", k + 1, visible(w[k]).c_str());
  for (size_t k = i; k < w.size() && k < i + 4; k++)
    std::fprintf(stderr, " - %4zu  %s\n", k + 1, visible(w[k]).c_str());
  for (size_t k = i; k < g.size() && k < i + 4; k++)
    std::fprintf(stderr, " + %4zu  %s\n", k + 1, visible(g[k]).c_str());
}

// The program under test and our ends of its three pipes.
struct child {
  pid_t pid = -1;
  int in = -1, out = -1, err = -1;
  std::string output, errors;
};

// The program to run, as a path that holds in the child's own folder: a
// relative path is taken from here, a name without a folder is looked up
// in PATH as the shell does.
static std::string programpath(const std::string &name) {
  if (name.find('/') != std::string::npos) {
    std::error_code error;
    fs::path whole = fs::absolute(name, error);
    return error ? name : whole.string();
  }
  const char *path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0)
      return dir + "/" + name;
  return name;
}

// Starts argv in dir on three fresh pipes; the pipes' child ends are
// close-on-exec, so the child holds only its own 0, 1 and 2.
static bool start(child &c, std::vector<std::string> argv,
                  const std::string &dir) {
  int in[2], out[2], err[2];
  if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC) || pipe2(err, O_CLOEXEC))
    return false;
  argv[0] = programpath(argv[0]);
  childsetup setup;
  setup.dir = dir;
  setup.in = in[0];
  setup.out = out[1];
  setup.err = err[1];
  c.pid = startchild(setup, argv);
  close(in[0]);
  close(out[1]);
  close(err[1]);
  c.in = in[1];
  c.out = out[0];
  c.err = err[0];
  if (c.pid < 0) return false;
  fcntl(c.in, F_SETFL, O_NONBLOCK);
  return true;
}

using deadline = std::chrono::steady_clock::time_point;

// Feeds data to the child while collecting its output, until data is
// written (done is null) or done() holds; false on time-out or when the
// child's output ended first.
template <class pred>
static bool pump(child &c, const std::string &data, deadline until, pred done) {
  size_t sent = 0;
  for (;;) {
    if (sent == data.size() && done(c)) return true;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd fds[3] = {{c.out, POLLIN, 0},
                     {c.err, POLLIN, 0},
                     {sent < data.size() ? c.in : -1, POLLOUT, 0}};
    if (poll(fds, 3, static_cast<int>(left.count())) < 0 && errno != EINTR)
      return false;
    char buf[65536];
    for (int k = 0; k < 2; k++) {
      if (fds[k].fd < 0 || !(fds[k].revents & (POLLIN | POLLHUP))) continue;
      ssize_t n = read(fds[k].fd, buf, sizeof buf);
      if (n > 0) (k == 0 ? c.output : c.errors).append(buf, size_t(n));
      if (n == 0) {
        close(fds[k].fd);
        (k == 0 ? c.out : c.err) = -1;
      }
    }
    if (fds[2].fd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
      ssize_t n = write(c.in, data.data() + sent, data.size() - sent);
      if (n > 0)
        sent += size_t(n);
      else if (n < 0 && errno != EAGAIN)
        sent = data.size(); // reader gone
    }
    if (c.out < 0 && c.err < 0 && !(sent == data.size() && done(c)))
      return false;
  }
}

int main(int argc, char **argv) {
  signal(SIGPIPE, SIG_IGN);
  int arg = 1;
  bool crlf = false;
  std::string season;
  for (;;) {
    if (arg < argc && std::strcmp(argv[arg], "--crlf") == 0)
      crlf = true, arg++;
    else if (arg + 1 < argc && std::strcmp(argv[arg], "--season") == 0)
      season = argv[arg + 1], arg += 2;
    else
      break;
  }
  if (argc - arg < 2) {
    std::fputs("usage: transcript [--crlf] [--season DIR] CASEDIR COMMAND "
               "[ARG...]\n",
               stderr);
    return 2;
  }
  if (!season.empty() && !isdir(season)) {
    std::fprintf(stderr, "transcript: %s: no such folder\n", season.c_str());
    return 2;
  }
  std::string casedir = argv[arg++];
  std::vector<std::string> inputs;
  std::string data;
  if (readfile(casedir + "/input", data))
    inputs.push_back(data);
  else
    for (int k = 1; readfile(casedir + "/input" + std::to_string(k), data); k++)
      inputs.push_back(data);
  std::string want, wanterr, statustext;
  if (inputs.empty() || !readfile(casedir + "/expected", want)) {
    std::fprintf(stderr, "transcript: %s: no input or expected file\n",
                 casedir.c_str());
    return 2;
  }
  readfile(casedir + "/stderr", wanterr);
  int wantstatus = readfile(casedir + "/status", statustext)
                       ? std::atoi(statustext.c_str())
                       : 0;

  scratchfolder scratch;
  const std::string &work = scratch.path;
  if ((!season.empty() && !copydata(season, work)) ||
      !copydata(casedir, work, season)) {
    std::fprintf(stderr, "transcript: cannot set up a working folder\n");
    return 2;
  }
  child c;
  if (!start(c, std::vector<std::string>(argv + arg, argv + argc), work)) {
    std::fprintf(stderr, "transcript: cannot start %s\n", argv[arg]);
    return 2;
  }
  const char *limit = std::getenv("TRANSCRIPT_TIMEOUT");
  deadline until = std::chrono::steady_clock::now() +
                   std::chrono::seconds(limit ? std::atoi(limit) : 30);
  bool ok = true;
  auto always = [](child &) { return true; };
  for (size_t k = 0; ok && k < inputs.size(); k++) {
    if (k > 0) {
      // Run k has asked to run again: edit the files the next run reads.
      auto asked = [k](child &ch) { return count(ch.output, runagain) >= k; };
      ok = pump(c, "", until, asked);
      std::string edit = casedir + "/edit" + std::to_string(k + 1);
      if (ok && isdir(edit)) copydata(edit, work);
    }
    if (ok) ok = pump(c, inputs[k], until, always);
  }
  close(c.in);
  auto ended = [](child &ch) { return ch.out < 0 && ch.err < 0; };
  if (ok) ok = pump(c, "", until, ended);
  if (!ok) kill(c.pid, SIGKILL);
  int exitstatus = waitchild(c.pid);
  if (!ok) {
    std::fprintf(stderr, "transcript: %s: timed out or ended early\n",
                 casedir.c_str());
    showdiff("output", want, c.output);
    return 1;
  }

  std::string got = c.output;
  if (crlf) {
    std::string plain;
    for (size_t i = 0; i < got.size(); i++) {
      if (got[i] == '\n' && (i == 0 || got[i - 1] != '\r')) {
        std::fprintf(stderr, "transcript: bare line feed at byte %zu\n", i);
        return 1;
      }
      if (got[i] == '\r' && i + 1 < got.size() && got[i + 1] == '\n') continue;
      plain += got[i];
    }
    got = plain;
  }
  int failed = 0;
  if (got != want) showdiff("output", want, got), failed = 1;
  if (c.errors != wanterr) showdiff("stderr", wanterr, c.errors), failed = 1;
  if (exitstatus != wantstatus) {
    std::fprintf(stderr, "exit status %d, expected %d\n", exitstatus,
                 wantstatus);
    failed = 1;
  }
  return failed;
}
