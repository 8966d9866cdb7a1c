// teamplan import on lists of games of every dialect: separators, quotes,
// line ends, header words, hidden characters, standard input, run through
// the real executable on the fixtures in testdata.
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

TEST(Import, Dialects) {
  struct {
    const char *args;
    int games, teams, pairs, meet;
    const char *teamsdat, *numbers;
    const char *cut = "";
  } cases[] = {
      // Quoted fields with commas, doubled quotes and line ends; spaces
      // around a name; extra columns ignored.
      {"quotes.csv", 3, 4, 6, 3,
       "Boston,_MA\nChicago\nDenver_North\nNew_York_\"Blue\"\n",
       "0 1 0 1\n1 0 1 0\n0 1 0 0\n1 0 0 0\n"},
      // Byte-order mark, CR LF, blank rows, a row of commas, no final
      // line end; HomeTeam/AwayTeam headers.
      {"crlf.csv", 3, 3, 3, 3, "Bears\nLions\nTigers\n",
       "0 1 1\n1 0 1\n1 1 0\n"},
      // CR line ends; Host/Guest headers.
      {"mac.csv", 3, 3, 3, 3, "Bears\nLions\nTigers\n",
       "0 1 1\n1 0 1\n1 1 0\n"},
      // A spreadsheet's "Unicode text": UTF-16LE with its byte-order mark,
      // tab-separated, CR LF.
      {"unicode.txt", 2, 3, 3, 2, "Bremen\nK\xc3\xb6ln\nM\xc3\xbcnchen\n",
       "0 1 1\n1 0 0\n1 0 0\n"},
      // Columns by name, in any case, and by number; two games of a pair.
      {"named.csv --home club --away OPPONENT", 4, 4, 6, 3,
       "Bears\nLions\nTigers\nWolves\n",
       "0 1 0 1\n1 0 2 0\n0 2 0 0\n1 0 0 0\n"},
      {"named.csv --home 3 --away=4", 4, 4, 6, 3,
       "Bears\nLions\nTigers\nWolves\n",
       "0 1 0 1\n1 0 2 0\n0 2 0 0\n1 0 0 0\n"},
      {"named.csv --away Opponent --home=Club", 4, 4, 6, 3,
       "Bears\nLions\nTigers\nWolves\n",
       "0 1 0 1\n1 0 2 0\n0 2 0 0\n1 0 0 0\n"},
      // date,home,away without a header, as the real seasons are.
      {"noheader.csv --no-header --home 2 --away 3", 5, 4, 6, 4,
       "Bears\nLions\nRed_Sox\nTigers\n",
       "0 0 1 1\n0 0 1 2\n1 1 0 0\n1 2 0 0\n"},
      // The order of a list (mark, CR LF, blank line, a name written as
      // in teams.dat).
      {"noheader.csv --no-header --home 2 --away 3 --order order.txt", 5, 4, 6,
       4, "Tigers\nRed_Sox\nLions\nBears\n",
       "0 0 2 1\n0 0 1 1\n2 1 0 0\n1 1 0 0\n"},
      // Long names cut at 19 bytes, never inside a UTF-8 character; tabs
      // and no-break spaces.
      {"names.csv", 3, 6, 15, 3,
       "FC_\xce\x95\xce\xbb\xce\xbb\xce\xac\xce\xb4\xce\xb1_\xce\x91\n"
       "K\xc3\xb6ln_Haie\nLos_Angeles_Angels\nLos_Angeles_Dodgers\n"
       "S\xc3\xa3o_Paulo_Futebol\nZ\xc3\xbcrich_Lions\n",
       "0 0 0 1 0 0\n0 0 0 0 0 1\n0 0 0 0 1 0\n"
       "1 0 0 0 0 0\n0 0 1 0 0 0\n0 1 0 0 0 0\n",
       "  FC_\xce\x95\xce\xbb\xce\xbb\xce\xac\xce\xb4\xce\xb1_\xce\x91         "
       " for "
       "'FC \xce\x95\xce\xbb\xce\xbb\xce\xac\xce\xb4\xce\xb1 "
       "\xce\x91\xce\xb8\xce\xae\xce\xbd\xce\xb1'\n"
       "  Los_Angeles_Angels   for 'Los Angeles Angels of Anaheim'\n"
       "  S\xc3\xa3o_Paulo_Futebol    for 'S\xc3\xa3o Paulo Futebol Clube'\n"},
  };
  for (const auto &c : cases) {
    scratch s;
    runresult r = runimport(s, std::string(c.args) + " -o out");
    std::string file = c.args;
    file = file.substr(0, file.find(' '));
    EXPECT_EQ(r.status, 0) << c.args;
    EXPECT_EQ(r.err, "") << c.args;
    EXPECT_EQ(r.out,
              summary(file, c.games, c.teams, c.pairs, c.meet, "", c.cut))
        << c.args;
    EXPECT_EQ(readwhole(s.work / "out/teams.dat"), c.teamsdat) << c.args;
    EXPECT_EQ(readwhole(s.work / "out/numbers.dat"), c.numbers) << c.args;
  }
}

