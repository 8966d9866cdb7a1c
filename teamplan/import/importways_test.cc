// Tests of what import says for a season of other than 30 teams: the ways
// to 30 as commands that paste and run, and what teampick would show.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;

// A run in dir, killed should it hang.
static runsetup indir(const std::string &dir) {
  runsetup in;
  in.dir = dir;
  in.seconds = 60;
  return in;
}

// Runs line through the shell in dir, with the leading "teamplan" of a
// suggested command taken as the teamplan built with the tests.
static runresult runpasted(const std::string &dir, const std::string &line) {
  const std::string word = "teamplan ";
  EXPECT_EQ(line.compare(0, word.size(), word), 0) << line;
  return runshell(shellquote(teamplanexe()) + " " + line.substr(word.size()),
                  indir(dir));
}

// The commands to paste in an import's summary, in their order.
static std::vector<std::string> pasted(const std::string &out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  const std::string lead = "    teamplan import ";
  for (std::string l; std::getline(in, l);)
    if (l.compare(0, lead.size(), lead) == 0) lines.push_back(l.substr(4));
  return lines;
}

// 30 league teams each playing the next two, and 3 cup teams playing
// each other and team 1, the cup's games first; beside the teams, a kind
// of game, scores and results of few values each, and header for a
// column of its own that holds a game's result.
static std::string leagueandcup(const std::string &header = "Outcome") {
  std::string csv =
      "Home,Away,Kind,home_score,AwayGoals,FTR,PTS," + header + ",Round\n";
  for (const char *g : {"Cup A,Cup B", "Cup B,Cup C", "Cup A,Club 1"})
    csv += std::string(g) + ",Cup Final,1,0,H,2,W,1\n";
  int game = 0;
  for (int i = 1; i <= 30; i++)
    for (int d = 1; d <= 2; d++, game++)
      csv += "Club " + std::to_string(i) + ",Club " +
             std::to_string((i + d - 1) % 30 + 1) + ",League," +
             std::to_string(game % 3) + "," + std::to_string(game % 2) + "," +
             (game % 2 ? "A" : "H") + "," + std::to_string(game % 4) + "," +
             (game % 3 ? "L" : "W") + "," + std::to_string(game % 2 + 1) + "\n";
  return csv;
}

// Scores, goals, points and results split the games by how they ended:
// none is offered, whatever the header calls them; the 30-team values come
// first although the cup's games come first in the file.
TEST(ImportWays, NoScoresOrResultsAndThirtyFirst) {
  for (const char *result : {"Outcome", "result", "Result Code", "home_pts"}) {
    scratchfolder dir;
    ASSERT_TRUE(writewhole(fs::path(dir.path) / "g.csv", leagueandcup(result)));
    runresult r =
        runteamplan({"import", "g.csv", "-o", "out"}, indir(dir.path));
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines = pasted(r.out);
    ASSERT_EQ(lines.size(), 5u) << r.out;
    EXPECT_EQ(lines[0], "teamplan import g.csv -o out --force --where "
                        "Kind=League")
        << r.out;
    EXPECT_EQ(lines[1], "teamplan import g.csv -o out --force --where Round=2");
    EXPECT_EQ(lines[2], "teamplan import g.csv -o out --force --where "
                        "\"Kind=Cup Final\"");
    EXPECT_EQ(lines[3], "teamplan import g.csv -o out --force --where Round=1");
    EXPECT_NE(r.out.find("  60 games, 30 teams:\n    teamplan import g.csv -o "
                         "out --force --where Kind=League\n"),
              std::string::npos)
        << r.out;
  }
}

