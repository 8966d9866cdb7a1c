// check on whole folders: the fixtures, a folder given, the real seasons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/files.h"
#include "tests/support/run.h"
#include "tests/support/seasons.h"

namespace {

struct fixture {
  const char *name; // folder under CHECK_DIR
  int status;       // exit status expected
};

class CheckCase : public testing::TestWithParam<fixture> {};

// Each folder holds numbers.dat and teams.dat (or lacks one), `expected`
// with the whole output, and optionally `args`, one argument a line.
TEST_P(CheckCase, WritesExactlyWhatIsExpected) {
  std::string dir = std::string(CHECK_DIR) + "/" + GetParam().name;
  ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
  std::vector<std::string> args{"check"};
  std::ifstream extra(dir + "/args");
  for (std::string a; std::getline(extra, a);) args.push_back(a);
  runsetup in;
  in.dir = dir;
  runresult r = runteamplan(args, in);
  EXPECT_EQ(r.out, readwhole(dir + "/expected"));
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, GetParam().status);
}

// The folders where a whole file is the point (CR LF line ends throughout,
// a file missing, a short file on one line, a league of 4, several kinds
// at once) or that the Windows comparison runs with teamplan.exe (carriage
// returns, Ctrl+Z, UTF-8 names, --teams).
const fixture cases[] = {
    {"clean", 0},           {"crlf-ctrlz", 0},    {"missing-numbers", 1},
    {"missing-teams", 1},   {"short-numbers", 1}, {"ctrlz-early", 1},
    {"carriage-return", 1}, {"long-names", 1},    {"small-league", 1},
    {"teams-option", 1},    {"several", 1},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, CheckCase, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<fixture> &i) {
                           std::string s = i.param.name;
                           for (char &c : s)
                             if (c == '-') c = '_';
                           return s;
                         });

// Given a folder, every file name in the output carries it.
TEST(Check, NamesTheFolderItWasGiven) {
  std::string dir = std::string(CHECK_DIR) + "/several";
  runresult r = runteamplan({"check", dir});
  std::string want, line;
  std::istringstream lines(readwhole(dir + "/expected"));
  while (std::getline(lines, line))
    want +=
        (line.compare(0, 7, "numbers") == 0 || line.compare(0, 5, "teams") == 0
             ? dir + "/"
             : "") +
        line + "\n";
  EXPECT_EQ(r.out, want);
  EXPECT_EQ(r.status, 1);
}

// The four real seasons read cleanly; the pair counts come from reading
// the plain decimal files here.
TEST(Check, RealSeasonsAreFine) {
  std::vector<realseason> seasons = realseasonsintree();
  if (seasons.empty()) return;
  EXPECT_EQ(seasons.size(), 4u);
  for (const realseason &rs : seasons) {
    const std::string &season = rs.name, &dir = rs.dir;
    int meet = 0;
    for (std::size_t a = 0; a < 30; a++)
      for (std::size_t b = a + 1; b < 30; b++) meet += rs.meet[a][b];
    runresult r = runteamplan({"check", dir});
    EXPECT_EQ(r.out, "numbers.dat and teams.dat are fine: 30 teams, " +
                         std::to_string(meet) + " pairs meet, " +
                         std::to_string(435 - meet) + " never meet\n")
        << season;
    EXPECT_EQ(r.status, 0) << season;
    EXPECT_EQ(r.err, "") << season;
  }
}

} // namespace
