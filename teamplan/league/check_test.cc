// teamplan check against edits of one clean season, against fixture
// folders where a whole file is the point, and on the real seasons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "testrun.h"

namespace {

// The two data files of a season as text.
struct season {
  std::string numbers, teams;
};

// The offset of line:column (1-based) in text, checked to be in it.
std::size_t offsetat(const std::string &text, int line, int column) {
  std::size_t at = 0;
  for (int l = 1; l < line; l++) {
    at = text.find('\n', at);
    if (at == std::string::npos) throw std::out_of_range("no such line");
    at++;
  }
  at += static_cast<std::size_t>(column - 1);
  if (at > text.size()) throw std::out_of_range("no such column");
  return at;
}

// Replaces `was`, which must stand at line:column of text, by `now`.
void change(std::string &text, int line, int column, const std::string &was,
            const std::string &now) {
  std::size_t at = offsetat(text, line, column);
  if (text.compare(at, was.size(), was) != 0)
    throw std::invalid_argument("the season does not hold \"" + was + "\"");
  text.replace(at, was.size(), now);
}

// One case: what it changes in the clean season, and check's whole output
// as its lines, with the exit status.
struct editcase {
  const char *name;
  std::function<void(season &)> edit;
  std::vector<std::string> lines;
  int status;
};

// gtest names a failed case by this.
void PrintTo(const editcase &c, std::ostream *out) {
  *out << c.name;
}

class checkedit : public testing::TestWithParam<editcase> {};

TEST_P(checkedit, writesexactlywhatisexpected) {
  const editcase &c = GetParam();
  std::string clean = std::string(CHECK_DIR) + "/clean";
  season s{slurp(clean + "/numbers.dat"), slurp(clean + "/teams.dat")};
  c.edit(s);
  std::string dir = scratch();
  std::ofstream(dir + "/numbers.dat", std::ios::binary) << s.numbers;
  std::ofstream(dir + "/teams.dat", std::ios::binary) << s.teams;
  std::string want;
  for (const std::string &line : c.lines) want += line + "\n";
  ran r = runtool({"check"}, dir);
  EXPECT_EQ(r.out, want);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, c.status);
  std::filesystem::remove_all(dir);
}

const std::string bom = "\xef\xbb\xbf";

const editcase edits[] = {
    {"bom_numbers",
     [](season &s) { s.numbers = bom + s.numbers; },
     {"numbers.dat:1:1: starts with a UTF-8 byte-order mark (EF BB BF); "
      "teampick reads it as part of the first value: that is then not a "
      "number, so teampick reads none of the file and entries 1 to 900 (from "
      "row 1, column 1) keep their values from teampick's previous run (0 in "
      "a fresh process)",
      "1 problem found"},
     1},
    {"bom_numbers_own_line",
     [](season &s) { s.numbers = bom + "\r\n" + s.numbers; },
     {"numbers.dat:1:1: starts with a UTF-8 byte-order mark (EF BB BF); "
      "teampick reads it as part of the first value: that is then not a "
      "number, so teampick reads none of the file and entries 1 to 900 (from "
      "row 1, column 1) keep their values from teampick's previous run (0 in "
      "a fresh process)",
      "1 problem found"},
     1},
    {"bom_teams",
     [](season &s) { s.teams = bom + s.teams; },
     {"teams.dat:1:1: starts with a UTF-8 byte-order mark (EF BB BF); "
      "teampick reads it as part of the first name: team 1's name holds "
      "these 3 bytes before \"Ashvale_Otters\", which some consoles show as "
      "stray characters",
      "1 problem found"},
     1},
    {"bom_teams_own_line",
     [](season &s) { s.teams = bom + "\n" + s.teams; },
     {"teams.dat:1:1: starts with a UTF-8 byte-order mark (EF BB BF); "
      "teampick reads it as part of the first name: it stands alone, so team "
      "1's name is these 3 invisible bytes and every name after it goes to "
      "the next team",
      "teams.dat:31:1: more than 30 names: teampick ignores the rest from "
      "here (1 more)",
      "2 problems found"},
     1},
    {"bom_teams_long_name",
     [](season &s) {
       change(s.teams, 1, 1, "Ashvale_Otters", bom + "Ashvale_Otters_Two");
     },
     {"teams.dat:1:1: starts with a UTF-8 byte-order mark (EF BB BF); "
      "teampick reads it as part of the first name: team 1's name holds "
      "these 3 bytes before \"Ashvale_Otters_Two\", which some consoles "
      "show as stray characters",
      "teams.dat:1:1: name \"" + bom +
          "Ashvale_Otters_Two\" is 21 bytes long: teampick keeps the first "
          "19, \"" +
          bom + "Ashvale_Otters_T\"",
      "2 problems found"},
     1},
    // A mark after the start is no mark: it is a name like any other.
    {"bom_not_first",
     [](season &s) { change(s.teams, 2, 1, "B", bom + "B"); },
     {"numbers.dat and teams.dat are fine: 30 teams, 145 pairs meet, 290 "
      "never meet"},
     0},
};

INSTANTIATE_TEST_SUITE_P(edits, checkedit, testing::ValuesIn(edits),
                         [](const testing::TestParamInfo<editcase> &i) {
                           return std::string(i.param.name);
                         });

struct fixture {
  const char *name; // folder under testdata/check
  int status;       // exit status expected
};

class checkcase : public testing::TestWithParam<fixture> {};

// Each folder holds numbers.dat and teams.dat (or lacks one), `expected`
// with the whole output, and optionally `args`, one argument a line.
TEST_P(checkcase, writesexactlywhatisexpected) {
  std::string dir = std::string(CHECK_DIR) + "/" + GetParam().name;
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
  std::string dir = std::string(CHECK_DIR) + "/several";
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
