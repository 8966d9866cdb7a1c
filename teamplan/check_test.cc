// teamplan check against fixture folders, one per problem, and the real
// seasons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "testrun.h"

namespace {

struct fixture {
  const char *name; // folder under testdata/check
  int status;       // exit status expected
};

class checkcase : public testing::TestWithParam<fixture> {};

// Each folder holds numbers.dat and teams.dat (or lacks one), `expected`
// with the whole output, and optionally `args`, one argument a line.
TEST_P(checkcase, writesexactlywhatisexpected) {
  std::string dir = std::string(TESTDATA_DIR) + "/check/" + GetParam().name;
  ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
  std::vector<std::string> args{"check"};
  std::ifstream extra(dir + "/args");
  for (std::string a; std::getline(extra, a);) args.push_back(a);
  ran r = runtool(args, dir);
  EXPECT_EQ(r.out, slurp(dir + "/expected"));
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, GetParam().status);
}

const fixture cases[] = {
    {"clean", 0},           {"crlf-ctrlz", 0},
    {"missing-numbers", 1}, {"missing-teams", 1},
    {"short-numbers", 1},   {"long-numbers", 1},
    {"not-a-number", 1},    {"decimal-point", 1},
    {"sign-apart", 1},      {"hex-without-digits", 1},
    {"octal", 1},           {"octal-08", 1},
    {"hexadecimal", 1},     {"multiple-of-65536", 1},
    {"wraps", 1},           {"ctrlz-early", 1},
    {"carriage-return", 1}, {"long-names", 1},
    {"missing-name", 1},    {"extra-name", 1},
    {"duplicate-names", 1}, {"one-sided", 1},
    {"plays-all", 1},       {"plays-none", 1},
    {"small-league", 1},    {"teams-option", 1},
    {"several", 1},
};

INSTANTIATE_TEST_SUITE_P(fixtures, checkcase, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<fixture> &i) {
                           std::string s = i.param.name;
                           for (char &c : s)
                             if (c == '-') c = '_';
                           return s;
                         });

// Given a folder, every file name in the output carries it.
TEST(check, namesthefolderitwasgiven) {
  std::string dir = std::string(TESTDATA_DIR) + "/check/several";
  ran r = runtool({"check", dir});
  std::string want, line;
  std::istringstream lines(slurp(dir + "/expected"));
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
TEST(check, realseasonsarefine) {
  std::string root = std::string(SHARED_DIR) + "/realdata";
  if (!std::filesystem::is_directory(root))
    GTEST_SKIP() << "no real seasons at " << root;
  std::vector<realseason> seasons = realseasons(root);
  if (seasons.empty()) GTEST_SKIP() << "no real seasons at " << root;
  EXPECT_EQ(seasons.size(), 4u);
  for (const realseason &rs : seasons) {
    const std::string &season = rs.name, &dir = rs.dir;
    int meet = 0;
    for (std::size_t a = 0; a < 30; a++)
      for (std::size_t b = a + 1; b < 30; b++) meet += rs.meet[a][b];
    ran r = runtool({"check", dir});
    EXPECT_EQ(r.out, "numbers.dat and teams.dat are fine: 30 teams, " +
                         std::to_string(meet) + " pairs meet, " +
                         std::to_string(435 - meet) + " never meet\n")
        << season;
    EXPECT_EQ(r.status, 0) << season;
    EXPECT_EQ(r.err, "") << season;
  }
}

} // namespace
