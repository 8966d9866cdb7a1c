// What the tests of teamplan import through the real executable share: a
// scratch copy of the fixtures, a snapshot of a folder, a run, and the
// summary of a season.
#ifndef TEAMPLAN_IMPORTSCRATCH_TEST_H
#define TEAMPLAN_IMPORTSCRATCH_TEST_H

#include <filesystem>
#include <map>
#include <string>

#include "tests/support/files.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;

inline const fs::path fixtures = TESTDATA_DIR;

// A fresh copy of the fixtures in a scratch folder of its own, with an
// empty folder "out" in it, removed at the end of the test.
struct scratch {
  scratchfolder base;
  fs::path work;
  scratch() : work(fs::path(base.path) / "work") {
    fs::copy(fixtures, work, fs::copy_options::recursive);
    fs::create_directory(work / "out");
  }
};

// Every file under dir with its contents.
inline std::map<std::string, std::string> snapshot(const fs::path &dir) {
  std::map<std::string, std::string> files;
  for (const auto &e : fs::recursive_directory_iterator(dir))
    files[fs::relative(e.path(), dir).string()] =
        e.is_regular_file() ? readwhole(e.path()) : "(folder)";
  return files;
}

// Runs `teamplan import ARGS` in the scratch folder through the shell;
// args and prefix are shell text, prefix runs first (as in "ulimit -f 1;").
// Standard output goes to outto instead of being captured when it is
// given.
inline runresult runimport(const scratch &s, const std::string &args,
                           const std::string &prefix = "",
                           const std::string &outto = "") {
  runsetup in;
  in.dir = s.work.string();
  in.outto = outto;
  return runshell(prefix + " " + shellquote(teamplanexe()) + " import " + args,
                  in);
}

// What import prints for a season; left is the lines on rows left out,
// cut the lines listing the names cut.
inline std::string summary(const std::string &file, int games, int teams,
                           int pairs, int meet, const std::string &left = "",
                           const std::string &cut = "") {
  std::string s = "Read " + std::to_string(games) + " games between " +
                  std::to_string(teams) + " teams from " + file + ".\n" + left +
                  "Pairs of teams: " + std::to_string(pairs) + "; " +
                  std::to_string(meet) + " meet, " +
                  std::to_string(pairs - meet) + " never meet.\n" +
                  "Wrote out/numbers.dat and out/teams.dat.\n";
  if (!cut.empty())
    s += "Names cut to 19 bytes in teams.dat (teampick reads no more):\n" + cut;
  std::string k = std::to_string(teams);
  if (teams != 30)
    s += "Note: teampick itself reads exactly 30 teams, so with " + k +
         " teams only teamplan can use these files.\n" + "With " + k +
         " teams teampick would list teams " + std::to_string(teams + 1) +
         " to 30 with empty names and read numbers.dat's " + k + " x " + k +
         " values as rows of 30, so its lists would not be this season's.\n";
  if (meet == pairs)
    return s + "Note: every two teams meet: no two can be picked together.\n";
  if (teams == 30)
    return s + "Next: check them with 'teamplan check out', then run "
               "teampick in out.\n";
  return s + "Next: check them with 'teamplan check out', then plan with "
             "'teamplan best out'.\n";
}

// Team i of a 30-team league plays team j at home unless 3 divides
// i + j; the names need underscores and cutting.
inline bool plays(int i, int j) {
  return i != j && (i + j) % 3 != 0;
}
inline std::string clubname(int i) {
  return "Club \xc3\x89toile " + std::to_string(100 + i) + " extra text";
}

#endif
