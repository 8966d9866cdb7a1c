// For the tests: runs the teamplan executable and captures what it writes.
#ifndef TEAMPLAN_TESTRUN_H
#define TEAMPLAN_TESTRUN_H

#include <sys/wait.h>
#include <unistd.h>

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