// --teams, the old name of --order, still orders the teams, with a note.
// Names that differ only by characters that show as nothing or turn the
// text around them (a zero-width space, a right-to-left override, a C1
// control) are one team, each such name warned of once.
TEST(Import, InvisibleCharactersMakeNoTeamOfTheirOwn) {
  scratch s;
  ASSERT_TRUE(writewhole(s.work / "hidden.csv", "Home,Away\nLions,Bears\n"
                                                "Li\xe2\x80\x8bons,Tigers\n"
                                                "Bears,\xe2\x80\xaeTigers\n"
                                                "Tigers,Lions\xc2\x85\n"
                                                "Li\xe2\x80\x8bons,Bears\n"));
  runresult r = runimport(s, "hidden.csv -o out");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "hidden.csv:3:1: warning: the home team 'Li\\u200bons' holds "
            "U+200B (an invisible character), which is dropped: it is the "
            "team 'Lions'\n"
            "hidden.csv:4:7: warning: the away team '\\u202eTigers' holds "
            "U+202E (a bidirectional control, which turns the text around "
            "it), which is dropped: it is the team 'Tigers'\n"
            "hidden.csv:5:8: warning: the away team 'Lions\\u0085' holds "
            "U+0085 (a C1 control character), which is dropped: it is the "
            "team 'Lions'\n");
  EXPECT_EQ(r.out, summary("hidden.csv", 5, 3, 3, 3));
  EXPECT_EQ(readwhole(s.work / "out/teams.dat"), "Bears\nLions\nTigers\n");
  EXPECT_EQ(readwhole(s.work / "out/numbers.dat"), "0 2 1\n2 0 2\n1 2 0\n");
}

TEST(Import, TeamsIsTheOldNameOfOrder) {
  for (const char *old : {"--teams order.txt", "--teams=order.txt"}) {
    scratch s;
    runresult r = runimport(s, std::string("noheader.csv --no-header --home 2 "
                                           "--away 3 -o out ") +
                                   old);
    EXPECT_EQ(r.status, 0) << old;
    EXPECT_EQ(r.err, "teamplan: note: --teams is now --order\n") << old;
    EXPECT_EQ(r.out, summary("noheader.csv", 5, 4, 6, 4)) << old;
    EXPECT_EQ(readwhole(s.work / "out/teams.dat"),
              "Tigers\nRed_Sox\nLions\nBears\n")
        << old;
  }
}

TEST(Import, HeaderWords) {
  // Each header names the two team columns among decoys; a wrong pick
  // would bring the decoys' values in as teams.
  const char *headers[] = {
      "Date,Home,Notes,Away",
      "date,HOME TEAM,notes,away team",
      "Date,home_team,Notes,Away-Team",
      "Date,Team 1,Notes,Team 2",
      "Date,team_a,Notes,TEAM B",
      "Date,Host,Notes,Visiting",
      "Date,Local,Notes,Guests",
      "Date,Home/Neutral,Notes,Visitor/Neutral",
      "Date,Hosts,Notes,Road Team",
      "Date,Home Team Name,Notes,Visitors",
  };
  for (const char *h : headers) {
    scratch s;
    ASSERT_TRUE(
        writewhole(s.work / "h.csv",
                   std::string(h) + "\n2024-01-01,A,x,B\n2024-01-02,C,y,A\n"));
    runresult r = runimport(s, "h.csv -o out");
    EXPECT_EQ(r.status, 0) << h << ": " << r.err;
    EXPECT_EQ(readwhole(s.work / "out/teams.dat"), "A\nB\nC\n") << h;
  }
  // Away before home: the message points at the away field.
  scratch s;
  ASSERT_TRUE(
      writewhole(s.work / "h.csv", "Visitor,Score,Home\nA,1-2,B\nB,0-0,B\n"));
  runresult r = runimport(s, "h.csv -o out");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "h.csv:3:1: home and away are the same team, 'B'\n"
                   "teamplan: 1 error; nothing written\n");
}

TEST(Import, StandardInputAndCurrentFolder) {
  scratch s;
  runresult r = runimport(s, "--no-header --home 2 --away 3 - < noheader.csv");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "Read 5 games between 4 teams from (standard input).\n"
            "Pairs of teams: 6; 4 meet, 2 never meet.\n"
            "Wrote numbers.dat and teams.dat.\n"
            "Note: teampick itself reads exactly 30 teams, so with 4 teams "
            "only teamplan can use these files.\n"
            "With 4 teams teampick would list teams 5 to 30 with empty names "
            "and read numbers.dat's 4 x 4 values as rows of 30, so its lists "
            "would not be this season's.\n"
            "Next: check them with 'teamplan check', then plan with "
            "'teamplan best'.\n");
  EXPECT_EQ(readwhole(s.work / "teams.dat"), "Bears\nLions\nRed_Sox\nTigers\n");
}

// A first game read as the header, for want of --no-header, gets a note:
// its team cells are teams of the games below. A real header does not.
TEST(Import, AHeaderThatLooksLikeAGame) {
  struct {
    std::string args, note;
  } cases[] = {
      {"noheader.csv --home 2 --away 3 -o out",
       "noheader.csv:1:1: note: the header row looks like a game: 'Lions' "
       "and 'Red Sox' play in the rows below; if it is one, pass "
       "--no-header\n"},
      // Renamed as the games are.
      {"noheader.csv --home 2 --away 3 -o out --rename Lions=Cats",
       "noheader.csv:1:1: note: the header row looks like a game: 'Cats' "
       "and 'Red Sox' play in the rows below; if it is one, pass "
       "--no-header\n"},
      {"noheader.csv --home 2 --away 3 -o out --no-header", ""},
      {"crlf.csv -o out", ""},
      {"named.csv --home club --away OPPONENT -o out", ""},
  };
  for (const auto &c : cases) {
    scratch s;
    runresult r = runimport(s, c.args);
    EXPECT_EQ(r.status, 0) << c.args << ": " << r.err;
    EXPECT_EQ(r.err, c.note) << c.args;
  }
}
