// What the tests of the import's two data files share: a folder's names, a
// league to import, and runs of teamplan, with or without strace.
#ifndef TEAMPLAN_IMPORTFILES_TEST_H
#define TEAMPLAN_IMPORTFILES_TEST_H

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/support/run.h"

namespace fs = std::filesystem;

// The names in a folder, sorted; folders marked with a trailing /.
inline std::set<std::string> names(const std::string &dir) {
  std::set<std::string> found;
  for (const auto &e : fs::directory_iterator(dir))
    found.insert(e.path().filename().string() + (e.is_directory() ? "/" : ""));
  return found;
}

// A game list of 30 teams called prefix0..prefix29, each pair meeting
// as step says: two lists with different prefixes give different
// numbers.dat and teams.dat.
inline std::string league(const std::string &prefix, int step) {
  std::string csv = "Home,Away\n";
  for (int i = 0; i < 30; i++)
    for (int j = 0; j < 30; j++)
      if (i != j && (i * j + step) % 3 != 0)
        csv += prefix + std::to_string(i) + "," + prefix + std::to_string(j) +
               "\n";
  return csv;
}

// Whether strace is there and may trace (ptrace may be forbidden).
inline bool havestrace() {
  return runshell("strace -qq -o /dev/null true").status == 0;
}

// Runs `prefix teamplan import args` in dir through the shell; prefix
// starts with the strace command that runs it (without a leak check, which
// a sanitizer build cannot make under strace).
inline runresult importwith(const std::string &dir, const std::string &prefix,
                            const std::string &args) {
  runsetup in;
  in.dir = dir;
  return runshell("ASAN_OPTIONS=detect_leaks=0 " + prefix + " " +
                      shellquote(teamplanexe()) + " import " + args,
                  in);
}

// Runs teamplan with args in dir.
inline runresult runin(const std::string &dir,
                       const std::vector<std::string> &args) {
  runsetup in;
  in.dir = dir;
  return runteamplan(args, in);
}

#endif