// Each suggested command runs as printed, into the folder the import just
// filled, with the options the import was given; the 30-team ones give a
// season teampick reads.
TEST(ImportWays, EachCommandRunsAsPrinted) {
  scratchfolder dir;
  ASSERT_TRUE(writewhole(fs::path(dir.path) / "g s.csv", leagueandcup()));
  runresult r =
      runteamplan({"import", "g s.csv", "-o", "my out", "--home", "Home",
                   "--where", "Round!=9", "--rename", "Club 1=Club One"},
                  indir(dir.path));
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines = pasted(r.out);
  ASSERT_EQ(lines.size(), 5u) << r.out;
  EXPECT_EQ(lines[4], "teamplan import \"g s.csv\" -o \"my out\" --home Home "
                      "--where \"Round!=9\" --rename \"Club 1=Club One\" "
                      "--force --drop \"Cup C\" --drop \"Cup A\" --drop "
                      "\"Cup B\"");
  const std::string thirty = "then run teampick in my out.\n";
  for (std::size_t k = 0; k < lines.size(); k++) {
    runresult again = runpasted(dir.path, lines[k]);
    EXPECT_EQ(again.status, 0) << lines[k] << "\n" << again.err;
    bool reached = again.out.find(thirty) != std::string::npos;
    EXPECT_EQ(reached, k == 0 || k == 1 || k == 4) << lines[k] << "\n"
                                                   << again.out;
    EXPECT_NE(
        readwhole(fs::path(dir.path) / "my out/teams.dat").find("Club_One\n"),
        std::string::npos);
  }
}

// Every season of other than 30 teams says what teampick would make of
// it, a round robin too.
TEST(ImportWays, RoundRobinsOfOtherThanThirty) {
  for (int n : {20, 31}) {
    scratchfolder dir;
    std::string csv = "Home,Away\n";
    for (int i = 1; i <= n; i++)
      for (int j = 1; j <= n; j++)
        if (i != j)
          csv += "T" + std::to_string(i) + ",T" + std::to_string(j) + "\n";
    ASSERT_TRUE(writewhole(fs::path(dir.path) / "rr.csv", csv));
    runresult r =
        runteamplan({"import", "rr.csv", "-o", "out"}, indir(dir.path));
    ASSERT_EQ(r.status, 0) << r.err;
    std::string k = std::to_string(n);
    std::string tail =
        "Note: teampick itself reads exactly 30 teams, so with " + k +
        " teams only teamplan can use these files.\n" +
        (n < 30 ? "With 20 teams teampick would list teams 21 to 30 with "
                  "empty names and read numbers.dat's 20 x 20 values as rows "
                  "of 30, so its lists would not be this season's.\n"
                : "To reach 30 teams, leave out the 1 team with the fewest "
                  "games (60 games):\n"
                  "    teamplan import rr.csv -o out --force --drop T1\n") +
        "Note: every two teams meet: no two can be picked together.\n";
    ASSERT_GE(r.out.size(), tail.size());
    EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail) << r.out;
  }
}

// A --rename of a team that plays none of a value's games, or a --drop that
// left none of them out, would be an error in that value's command: it is
// left out there (it changes nothing), and kept where it applies.
TEST(ImportWays, RenamesAndDropsOnlyWhereTheyApply) {
  scratchfolder dir;
  ASSERT_TRUE(writewhole(fs::path(dir.path) / "g.csv", leagueandcup()));
  // Club 30 plays in the league only, Cup C in the cup only.
  runresult r = runteamplan({"import", "g.csv", "-o", "out", "--rename",
                             "Club 30=Club Thirty", "--drop", "Cup C"},
                            indir(dir.path));
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines = pasted(r.out);
  ASSERT_EQ(lines.size(), 5u) << r.out;
  EXPECT_EQ(lines[0], "teamplan import g.csv -o out --rename \"Club 30=Club "
                      "Thirty\" --force --where Kind=League");
  EXPECT_EQ(lines[2], "teamplan import g.csv -o out --drop \"Cup C\" --force "
                      "--where \"Kind=Cup Final\"");
  EXPECT_EQ(lines[3], "teamplan import g.csv -o out --rename \"Club 30=Club "
                      "Thirty\" --drop \"Cup C\" --force --where Round=1");
  for (const std::string &line : lines) {
    runresult again = runpasted(dir.path, line);
    EXPECT_EQ(again.status, 0) << line << "\n" << again.err;
  }
}
