// teamplan import of whole seasons: read back through teampick, the ways
// to 30 teams, the teams' order, the largest counts, and the real seasons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "importscratch_test.h"
#include "teamdata/readdata.h"
#include "teamdata/team.h"
#include "tests/support/files.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"
#include "tests/support/seasons.h"

TEST(Import, ReadsBackThroughTeampick) {
  scratch s;
  std::string csv = "Home Team,Away Team\n";
  int games = 0, meet = 0;
  for (int i = 0; i < 30; i++)
    for (int j = 0; j < 30; j++)
      if (plays(i, j)) {
        csv += "\"" + clubname(i) + "\"," + clubname(j) + "\n";
        games++;
        meet += i < j;
      }
  ASSERT_TRUE(writewhole(s.work / "thirty.csv", csv));
  runresult r = runimport(s, "thirty.csv -o out");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string cut;
  for (int i = 0; i < 30; i++)
    cut += "  Club_\xc3\x89toile_" + std::to_string(100 + i) + "_ex   for '" +
           clubname(i) + "'\n";
  EXPECT_EQ(r.out, summary("thirty.csv", games, 30, 435, meet, "", cut));
  std::ifstream numbers(s.work / "out/numbers.dat", std::ios::binary);
  readnumbers(numbers);
  std::ifstream teams(s.work / "out/teams.dat", std::ios::binary);
  readnames(teams);
  for (int x = 1; x <= 30; x++) {
    // Cut to 19 bytes; alphabetical order is the numbers' order here.
    EXPECT_EQ(std::string(teamarray[x].name),
              "Club_\xc3\x89toile_" + std::to_string(99 + x) + "_ex");
    for (int y = 1; y <= 30; y++)
      EXPECT_EQ(teamarray[x].opponents[y], plays(x - 1, y - 1) ? 2 : 0)
          << x << " " << y;
  }
}

// Over 30 teams, the summary offers the ways to 30 as whole commands:
// the values of a column with few of them by --where, and the teams with
// the fewest games by --drop.
TEST(Import, WaysToThirtyTeams) {
  scratch s;
  // 30 league teams, each playing the next two; 3 cup teams playing each
  // other and team 1 in the cup. A date column with many values and a
  // column of one value are no split.
  std::string csv = "Date,Home,Away,Kind,Round\n";
  auto name = [](int i) { return "Club " + std::to_string(i); };
  int day = 0;
  for (int i = 1; i <= 30; i++)
    for (int d = 1; d <= 2; d++)
      csv += std::to_string(++day) + "," + name(i) + "," +
             name((i + d - 1) % 30 + 1) + ",League,1\n";
  for (const char *g : {"Cup A,Cup B", "Cup B,Cup C", "Cup A,Club 1"})
    csv += std::to_string(++day) + "," + g + ",Cup Final,1\n";
  ASSERT_TRUE(writewhole(s.work / "many.csv", csv));
  runresult r = runimport(s, "many.csv -o out");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Read 63 games between 33 teams from many.csv.\n"
            "Pairs of teams: 528; 63 meet, 465 never meet.\n"
            "Wrote out/numbers.dat and out/teams.dat.\n"
            "Note: teampick itself reads exactly 30 teams, so with 33 teams "
            "only teamplan can use these files.\n"
            "To reach 30 teams, keep the games of one value of a column:\n"
            "  60 games, 30 teams:\n"
            "    teamplan import many.csv -o out --force --where Kind=League\n"
            "  3 games, 4 teams:\n"
            "    teamplan import many.csv -o out --force --where "
            "\"Kind=Cup Final\"\n"
            "or leave out the 3 teams with the fewest games (1 to 2 games "
            "each):\n"
            "    teamplan import many.csv -o out --force --drop \"Cup C\" "
            "--drop \"Cup A\" --drop \"Cup B\"\n"
            "Next: check them with 'teamplan check out', then plan with "
            "'teamplan best out'.\n");
  // Following the first line gives 30 teams.
  r = runimport(s, "many.csv -o out --force --where Kind=League");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Next: check them with 'teamplan check out', then run "
                       "teampick in out.\n"),
            std::string::npos)
      << r.out;
}

