// Tests of teamplan import, run through the real executable on the
// fixtures in testdata and on the real seasons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "teamdata/readdata.h"
#include "teamdata/team.h"
#include "tests/support/files.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"
#include "tests/support/seasons.h"

namespace fs = std::filesystem;

static const fs::path fixtures = TESTDATA_DIR;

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
static std::map<std::string, std::string> snapshot(const fs::path &dir) {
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
static runresult runimport(const scratch &s, const std::string &args,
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
static std::string summary(const std::string &file, int games, int teams,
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

// Team i of a 30-team league plays team j at home unless 3 divides
// i + j; the names need underscores and cutting.
static bool plays(int i, int j) {
  return i != j && (i + j) % 3 != 0;
}
static std::string clubname(int i) {
  return "Club \xc3\x89toile " + std::to_string(100 + i) + " extra text";
}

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

// Contents for generated fixtures.
static std::string manyteams() {
  std::string csv = "Home,Away\n";
  char row[32];
  for (int i = 1; i <= 1001; i++) {
    std::snprintf(row, sizeof row, "T%04d,T%04d\n", i, i + 1);
    csv += row;
  }
  return csv;
}
static std::string longrecord() {
  return "Home,Away\nA,B\nC," + std::string(1024 * 1024, 'x') + "\nD,E\n";
}
static std::string longname() {
  return "Home,Away\n" + std::string(256, 'n') + ",B\n" +
         std::string(255, 'n') + ",B\n";
}
static std::string longlist() {
  return std::string(1024 * 1024 + 1, 'x');
}
static std::string manynames() {
  std::string list = "Bears\nLions\nRed Sox\nTigers\n";
  for (int i = 5; i <= 1001; i++) list += "N" + std::to_string(i) + "\n";
  return list;
}

TEST(Import, Errors) {
  const std::string hint =
      "Try 'teamplan import --help' for more information.\n";
  const std::string none = "teamplan: 1 error; nothing written\n";
  struct {
    const char *args;
    int status;
    std::string err;
    const char *genname = nullptr;
    std::string (*gen)() = nullptr;
  } cases[] = {
      // Malformed CSV.
      {"unterminated.csv", 1,
       "unterminated.csv:3:1: unterminated quoted field: the quote opened "
       "here is never closed\n" +
           none},
      {"afterquote.csv", 1,
       "afterquote.csv:2:9: unexpected 'F' after a closing quote (a quote "
       "inside a quoted field is written twice: \"\")\n"
       "afterquote.csv:4:1: unterminated quoted field: the quote opened "
       "here is never closed\n"
       "teamplan: 2 errors; nothing written\n"},
      {"badheader.csv", 1,
       "badheader.csv:1:6: unterminated quoted field: the quote opened here "
       "is never closed\n" +
           none},
      {"long.csv", 1, "long.csv:3:1: record longer than 1048576 bytes\n" + none,
       "long.csv", longrecord},
      // Bad rows, all reported.
      {"rows.csv", 1,
       "rows.csv:3:18: home and away are the same team, 'Bears'\n"
       "rows.csv:4:12: empty home team\n"
       "rows.csv:5:19: empty away team\n"
       "rows.csv:6:1: the row has 2 columns, but the away team is in column "
       "3\n"
       "rows.csv:7:1: the row has 1 column, but the teams are in columns 2 "
       "and 3\n"
       "rows.csv:8:12: home team 'Wol\\x1aves' holds the control character "
       "0x1A, which teams.dat cannot hold\n"
       "rows.csv:9:12: empty home team\n"
       "rows.csv:9:13: empty away team\n"
       "teamplan: 8 errors; nothing written\n"},
      {"name.csv", 1,
       "name.csv:2:1: home team name longer than 255 bytes\n" + none,
       "name.csv", longname},
      {"clash.csv", 1,
       "clash.csv:3:7: 'Red  Sox' and 'Red Sox' (line 2) both become "
       "'Red_Sox' in teams.dat; rename one of them, or when they are one "
       "team join them with --rename \"Red  Sox=Red Sox\"\n"
       "clash.csv:4:1: 'Red_Sox' and 'Red Sox' (line 2) both become "
       "'Red_Sox' in teams.dat; rename one of them, or when they are one "
       "team join them with --rename \"Red_Sox=Red Sox\"\n"
       "clash.csv:6:1: 'Los Angeles Angels' and 'Los Angeles Angels of "
       "Anaheim' (line 5) both become 'Los_Angeles_Angels' in teams.dat; "
       "rename one of them, or when they are one team join them with "
       "--rename \"Los Angeles Angels=Los Angeles Angels of Anaheim\"\n"
       "teamplan: 3 errors; nothing written\n"},
      // League size.
      {"headeronly.csv", 1,
       "headeronly.csv: no games found; a season needs at least 2 teams\n" +
           none},
      {"empty.csv", 1,
       "empty.csv: no games found; a season needs at least 2 teams\n" + none},
      {"teams.csv", 1,
       "teams.csv:1001:7: 'T1001' is team 1001 of the games; teamplan "
       "handles at most 1000 teams\n" +
           none,
       "teams.csv", manyteams},
      // Team lists.
      {"noheader.csv --no-header --home 2 --away 3 --order short.txt", 1,
       "noheader.csv:1:18: 'Red Sox' plays in the games but is not in "
       "short.txt\n" +
           none},
      {"noheader.csv --no-header --home 2 --away 3 --order extra.txt", 1,
       "extra.txt:5: 'Wolves' is listed but plays no games in "
       "noheader.csv\n" +
           none},
      {"noheader.csv --no-header --home 2 --away 3 --order twice.txt", 1,
       "twice.txt:5: 'Lions' is listed twice (first on line 1)\n"
       "twice.txt:6: 'Red_Sox' and 'Red Sox' (line 3) are the same team, "
       "'Red_Sox'\n"
       "teamplan: 2 errors; nothing written\n"},
      {"noheader.csv --no-header --home 2 --away 3 --order control.txt", 1,
       "control.txt:2: name 'Ti\\x1agers' holds the control character 0x1A, "
       "which teams.dat cannot hold\n"
       "noheader.csv:1:18: 'Red Sox' plays in the games but is not in "
       "control.txt\n"
       "noheader.csv:2:12: 'Bears' plays in the games but is not in "
       "control.txt\n"
       "noheader.csv:2:18: 'Tigers' plays in the games but is not in "
       "control.txt\n"
       "teamplan: 4 errors; nothing written\n"},
      {"noheader.csv --no-header --home 2 --away 3 --order many.txt", 1,
       "many.txt:1001: more than 1000 teams listed; teamplan handles at most "
       "1000\n" +
           none,
       "many.txt", manynames},
      {"noheader.csv --no-header --home 2 --away 3 --order big.txt", 1,
       "teamplan: cannot read big.txt: larger than 1048576 bytes, too "
       "large for a team list\n",
       "big.txt", longlist},
      {"noheader.csv --no-header --home 2 --away 3 --order none.txt", 2,
       "teamplan: cannot read none.txt: No such file or directory\n"},
      {"noheader.csv --no-header --home 2 --away 3 --order out", 2,
       "teamplan: cannot read out: it is a folder\n"},
      // Files and folders.
      {"none.csv", 2,
       "teamplan: cannot read none.csv: No such file or directory\n"},
      {"out", 2, "teamplan: cannot read out: it is a folder\n"},
      {"crlf.csv -o crlf.csv", 2, "teamplan: 'crlf.csv' is not a folder\n"},
      // Unknown names get the names that come close.
      {"crlf.csv -o out --drop Lion", 1,
       "teamplan: --drop 'Lion': no team of that name plays in crlf.csv; "
       "near misses: 'Lions'\n" +
           none},
      {"crlf.csv -o out --rename Tiger=Cats --rename Lions=Cats", 1,
       "teamplan: --rename 'Tiger=Cats': no team called 'Tiger' plays in "
       "crlf.csv; near misses: 'Tigers'\n" +
           none},
      {"crlf.csv -o out --order typo.txt", 1,
       "typo.txt:2: 'Lion' is listed but plays no games in crlf.csv; near "
       "misses: 'Lions'\n"
       "crlf.csv:2:1: 'Lions' plays in the games but is not in typo.txt\n"
       "teamplan: 2 errors; nothing written\n"},
      {"crlf.csv -o out --rename Bison=Cats", 1,
       "teamplan: --rename 'Bison=Cats': no team called 'Bison' plays in "
       "crlf.csv\n" +
           none},
      // UTF-16 without its mark: the zero bytes say what it is.
      {"nobom16.txt", 1,
       "nobom16.txt:1:1: the file looks like UTF-16 without a byte-order "
       "mark (a zero byte beside each letter); pass --encoding utf-16le\n" +
           none},
      {"crlf.csv -o crlf.csv/season", 2,
       "teamplan: cannot make the folder 'crlf.csv/season': Not a "
       "directory; nothing written\n"},
      {"crlf.csv -o . --order order.txt", 1,
       "order.txt:3: 'Red_Sox' is listed but plays no games in crlf.csv\n" +
           none},
      // Columns that cannot be found: usage errors.
      {"noheader.csv", 2,
       "teamplan: noheader.csv: the first row, split at ',' into "
       "'2024-01-06', 'Lions', 'Red Sox', names no home and away columns; "
       "pass --home COL --away COL (a column name or number), --no-header if "
       "the first row is a game, or --sep CHAR if another character splits "
       "it\n" +
           hint},
      {"partial.csv", 2,
       "teamplan: partial.csv: the first row, split at ',' into "
       "'Date', 'Home', 'Score', names no away column; pass --away COL (a "
       "column name or number)\n" +
           hint},
      {"partial.csv --away 4", 2,
       "teamplan: partial.csv: --away 4 is past the last column of "
       "the first row ('Date', 'Home', 'Score')\n" +
           hint},
      {"partial.csv --away Visitor", 2,
       "teamplan: partial.csv: no column named 'Visitor' in the "
       "first row ('Date', 'Home', 'Score')\n" +
           hint},
      {"partial.csv --away home", 2,
       "teamplan: partial.csv: the home and away teams would both "
       "come from column 2 ('Home')\n" +
           hint},
      {"ambiguous.csv", 2,
       "teamplan: ambiguous.csv: columns 1 ('Home') and 3 ('Home "
       "Team') both fit the home team; choose one with --home COL (its name "
       "or number)\n" +
           hint},
      {"twonamed.csv --home team", 2,
       "teamplan: twonamed.csv: columns 1 ('Team') and 2 ('Team') are "
       "both named 'team'; give --home as a number\n" +
           hint},
      // Bad command lines.
      {"noheader.csv --no-header", 2,
       "teamplan: --no-header needs --home and --away column numbers "
       "(for date,home,away rows: --home 2 --away 3)\n" +
           hint},
      {"noheader.csv --no-header --home Home --away 3", 2,
       "teamplan: --home 'Home': with --no-header, columns are given "
       "by number\n" +
           hint},
      {"noheader.csv --home 0 --away 3", 2,
       "teamplan: --home 0: columns are numbered from 1 up\n" + hint},
      {"noheader.csv --home 2 --away 2", 2,
       "teamplan: --home and --away give the same column (2)\n" + hint},
      {"noheader.csv --homes 2", 2,
       "teamplan: unknown option '--homes' for import; did you mean "
       "'--home'?\n" +
           hint},
      {"noheader.csv --order", 2,
       "teamplan: --order needs a file of names\n" + hint},
      {"noheader.csv --teams", 2,
       "teamplan: note: --teams is now --order\n"
       "teamplan: --order needs a file of names\n" +
           hint},
      // An option given again: the last value counts.
      {"noheader.csv --order a.txt --teams b.txt", 2,
       "teamplan: note: --teams is now --order\n"
       "teamplan: cannot read b.txt: No such file or directory\n"},
      {"noheader.csv --home=", 2,
       "teamplan: --home needs a column name or number, not an empty "
       "string\n" +
           hint},
      {"noheader.csv -o out --output= --no-header --home 2 --away 3", 2,
       "teamplan: --output needs a folder, not an empty string\n" + hint},
      {"noheader.csv --force --force --sep x --sep ,,", 2,
       "teamplan: --sep ',,': expected one character such as , ; | or the "
       "word tab\n" +
           hint},
      {"noheader.csv crlf.csv", 2,
       "teamplan: one games file expected, got 'noheader.csv' and "
       "'crlf.csv'\n" +
           hint},
      {"''", 2, "teamplan: the games file name is empty\n" + hint},
      {"", 2, "teamplan: no games file given\n" + hint},
  };
  for (const auto &c : cases) {
    scratch s;
    if (c.gen) {
      ASSERT_TRUE(writewhole(s.work / c.genname, c.gen())) << c.args;
    }
    auto before = snapshot(s.work);
    runresult r = runimport(s, c.args);
    EXPECT_EQ(r.status, c.status) << c.args;
    EXPECT_EQ(r.err, c.err) << c.args;
    EXPECT_EQ(r.out, "") << c.args;
    EXPECT_EQ(snapshot(s.work), before) << c.args << ": something written";
  }
}

// Outside Windows a \ ending the folder's name is part of the name: the
// files go inside that folder, not beside it under a longer name.
TEST(Import, BackslashEndsAFolderName) {
  scratch s;
  fs::create_directory(s.work / "back\\");
  runresult r = runimport(s, "crlf.csv -o 'back\\'");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("Wrote back\\/numbers.dat and back\\/teams.dat.\n"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(readwhole(s.work / "back\\" / "teams.dat"),
            "Bears\nLions\nTigers\n");
  EXPECT_FALSE(fs::exists(s.work / "back\\numbers.dat"));
}

// A folder whose name holds bytes a terminal acts on or hides is shown
// escaped in every line, and the command to paste names that same folder.
TEST(Import, AFolderFromOutsideIsShownEscapedAndPastedWhole) {
  scratch s;
  const std::string dir = "e\x1b]0;T\x07\xe2\x80\xae\xe2\x80\x8b"
                          "d\xff",
                    shown = "e\\x1b]0;T\\x07\\u202e\\u200bd\\xff";
  fs::create_directory(s.work / dir);
  ASSERT_TRUE(writewhole(s.work / dir / "s.csv", "home,away\nA,B\nC,D\n"));
  runsetup in;
  in.dir = s.work.string();
  const std::vector<std::string> args = {"import", dir + "/s.csv", "-o",
                                         dir + "/new"};
  runresult r = runteamplan(args, in);
  ASSERT_EQ(r.status, 0) << r.err;
  for (const std::string &line :
       {"Read 2 games between 4 teams from " + shown + "/s.csv.\n",
        "Made the folder " + shown + "/new.\n",
        "Wrote " + shown + "/new/numbers.dat and " + shown +
            "/new/teams.dat.\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
  for (const char *raw :
       {"\x1b", "\x07", "\xe2\x80\xae", "\xe2\x80\x8b", "\xff"})
    EXPECT_EQ(r.out.find(raw), std::string::npos) << r.out;
  // The word after "teamplan check" is read back by bash to the folder.
  const std::string before = "'teamplan check ", after = "', then";
  std::size_t at = r.out.find(before), end = r.out.find(after, at);
  ASSERT_NE(end, std::string::npos) << r.out;
  std::string word = r.out.substr(at + before.size(), end - at - before.size());
  runresult said = runprogram({"/bin/bash", "-c", "printf %s " + word});
  EXPECT_EQ(said.out, dir + "/new") << word;

  r = runteamplan(args, in);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "teamplan: " + shown +
                       "/new/numbers.dat already exists; pass --force to "
                       "replace it\n"
                       "teamplan: " +
                       shown +
                       "/new/teams.dat already exists; pass --force to "
                       "replace it\n"
                       "teamplan: 2 errors; nothing written\n");
}

TEST(Import, NeverOverwritesWithoutForce) {
  scratch s;
  ASSERT_TRUE(writewhole(s.work / "out/teams.dat", "old\n"));
  auto before = snapshot(s.work);
  runresult r = runimport(s, "crlf.csv -o out");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "teamplan: out/teams.dat already exists; pass "
                   "--force to replace it\n"
                   "teamplan: 1 error; nothing written\n");
  EXPECT_EQ(snapshot(s.work), before);
  r = runimport(s, "crlf.csv -o out --force");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(readwhole(s.work / "out/teams.dat"), "Bears\nLions\nTigers\n");
  EXPECT_EQ(readwhole(s.work / "out/numbers.dat"), "0 1 1\n1 0 1\n1 1 0\n");
  r = runimport(s, "mac.csv -o out/");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "teamplan: out/numbers.dat already exists; pass "
                   "--force to replace it\n"
                   "teamplan: out/teams.dat already exists; pass "
                   "--force to replace it\n"
                   "teamplan: 2 errors; nothing written\n");
}

TEST(Import, FailedWritesLeaveNothing) {
  scratch s;
  // Files may grow to 1 KiB only: numbers.dat of a real-sized season is
  // larger, so its write fails part way.
  std::string csv = "Home,Away\n";
  for (int i = 0; i < 30; i++)
    for (int j = 0; j < 30; j++)
      if (i != j)
        csv += "T" + std::to_string(i) + ",T" + std::to_string(j) + "\n";
  ASSERT_TRUE(writewhole(s.work / "big.csv", csv));
  auto before = snapshot(s.work);
  runresult r = runimport(s, "big.csv -o out", "trap '' XFSZ; ulimit -f 1;");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "teamplan: cannot write out/numbers.dat: File too "
                   "large; nothing written\n");
  EXPECT_EQ(snapshot(s.work), before);

  // The files are complete before the summary; a summary that cannot be
  // written still fails the run.
  r = runimport(s, "crlf.csv -o out", "", "/dev/full");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "teamplan: cannot write the summary: No space left "
                   "on device\n");
  EXPECT_EQ(readwhole(s.work / "out/teams.dat"), "Bears\nLions\nTigers\n");
  fs::remove(s.work / "out/teams.dat");
  fs::remove(s.work / "out/numbers.dat");

  // A folder where numbers.dat should go cannot be replaced.
  fs::create_directory(s.work / "out/numbers.dat");
  before = snapshot(s.work);
  r = runimport(s, "crlf.csv -o out --force");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "teamplan: cannot replace out/numbers.dat: Is a "
                   "directory; nothing written\n");
  EXPECT_EQ(snapshot(s.work), before);

  // The folders made for a write that fails are taken back.
  fs::remove(s.work / "out/numbers.dat");
  before = snapshot(s.work);
  r = runimport(s, "big.csv -o new/season", "trap '' XFSZ; ulimit -f 1;");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "teamplan: cannot write new/season/numbers.dat: File too "
                   "large; nothing written\n");
  EXPECT_EQ(snapshot(s.work), before);
}

