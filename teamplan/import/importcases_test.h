// The table of runs the tests of downloaded lists share: each case the
// files made beside the fixtures, the arguments, and all it should leave;
// and the lines that recur in what import says.
#ifndef TEAMPLAN_IMPORTCASES_TEST_H
#define TEAMPLAN_IMPORTCASES_TEST_H

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;

// One run: the files to make besides the fixtures, the arguments after
// "import" (each run adds "-o out"), and all it should leave.
struct importcase {
  const char *name;
  std::vector<std::pair<std::string, std::string>> files;
  std::vector<std::string> args;
  int status;
  std::string out, err;
  std::string teams; // teams.dat, or "" when nothing may be written
};

// What teampick would make of a season of n teams (under 30).
inline std::string under30(int n) {
  std::string k = std::to_string(n);
  return "Note: teampick itself reads exactly 30 teams, so with " + k +
         " teams only teamplan can use these files.\n"
         "With " +
         k + " teams teampick would list teams " + std::to_string(n + 1) +
         " to 30 with empty names and read numbers.dat's " + k + " x " + k +
         " values as rows of 30, so its lists would not be this season's.\n";
}

// The lines that end the summary of a season of n teams (under 30) written
// to out, where some pairs never meet.
inline std::string next(int n) {
  return under30(n) + "Next: check them with 'teamplan check out', then plan "
                      "with 'teamplan best out'.\n";
}

inline const std::string wrote = "Wrote out/numbers.dat and out/teams.dat.\n";
inline const std::string cut =
    "Names cut to 19 bytes in teams.dat (teampick reads "
    "no more):\n";
inline const std::string hint =
    "Try 'teamplan import --help' for more information.\n";
inline const std::string none = "teamplan: 1 error; nothing written\n";

inline void run(const std::vector<importcase> &cases) {
  for (const importcase &c : cases) {
    SCOPED_TRACE(c.name);
    scratchfolder scratch;
    const std::string &dir = scratch.path;
    fs::copy(fs::path(TESTDATA_DIR) / "downloads", dir);
    for (const auto &f : c.files)
      ASSERT_TRUE(writewhole(dir + "/" + f.first, f.second));
    fs::create_directory(dir + "/out");
    std::vector<std::string> args = {"import"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {"-o", "out"});
    runsetup setup;
    setup.dir = dir;
    runresult r = runteamplan(args, setup);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    if (c.teams.empty())
      EXPECT_TRUE(fs::is_empty(dir + "/out")) << "something written";
    else
      EXPECT_EQ(readwhole(dir + "/out/teams.dat"), c.teams);
  }
}

#endif
