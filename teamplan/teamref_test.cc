// Teams given by number or by name: a table of items against one list of
// names, and --with by name through the executable for best and fewest.
#include <gtest/gtest.h>

#include "teamref.h"
#include "tests/support/run.h"

namespace {

TEST(TeamRef, FindsTeamsByNumberOrName) {
  // Two names that differ only in case, an empty name, a UTF-8 name.
  const std::vector<std::string> names = {
      "Red_Sox", "Lions", "LIONS", "", "Mets", "Köln", "Metsville", "76ers"};
  struct {
    std::string item;
    int team;        // 0-based, -1 when not found
    std::string why; // when not found
  } cases[] = {
      {"1", 0, ""},
      {"08", 7, ""},
      {"red_sox", 0, ""},
      {"  MeTs ", 4, ""},
      {"köln", 5, ""}, // only ASCII letters fold; ö is the same bytes
      {"76ERS", 7, ""},
      {"0", -1, "there is no team 0 in a league of 8 teams"},
      {"9", -1, "there is no team 9 in a league of 8 teams"},
      {"99999999999", -1,
       "there is no team 99999999999 in a league of 8 teams"},
      {"lions", -1,
       "'lions' names 2 teams: team 2 (Lions), team 3 (LIONS); give one by "
       "its number"},
      // A space stands for the '_' that a space became in teams.dat.
      {"Red Sox", 0, ""},
      {"Red  Sox", -1,
       "no team is named 'Red  Sox'; near misses: team 1 (Red_Sox)"},
      // The start of a name, with a typo in it.
      {"Metzvil", -1,
       "no team is named 'Metzvil'; near misses: team 7 "
       "(Metsville)"},
      {"met", -1,
       "no team is named 'met'; near misses: team 5 (Mets), team 7 "
       "(Metsville)"},
      {"Lion", -1,
       "no team is named 'Lion'; near misses: team 2 (Lions), team 3 (LIONS)"},
      // Other letters than ASCII ones do not fold, but come close.
      {"KÖLN", -1, "no team is named 'KÖLN'; near misses: team 6 (Köln)"},
      {"Zebras", -1, "no team is named 'Zebras'"},
      {"", -1, "no team is named ''"},
  };
  for (const auto &c : cases) {
    int team = -1;
    std::string why;
    bool found = findteam(c.item, names, team, why);
    EXPECT_EQ(found, c.team >= 0) << c.item;
    if (found)
      EXPECT_EQ(team, c.team) << c.item;
    else
      EXPECT_EQ(why, c.why) << c.item;
  }
}

// At most five near misses are listed.
TEST(TeamRef, ListsAFewNearMisses) {
  std::vector<std::string> names;
  for (int i = 0; i < 8; i++) names.push_back("Team" + std::to_string(i));
  int team = -1;
  std::string why;
  EXPECT_FALSE(findteam("team", names, team, why));
  EXPECT_EQ(why, "no team is named 'team'; near misses: team 1 (Team0), team 2 "
                 "(Team1), team 3 (Team2), team 4 (Team3), team 5 (Team4) and "
                 "3 more");
}

TEST(TeamRef, WithTakesNamesInBestAndFewest) {
  std::string dir = std::string(TESTDATA_DIR) + "/fewest";
  struct {
    std::vector<std::string> args;
    int status;
    std::string out, err;
  } cases[] = {
      {{"fewest", "3", "--with", "elm,FIR"},
       0,
       "fewest games among 3 teams with teams 5 6: 2\n"
       "  2 5 6  Birch Elm Fir  5-6: 2\n"
       "  3 5 6  Cedar Elm Fir  5-6: 2\n"
       "showing 2 of 2 sets\n",
       ""},
      {{"best", "--with", "ash", "--with", "6,CEDAR"},
       0,
       "largest size with teams 1 3 6: 3\n"
       "  1 3 6  Ash Cedar Fir\n"
       "showing 1 of 1 set\n",
       ""},
      {{"best", "--with", "4,Cedr"},
       2,
       "",
       "teamplan: --with: no team is named 'Cedr'; near misses: team 3 "
       "(Cedar)\nTry 'teamplan best --help' for more information.\n"},
  };
  runsetup in;
  in.dir = dir;
  for (const auto &c : cases) {
    runresult r = runteamplan(c.args, in);
    std::string what = testing::PrintToString(c.args);
    EXPECT_EQ(r.out, c.out) << what;
    EXPECT_EQ(r.err, c.err) << what;
    EXPECT_EQ(r.status, c.status) << what;
  }
}

} // namespace