// A missing output folder is made with its parents, as mkdir -p makes it,
// and the summary says so; one that is there is used as it is.
TEST(Import, MakesTheFolderWithItsParents) {
  scratch s;
  runresult r = runimport(s, "crlf.csv -o a/b/season");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Read 3 games between 3 teams from crlf.csv.\n"
                   "Pairs of teams: 3; 3 meet, 0 never meet.\n"
                   "Made the folder a/b/season.\n"
                   "Wrote a/b/season/numbers.dat and a/b/season/teams.dat.\n"
                   "Note: teampick itself reads exactly 30 teams, so with 3 "
                   "teams only teamplan can use these files.\n"
                   "With 3 teams teampick would list teams 4 to 30 with empty "
                   "names and read numbers.dat's 3 x 3 values as rows of 30, "
                   "so its lists would not be this season's.\n"
                   "Note: every two teams meet: no two can be picked "
                   "together.\n");
  EXPECT_EQ(readwhole(s.work / "a/b/season/teams.dat"),
            "Bears\nLions\nTigers\n");
  r = runimport(s, "crlf.csv -o a/b/season --force");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.find("Made the folder"), std::string::npos);
  // An error in the games makes no folder.
  r = runimport(s, "noheader.csv -o c/d");
  EXPECT_EQ(r.status, 2);
  EXPECT_FALSE(fs::exists(s.work / "c"));
}

