// teamplan import on files shaped as people download them (NFL history,
// Retrosheet game logs, NBA and NHL tables, Basketball-Reference,
// football-data.co.uk, international results) and on each new option,
// through the real executable: whole outputs, errors and files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;

namespace {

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
std::string under30(int n) {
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
std::string next(int n) {
  return under30(n) + "Next: check them with 'teamplan check out', then plan "
                      "with 'teamplan best out'.\n";
}

const std::string wrote = "Wrote out/numbers.dat and out/teams.dat.\n";
const std::string cut = "Names cut to 19 bytes in teams.dat (teampick reads "
                        "no more):\n";
const std::string hint = "Try 'teamplan import --help' for more information.\n";
const std::string none = "teamplan: 1 error; nothing written\n";

void run(const std::vector<importcase> &cases) {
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

} // namespace

TEST(ImportDownloads, RealShapes) {
  run({
      {"NFL history: many seasons and the playoffs, chosen with --where",
       {},
       {"nflhistory.csv", "--where", "schedule_season=2019", "--where",
        "Schedule Playoff=FALSE"},
       0,
       "Read 5 games between 7 teams from nflhistory.csv.\n"
       "Left out 3 rows by --where.\n"
       "Pairs of teams: 21; 4 meet, 17 never meet.\n" +
           wrote + cut +
           "  Jacksonville_Jaguar  for 'Jacksonville Jaguars'\n"
           "  New_England_Patriot  for 'New England Patriots'\n" +
           next(7),
       "",
       "Chicago_Bears\nGreen_Bay_Packers\nJacksonville_Jaguar\n"
       "Kansas_City_Chiefs\nMinnesota_Vikings\nNew_England_Patriot\n"
       "Pittsburgh_Steelers\n"},
      {"Retrosheet game log: no header, quoted fields, many columns",
       {},
       {"retrosheet.txt", "--no-header", "--home", "7", "--away", "4"},
       0,
       "Read 4 games between 6 teams from retrosheet.txt.\n"
       "Pairs of teams: 15; 3 meet, 12 never meet.\n" +
           wrote + next(6),
       "",
       "ANA\nBOS\nCHA\nCLE\nMIN\nNYA\n"},
      {"NBA games: two id columns a side are listed to choose from",
       {},
       {"nbagames.csv"},
       2,
       "",
       "teamplan: nbagames.csv: columns 4 ('HOME_TEAM_ID') and 7 "
       "('TEAM_ID_home') both fit the home team; choose one with --home COL "
       "(its name or number)\n" +
           hint,
       ""},
      {"NBA games: the regular season by game id, ids mapped to names",
       {},
       {"nbagames.csv", "--home", "HOME_TEAM_ID", "--away", "visitor team id",
        "--where", "game_id=002*", "--names", "nbateams.csv"},
       0,
       "Read 3 games between 5 teams from nbagames.csv.\n"
       "Left out 1 row by --where.\n"
       "Pairs of teams: 10; 3 meet, 7 never meet.\n" +
           wrote + next(5),
       "",
       "Clippers\nHawks\nLakers\nNets\nWarriors\n"},
      {"NHL games: quoted types, numeric ids, and no score taken for a team",
       {},
       {"nhlgame.csv", "--where", "type=R", "--names", "nhlteams.csv"},
       0,
       "Read 3 games between 5 teams from nhlgame.csv.\n"
       "Left out 1 row by --where.\n"
       "Pairs of teams: 10; 3 meet, 7 never meet.\n" +
           wrote + next(5),
       "",
       "Blackhawks\nBruins\nDevils\nFlyers\nPenguins\n"},
      {"Basketball-Reference: Visitor/Neutral and Home/Neutral",
       {},
       {"bbref.csv"},
       0,
       "Read 3 games between 6 teams from bbref.csv.\n"
       "Pairs of teams: 15; 3 meet, 12 never meet.\n" +
           wrote + cut +
           "  Golden_State_Warrio  for 'Golden State Warriors'\n" + next(6),
       "",
       "Brooklyn_Nets\nCharlotte_Hornets\nGolden_State_Warrio\n"
       "Indiana_Pacers\nLos_Angeles_Lakers\nMilwaukee_Bucks\n"},
      {"football-data: semicolons, CR LF, Windows-1252 read as UTF-8",
       {},
       {"footballdata.csv"},
       1,
       "",
       "footballdata.csv:2:37: byte 0xFC is not UTF-8; if the file is "
       "Windows-1252 or Latin-1, as many spreadsheets save, pass --encoding "
       "cp1252 (or latin1)\n" +
           none,
       ""},
      {"football-data: --encoding cp1252 and one division",
       {},
       {"footballdata.csv", "--encoding", "cp1252", "--where", "Div=D1"},
       0,
       "Read 3 games between 4 teams from footballdata.csv.\n"
       "Left out 1 row by --where.\n"
       "Pairs of teams: 6; 3 meet, 3 never meet.\n" +
           wrote + next(4),
       "",
       "Augsburg\nBayern_M\xc3\xbcnchen\nM\xc3\xb6nchengladbach\n"
       "Werder_Bremen\n"},
      {"football-data: --encoding latin1, the semicolon said with --sep",
       {},
       {"footballdata.csv", "--encoding=latin1", "--sep", ";"},
       0,
       "Read 4 games between 6 teams from footballdata.csv.\n"
       "Pairs of teams: 15; 4 meet, 11 never meet.\n" +
           wrote + next(6),
       "",
       "1._FC_N\xc3\xbcrnberg\nAugsburg\nBayern_M\xc3\xbcnchen\nHertha\n"
       "M\xc3\xb6nchengladbach\nWerder_Bremen\n"},
      {"international results: one tournament of many",
       {},
       {"results.csv", "--where", "tournament=FIFA World Cup"},
       0,
       "Read 4 games between 4 teams from results.csv.\n"
       "Left out 3 rows by --where.\n"
       "Pairs of teams: 6; 4 meet, 2 never meet.\n" +
           wrote + next(4),
       "",
       "Egypt\nRussia\nSaudi_Arabia\nUruguay\n"},
      {"international results: wildcards, two filters, one column by number",
       {},
       {"results.csv", "--where", "tournament=*Cup*", "--where", "1=2018-*"},
       0,
       "Read 5 games between 5 teams from results.csv.\n"
       "Left out 2 rows by --where.\n"
       "Pairs of teams: 10; 5 meet, 5 never meet.\n" +
           wrote + next(5),
       "",
       "Egypt\nEswatini\nRussia\nSaudi_Arabia\nUruguay\n"},
  });
}

// Eight seasons of one game each between the same two teams.
static std::string seasons() {
  std::string csv = "season,home,away\n";
  for (int y = 2016; y <= 2023; y++)
    csv += std::to_string(y) + ",A,B\n" + std::to_string(y) + ",B,A\n";
  return csv;
}

TEST(ImportDownloads, Separators) {
  const std::string three = "Read 2 games between 3 teams from g.csv.\n"
                            "Pairs of teams: 3; 2 meet, 1 never meet.\n" +
                            wrote + next(3);
  run({
      {"tabs found",
       {{"g.csv", "date\thome\taway\n1\tA, Jr.\tB\n2\tB\tC\n"}},
       {"g.csv"},
       0,
       three,
       "",
       "A,_Jr.\nB\nC\n"},
      {"bars found",
       {{"g.csv", "date|home|away\n1|A|B\n2|B|\"C|D\"\n"}},
       {"g.csv"},
       0,
       three,
       "",
       "A\nB\nC|D\n"},
      {"semicolons found, a quoted one kept",
       {{"g.csv", "Date;Home;Away\n1;\"A;1\";B\n2;B;C\n"}},
       {"g.csv"},
       0,
       three,
       "",
       "A;1\nB\nC\n"},
      {"--sep tab",
       {{"g.csv", "date\thome\taway\n1\tA\tB\n2\tB\tC\n"}},
       {"g.csv", "--sep", "tab"},
       0,
       three,
       "",
       "A\nB\nC\n"},
      {"--sep that does not split the header: the error shows the split",
       {{"g.csv", "Date,Team 1,Team 2\n1,A,B\n"}},
       {"g.csv", "--sep", ";"},
       2,
       "",
       "teamplan: g.csv: the first row, split at ';' into 'Date,Team "
       "1,Team 2', names no home and away columns; pass --home COL --away "
       "COL (a column name or number), --no-header if the first row is a "
       "game, or --sep CHAR if another character splits it\n" +
           hint,
       ""},
      {"--sep of two characters",
       {{"g.csv", "home,away\nA,B\n"}},
       {"g.csv", "--sep", ";;"},
       2,
       "",
       "teamplan: --sep ';;': expected one character such as , ; | or "
       "the word tab\n" +
           hint,
       ""},
  });
}

TEST(ImportDownloads, Encodings) {
  run({
      {"every error before the wrong byte, then the byte",
       {{"g.csv", "home,away\nA,A\nB,C\xff\nD,E\xff\n"}},
       {"g.csv"},
       1,
       "",
       "g.csv:2:3: home and away are the same team, 'A'\n"
       "g.csv:3:4: byte 0xFF is not UTF-8; if the file is Windows-1252 or "
       "Latin-1, as many spreadsheets save, pass --encoding cp1252 (or "
       "latin1)\n"
       "teamplan: 2 errors; nothing written\n",
       ""},
      {"a wrong byte in the header",
       {{"g.csv", "h\xf6me,away\nA,B\n"}},
       {"g.csv"},
       1,
       "",
       "g.csv:1:2: byte 0xF6 is not UTF-8; if the file is Windows-1252 or "
       "Latin-1, as many spreadsheets save, pass --encoding cp1252 (or "
       "latin1)\n" +
           none,
       ""},
      {"a byte Windows-1252 lacks",
       {{"g.csv", "home,away\nA,B\x81\n"}},
       {"g.csv", "--encoding", "cp1252"},
       1,
       "",
       "g.csv:2:4: byte 0x81 is not a Windows-1252 character; if the file is "
       "Latin-1, pass --encoding latin1\n" +
           none,
       ""},
      {"UTF-8 with a byte-order mark: teams.dat has none",
       {{"g.csv", "\xef\xbb\xbfhome,away\nK\xc3\xb6ln,\xe2\x82\xac\n"}},
       {"g.csv"},
       0,
       "Read 1 game between 2 teams from g.csv.\n"
       "Pairs of teams: 1; 1 meet, 0 never meet.\n" +
           wrote + under30(2) +
           "Note: every two teams meet: no two can be picked together.\n",
       "",
       "K\xc3\xb6ln\n\xe2\x82\xac\n"},
      {"an encoding not known",
       {{"g.csv", "home,away\nA,B\n"}},
       {"g.csv", "--encoding", "utf-32"},
       2,
       "",
       "teamplan: --encoding 'utf-32': expected utf-8, cp1252 "
       "(Windows-1252), latin1 (ISO-8859-1) or utf-16 (utf-16le, "
       "utf-16be)\n" +
           hint,
       ""},
  });
}

TEST(ImportDownloads, RepeatedHeaders) {
  run({
      {"files joined with cat: the second header and its mark skipped",
       {{"g.csv", "\xef\xbb\xbfhome,away\nA,B\n\xef\xbb\xbf home , away\r\n"
                  "B,C\r\nhome,away\n"}},
       {"g.csv"},
       0,
       "Read 2 games between 3 teams from g.csv.\n"
       "Skipped 2 rows repeating the header.\n"
       "Pairs of teams: 3; 2 meet, 1 never meet.\n" +
           wrote + next(3),
       "",
       "A\nB\nC\n"},
      {"--no-header on a file with a header: a note",
       {{"g.csv", "date,team_home,team_away\n1,A,B\n"}},
       {"g.csv", "--no-header", "--home", "2", "--away", "3"},
       0,
       "Read 2 games between 4 teams from g.csv.\n"
       "Pairs of teams: 6; 2 meet, 4 never meet.\n" +
           wrote + next(4),
       "g.csv:1:1: note: the first row looks like a header ('team_home', "
       "'team_away'), read as a game because of --no-header\n",
       "A\nB\nteam_away\nteam_home\n"},
      {"--no-header with teams that only hold a side's word: no note",
       {{"g.csv", "Home United,Road Runners\nA,B\n"}},
       {"g.csv", "--no-header", "--home", "1", "--away", "2"},
       0,
       "Read 2 games between 4 teams from g.csv.\n"
       "Pairs of teams: 6; 2 meet, 4 never meet.\n" +
           wrote + next(4),
       "",
       "A\nB\nHome_United\nRoad_Runners\n"},
  });
}

TEST(ImportDownloads, Where) {
  run({
      {"a value no row holds: the values held, with counts",
       {{"g.csv", seasons()}},
       {"g.csv", "--where", "season=2031"},
       1,
       "",
       "g.csv:1:1: --where season=2031: no row has '2031' in 'season', which "
       "holds '2016' (2 rows), '2017' (2 rows), '2018' (2 rows), '2019' (2 "
       "rows), '2020' (2 rows), '2021' (2 rows) and other values (4 rows)\n" +
           none,
       ""},
      {"!= that every row meets, beside a filter that works",
       {{"g.csv", "type,home,away\nR,A,B\n\"R\",B,C\n"}},
       {"g.csv", "--where", "type!=R", "--where", "home=?"},
       1,
       "",
       "g.csv:1:1: --where type!=R: every row's value in 'type' matches "
       "'R'\n" +
           none,
       ""},
      {"!= and ?",
       {{"g.csv", "type,home,away\nP,A,B\nR,B,C\nR,CC,A\n"}},
       {"g.csv", "--where", "type != P", "--where", "away=?"},
       0,
       "Read 2 games between 4 teams from g.csv.\n"
       "Left out 1 row by --where.\n"
       "Pairs of teams: 6; 2 meet, 4 never meet.\n" +
           wrote + next(4),
       "",
       "A\nB\nC\nCC\n"},
      {"a column by number without a header",
       {{"g.csv", "2020,A,B\n2020,B,C\n"}},
       {"g.csv", "--no-header", "--home", "2", "--away", "3", "--where",
        "1=2031"},
       1,
       "",
       "g.csv: --where 1=2031: no row has '2031' in column 1, which holds "
       "'2020' (2 rows)\n" +
           none,
       ""},
      {"no rows to choose from",
       {{"g.csv", "season,home,away\n"}},
       {"g.csv", "--where", "season=2020"},
       1,
       "",
       "g.csv: no games found; a season needs at least 2 teams\n" + none,
       ""},
      {"a column not in the header",
       {{"g.csv", seasons()}},
       {"g.csv", "--where", "year=2020"},
       2,
       "",
       "teamplan: g.csv: no column named 'year' in the first row "
       "('season', 'home', 'away')\n" +
           hint,
       ""},
      {"a column by name with --no-header",
       {{"g.csv", "2020,A,B\n"}},
       {"g.csv", "--no-header", "--home", "2", "--away", "3", "--where",
        "season=2020"},
       2,
       "",
       "teamplan: --where 'season=2020': with --no-header, columns "
       "are given by number\n" +
           hint,
       ""},
      {"no =",
       {{"g.csv", seasons()}},
       {"g.csv", "--where", "season"},
       2,
       "",
       "teamplan: --where 'season': expected COL=VALUE or COL!=VALUE "
       "(such as season=2023)\n" +
           hint,
       ""},
  });
}

// Five games of the Patriots, one of them as "New England", and the
// Cowboys written in two cases.
static const char *const twoways = "home,away\n"
                                   "New England Patriots,Jets\n"
                                   "Jets,New England Patriots\n"
                                   "New England,Bills\n"
                                   "Bills,New England Patriots\n"
                                   "New England Patriots,Bills\n"
                                   "Dallas cowboys,Jets\n"
                                   "Dallas Cowboys,Bills\n";

TEST(ImportDownloads, Names) {
  run({
      {"one team written two ways: warnings with the --rename to join them",
       {{"g.csv", twoways}},
       {"g.csv"},
       0,
       "Read 7 games between 6 teams from g.csv.\n"
       "Pairs of teams: 15; 5 meet, 10 never meet.\n" +
           wrote + cut + "  New_England_Patriot  for 'New England Patriots'\n" +
           next(6),
       "g.csv:4:1: warning: 'New England' (1 game) and 'New England Patriots' "
       "(4 games, line 2) may be one team; to join them, pass --rename \"New "
       "England=New England Patriots\"\n"
       "g.csv:8:1: warning: 'Dallas Cowboys' (1 game) and 'Dallas cowboys' (1 "
       "game, line 7) may be one team; to join them, pass --rename \"Dallas "
       "Cowboys=Dallas cowboys\"\n",
       "Bills\nDallas_Cowboys\nDallas_cowboys\nJets\nNew_England\n"
       "New_England_Patriot\n"},
      {"joined with --rename, the long name shortened too",
       {{"g.csv", twoways}},
       {"g.csv", "--rename", "New England=Patriots", "--rename",
        "New England Patriots = Patriots", "--rename=Dallas cowboys=Cowboys",
        "--rename", "Dallas Cowboys=Cowboys"},
       0,
       "Read 7 games between 4 teams from g.csv.\n"
       "Pairs of teams: 6; 4 meet, 2 never meet.\n" +
           wrote + next(4),
       "",
       "Bills\nCowboys\nJets\nPatriots\n"},
      {"a names file, overruled by --rename",
       {{"g.csv", twoways},
        {"map.csv", "from;to\r\nNew England;Patriots\r\nNew England "
                    "Patriots;Patriots\r\n\r\nDallas cowboys;Cowboys\r\n"
                    "Dallas Cowboys;Cowboys\r\nJets;NY Jets\r\n"}},
       {"g.csv", "--names", "map.csv", "--rename", "Jets=New York Jets"},
       0,
       "Read 7 games between 4 teams from g.csv.\n"
       "Pairs of teams: 6; 4 meet, 2 never meet.\n" +
           wrote + next(4),
       "",
       "Bills\nCowboys\nNew_York_Jets\nPatriots\n"},
      {"a names file's bad rows, each reported",
       {{"g.csv", twoways},
        {"map.csv", "Jets,NY Jets\nBills\nJets,Gang Green\nA,B,C\n,X\n"
                    "\"Bills\",\"\"\n"}},
       {"g.csv", "--names", "map.csv"},
       1,
       "",
       "map.csv:2:1: the row has 1 column; a names file has two: the name or "
       "id as in the games, and the name to use\n"
       "map.csv:3:1: 'Jets' is given two names, 'NY Jets' (line 1) and 'Gang "
       "Green'\n"
       "map.csv:4:1: the row has 3 columns; a names file has two: the name "
       "or id as in the games, and the name to use\n"
       "map.csv:5:1: the name as in the games is empty\n"
       "map.csv:6:9: the name to use is empty\n"
       "g.csv:4:1: warning: 'New England' (1 game) and 'New England Patriots' "
       "(4 games, line 2) may be one team; to join them, pass --rename \"New "
       "England=New England Patriots\"\n"
       "g.csv:8:1: warning: 'Dallas Cowboys' (1 game) and 'Dallas cowboys' (1 "
       "game, line 7) may be one team; to join them, pass --rename \"Dallas "
       "Cowboys=Dallas cowboys\"\n"
       "teamplan: 5 errors; nothing written\n",
       ""},
      {"a names file that is not there",
       {{"g.csv", twoways}},
       {"g.csv", "--names", "none.csv"},
       2,
       "",
       "teamplan: cannot read none.csv: No such file or directory\n",
       ""},
      {"--rename without =",
       {{"g.csv", twoways}},
       {"g.csv", "--rename", "Jets"},
       2,
       "",
       "teamplan: --rename 'Jets': expected OLD=NEW (such as 'NY "
       "Giants=New York Giants')\n" +
           hint,
       ""},
      {"--rename to a name teams.dat cannot hold",
       {{"g.csv", twoways}},
       {"g.csv", "--rename", "Jets=Je\x1ats"},
       2,
       "",
       "teamplan: --rename 'Jets=Je\\x1ats': the new name holds the "
       "control character 0x1A, which teams.dat cannot hold\n" +
           hint,
       ""},
      {"--rename of one name two ways",
       {{"g.csv", twoways}},
       {"g.csv", "--rename", "Jets=A", "--rename", "Jets=B"},
       2,
       "",
       "teamplan: --rename 'Jets' given twice, as 'A' and as 'B'\n" + hint,
       ""},
  });
}

TEST(ImportDownloads, Drop) {
  const std::string four = "home,away\nA,B\nB,C\nC,D\nD,A\nA,C\n";
  run({
      {"a team and its games left out",
       {{"g.csv", four}},
       {"g.csv", "--drop", "D"},
       0,
       "Read 3 games between 3 teams from g.csv.\n"
       "Dropped 'D' (--drop) with 2 games.\n"
       "Pairs of teams: 3; 3 meet, 0 never meet.\n" +
           wrote + under30(3) +
           "Note: every two teams meet: no two can be picked together.\n",
       "",
       "A\nB\nC\n"},
      {"two teams, one by its teams.dat name, and an order that lists one",
       {{"g.csv", "home,away\nA,B\nB,C\nC,Los Angeles Angels of Anaheim\n"
                  "A,D\nD,B\n"},
        {"order.txt", "D\nLos_Angeles_Angels\nB\nA\n"}},
       {"g.csv", "--drop", "Los_Angeles_Angels", "--drop", "C", "--order",
        "order.txt"},
       0,
       "Read 3 games between 3 teams from g.csv.\n"
       "Dropped 'Los Angeles Angels of Anaheim' and 'C' (--drop) with 2 "
       "games.\n"
       "Pairs of teams: 3; 3 meet, 0 never meet.\n" +
           wrote + under30(3) +
           "Note: every two teams meet: no two can be picked together.\n",
       "",
       "D\nB\nA\n"},
      {"a team that plays no games",
       {{"g.csv", four}},
       {"g.csv", "--drop", "E"},
       1,
       "",
       "teamplan: --drop 'E': no team of that name plays in g.csv; near "
       "misses: 'A', 'B', 'C', 'D'\n" +
           none,
       ""},
  });
}

// The teams.dat that import wrote, cut names and all, read back as the
// order of a second import gives the same files.
TEST(ImportDownloads, OrderRoundTrips) {
  scratchfolder scratch;
  const std::string &dir = scratch.path;
  runsetup setup;
  setup.dir = dir;
  fs::copy(fs::path(TESTDATA_DIR) / "downloads", dir);
  fs::create_directories(dir + "/first");
  fs::create_directories(dir + "/again");
  runresult r = runteamplan({"import", "nflhistory.csv", "-o", "first"}, setup);
  ASSERT_EQ(r.status, 0) << r.err;
  // Reverse the order, so that the second import must follow the list.
  std::string teams = readwhole(dir + "/first/teams.dat"), reversed;
  for (std::size_t end = teams.size(); end > 0;) {
    std::size_t start = teams.rfind('\n', end - 2);
    start = start == std::string::npos ? 0 : start + 1;
    reversed += teams.substr(start, end - start);
    end = start;
  }
  ASSERT_TRUE(writewhole(dir + "/first/teams.dat", reversed));
  r = runteamplan(
      {"import", "nflhistory.csv", "-o", "again", "--order", "first/teams.dat"},
      setup);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(readwhole(dir + "/again/teams.dat"), reversed);
  EXPECT_NE(reversed.find("Jacksonville_Jaguar\n"), std::string::npos);
  // A name given both ways is one team listed twice.
  ASSERT_TRUE(
      writewhole(dir + "/twice.txt", reversed + "Jacksonville Jaguars\n"));
  r = runteamplan({"import", "nflhistory.csv", "-o", "again", "--force",
                   "--order", "twice.txt"},
                  setup);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "twice.txt:11: 'Jacksonville Jaguars' is listed twice "
                   "(first on line 6, written another way)\n" +
                       none);
}