// Numbered teams come in the order of their numbers, so that team 4 in
// teamplan is the team with id 4; other names stay alphabetical.
TEST(Import, NumberedTeamsInNumericOrder) {
  struct {
    std::vector<std::string> names; // in the order the games meet them
    std::string teamsdat;
  } cases[] = {
      {{"1", "10", "12", "2", "3"}, "1\n2\n3\n10\n12\n"},
      {{"Team 10", "Team 2", "Team 1"}, "Team_1\nTeam_2\nTeam_10\n"},
      {{"7", "07", "100"}, "07\n7\n100\n"},
      {{"F10 Club", "F9 Club"}, "F9_Club\nF10_Club\n"},
      // Not all the same text around the number: by name.
      {{"Lions", "2", "10"}, "10\n2\nLions\n"},
      {{"Team 10", "Squad 2"}, "Squad_2\nTeam_10\n"},
      {{"1-10", "1-9"}, "1-10\n1-9\n"},
  };
  for (const auto &c : cases) {
    scratch s;
    std::string csv = "home,away\n";
    for (std::size_t k = 0; k + 1 < c.names.size(); k++)
      csv += c.names[k] + "," + c.names[k + 1] + "\n";
    ASSERT_TRUE(writewhole(s.work / "ids.csv", csv));
    runresult r = runimport(s, "ids.csv -o out");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readwhole(s.work / "out/teams.dat"), c.teamsdat) << csv;
  }
}

TEST(Import, GamesPerPairUpTo32767) {
  scratch s;
  std::string csv;
  for (int i = 0; i < 32767; i++) csv += "A,B\n";
  ASSERT_TRUE(writewhole(s.work / "many.csv", csv));
  ASSERT_TRUE(writewhole(s.work / "more.csv", csv + "B,A\n"));
  runresult r = runimport(s, "many.csv --no-header --home 1 --away 2 -o out");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(readwhole(s.work / "out/numbers.dat"), "0 32767\n32767 0\n");
  r = runimport(s, "more.csv --no-header --home 1 --away 2 -o out --force");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "more.csv: 'A' and 'B' meet 32768 times; teampick reads "
                   "counts only up to 32767\n"
                   "teamplan: 1 error; nothing written\n");
  EXPECT_EQ(readwhole(s.work / "out/numbers.dat"), "0 32767\n32767 0\n");
}

// The value after "label: " in the cross-check facts of a SOURCE.txt, up
// to the next ';' or line end.
static std::string fact(const std::string &text, const std::string &label) {
  std::string::size_type p = text.find("CROSS-CHECK FACTS");
  if (p == std::string::npos) return "";
  p = text.find(label + ": ", p);
  if (p == std::string::npos) return "";
  p += label.size() + 2;
  return text.substr(p, text.find_first_of(";\n", p) - p);
}

TEST(Import, RealSeasons) {
  fs::path real = realdatadir();
  std::set<fs::path> seasons;
  for (const auto &e : fs::directory_iterator(real))
    if (fs::exists(e.path() / "games.csv")) seasons.insert(e.path());
  ASSERT_FALSE(seasons.empty());
  for (const fs::path &season : seasons) {
    SCOPED_TRACE(season.string());
    scratch s;
    std::string games = (season / "games.csv").string();
    runresult r = runimport(s, shellquote(games) +
                                   " --no-header --home 2 --away 3 -o out");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    std::string source = readwhole(season / "SOURCE.txt");
    EXPECT_EQ(r.out, summary(games, std::stoi(fact(source, "games")),
                             std::stoi(fact(source, "teams")),
                             std::stoi(fact(source, "pairs of teams")),
                             std::stoi(fact(source, "pairs that meet"))));
    std::string numbers = readwhole(s.work / "out/numbers.dat");
    std::string names = readwhole(s.work / "out/teams.dat");
    EXPECT_EQ(numbers, readwhole(season / "numbers.dat"));
    EXPECT_EQ(names, readwhole(season / "teams.dat"));

    // Read back the way teampick reads them.
    std::istringstream nin(numbers), tin(names);
    readnumbers(nin);
    readnames(tin);
    std::istringstream nvalues(numbers), tnames(names);
    int never = 0;
    std::string counts;
    for (int x = 1; x <= 30; x++) {
      std::string name;
      tnames >> name;
      EXPECT_EQ(std::string(teamarray[x].name), name);
      int missed = 0;
      for (int y = 1; y <= 30; y++) {
        int v;
        nvalues >> v;
        EXPECT_EQ(teamarray[x].opponents[y], v);
        if (x != y && v == 0) missed++;
      }
      never += missed;
      counts += (x > 1 ? " " : "") + name + ":" + std::to_string(missed);
    }
    EXPECT_EQ(std::to_string(never / 2), fact(source, "pairs that never meet"));
    EXPECT_EQ(counts, fact(source, "never-met count per team"));

    // What import writes, check finds clean.
    runsetup in;
    in.dir = s.work.string();
    runresult check = runteamplan({"check", "out"}, in);
    EXPECT_EQ(check.status, 0);
    EXPECT_EQ(check.out, "numbers.dat and teams.dat are fine: 30 teams, " +
                             fact(source, "pairs that meet") + " pairs meet, " +
                             fact(source, "pairs that never meet") +
                             " never meet\n");
  }
}