// Games that cannot be read, wholly or from some point on: status 2, the
// file and the reason named, nothing written.
TEST(Import, UnreadableGames) {
  struct {
    const char *args;
    std::string err;
  } cases[] = {
      {"- -o out < .",
       "teamplan: cannot read (standard input): it is a folder\n"},
      {"- -o out <&-",
       "teamplan: cannot read (standard input): Bad file descriptor\n"},
      {"/proc/self/mem -o out",
       "teamplan: cannot read /proc/self/mem: Input/output error\n"},
  };
  for (const auto &c : cases) {
    scratch s;
    auto before = snapshot(s.work);
    runresult r = runimport(s, c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_EQ(r.err, c.err) << c.args;
    EXPECT_EQ(r.out, "") << c.args;
    EXPECT_EQ(snapshot(s.work), before) << c.args << ": something written";
  }
}

// A read error after the first blocks of a large list, on standard input
// and on a named file, injected with strace into the reads of that file
// alone.
TEST(Import, ReadErrorPartWay) {
  // strace may be missing, or not allowed to trace (no ptrace here).
  if (runshell("strace -qq -o /dev/null true").status != 0)
    GTEST_SKIP() << "strace cannot run here";
  std::string csv;
  for (int round = 0; round < 40; round++)
    for (int i = 0; i < 30; i++)
      for (int j = 0; j < 30; j++)
        if (plays(i, j))
          csv += "2024-01-01," + clubname(i) + "," + clubname(j) + "\n";
  ASSERT_GT(csv.size(), 3u * 65536);
  const std::string cols = " --no-header --home 2 --away 3 -o out";
  struct {
    const char *args;
    const char *shown;
  } cases[] = {{"- < big.csv", "(standard input)"}, {"big.csv", "big.csv"}};
  for (const auto &c : cases) {
    scratch s;
    ASSERT_TRUE(writewhole(s.work / "big.csv", csv));
    auto before = snapshot(s.work);
    // A sanitizer build's leak check cannot run under strace.
    std::string inject =
        "ASAN_OPTIONS=detect_leaks=0 strace -qq -o /dev/null -P '" +
        (s.work / "big.csv").string() + "' -e inject=read:error=EIO:when=3";
    runresult r = runimport(s, c.args + cols, inject);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_EQ(r.err, std::string("teamplan: cannot read ") + c.shown +
                         ": Input/output error\n")
        << c.args;
    EXPECT_EQ(r.out, "") << c.args;
    EXPECT_EQ(snapshot(s.work), before) << c.args << ": something written";
    // Without the fault the same run reads every game.
    r = runimport(s, c.args + cols);
    EXPECT_EQ(r.status, 0) << c.args << ": " << r.err;
  }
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
