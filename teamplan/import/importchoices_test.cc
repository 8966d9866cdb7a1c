// teamplan import's choices of rows and names on downloaded lists: --where,
// --rename and --names, --drop, and an --order that round-trips, through
// the real executable: whole outputs, errors and files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "importcases_test.h"

// Eight seasons of one game each between the same two teams.
static std::string seasons() {
  // The header row gives the columns the names that --where season=... looks up; the cases that
  // pass --no-header write their own rows without one.
  std::string csv = "season,home,away\n";
  // Each year adds two rows, A at home and then B at home, so the eight years make 16 rows. The
  // case that looks for 2031 depends on these counts: its message lists the first six years with 2
  // rows each, 12 in all, and sums up 2022 and 2023 as other values with 4 rows. Another range of
  // years would change that text.
  for (int y = 2016; y <= 2023; y++)
    csv += std::to_string(y) + ",A,B\n" + std::to_string(y) + ",B,A\n";
  return csv;
}

// Exit status 1 goes with a well-formed --where that leaves no games, and status 2 with a --where
// that cannot be used, such as one without = or with an unknown column. Here the status 2 messages
// end with the hint to try --help, and the status 1 messages with the line that nothing was
// written.
TEST(ImportDownloads, Where) {
  // An empty last string makes run() check that the out folder stayed empty, so each failing case
  // also proves that no file was left. In the case "!= and ?", type != P leaves out the first row,
  // and away=? keeps the other two because C and A are one character long. Their games B-C and
  // CC-A have four teams, so 6 pairs, of which 2 meet. The quoted "R" in the case before it counts
  // as the same value as a bare R, so type!=R leaves no row and is the filter named.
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

// The seven rows of twoways hold six spellings, so 15 pairs, of which 5 meet. Once the spellings
// are joined there are four teams and 6 pairs, of which 4 meet, while the count of games stays at
// 7. Both warnings suggest renaming to the spelling that comes first in the file.
TEST(ImportDownloads, Names) {
  // The 20 bytes of 'New England Patriots' lose their last letter in teams.dat, so only the case
  // that keeps this name expects the note on cut names. The good names file uses semicolons, CRLF
  // line ends and a blank line, and --rename wins over its entry for Jets. In the bad one, rows 2
  // to 6 each give one error; the two warnings about the games are still printed but not counted
  // in the 5. Position 6:9 is where the second field starts, after the seven characters of "Bills"
  // with its quotes and the comma.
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

// A dropped team takes its games with it, and a game between two dropped teams counts once. In the
// second case C plays B and the Angels, so dropping both teams removes 2 games, not 3, and leaves
// A-B, A-D and D-B.
TEST(ImportDownloads, Drop) {
  // D plays in two of these five games, C-D and D-A. Without them A, B and C all meet one another,
  // which is why the summary ends with the note that no two can be picked together instead of
  // next().
  const std::string four = "home,away\nA,B\nB,C\nC,D\nD,A\nA,C\n";
  // The order file in the second case still lists the dropped Los_Angeles_Angels. That entry is
  // passed over without an error, and the teams left keep the file's order D, B, A rather than the
  // alphabetical one.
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
  // The steps are written out here because run() makes a new folder for each case, while these
  // three imports must share one: the second reads what the first wrote.
  scratchfolder scratch;
  const std::string &dir = scratch.path;
  runsetup setup;
  setup.dir = dir;
  // Without options, fs::copy takes the files directly inside downloads but does not go down into
  // subfolders.
  fs::copy(fs::path(TESTDATA_DIR) / "downloads", dir);
  fs::create_directories(dir + "/first");
  fs::create_directories(dir + "/again");
  runresult r = runteamplan({"import", "nflhistory.csv", "-o", "first"}, setup);
  // The rest works on the teams.dat of this run, so a failure must end the test here.
  ASSERT_EQ(r.status, 0) << r.err;
  // Reverse the order, so that the second import must follow the list.
  std::string teams = readwhole(dir + "/first/teams.dat"), reversed;
  // Takes lines from the end of the text, with end one past the newline of the line being moved.
  // The search starts at end - 2 to skip that newline and find the one before it. For "A\nBB\n",
  // end is 5 and the newline at 1 gives start 2, so "BB\n" is copied first; then end is 2, nothing
  // is found, and "A\n" follows. This relies on every line holding at least one character and
  // ending in a newline.
  for (std::size_t end = teams.size(); end > 0;) {
    std::size_t start = teams.rfind('\n', end - 2);
    // No earlier newline means this is the first line, which starts at 0; setting end to 0 then
    // ends the loop.
    start = start == std::string::npos ? 0 : start + 1;
    reversed += teams.substr(start, end - start);
    end = start;
  }
  // The reversed list replaces the file in place, so the next import reads its order from a
  // teams.dat in import's own form, underscores and cut names included.
  ASSERT_TRUE(writewhole(dir + "/first/teams.dat", reversed));
  r = runteamplan(
      {"import", "nflhistory.csv", "-o", "again", "--order", "first/teams.dat"},
      setup);
  EXPECT_EQ(r.status, 0) << r.err;
  // Nothing on the error stream means that the cut names were matched to the full names in the
  // games without a warning.
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(readwhole(dir + "/again/teams.dat"), reversed);
  // Makes sure the list really holds a cut name: 'Jacksonville Jaguars' has 20 bytes and loses its
  // last letter. Without such a name the round trip would not show that cut names are read back.
  EXPECT_NE(reversed.find("Jacksonville_Jaguar\n"), std::string::npos);
  // A name given both ways is one team listed twice.
  ASSERT_TRUE(
      writewhole(dir + "/twice.txt", reversed + "Jacksonville Jaguars\n"));
  // The again folder already holds the second run's files, hence --force, so that the repeated
  // name is what this run stops on.
  r = runteamplan({"import", "nflhistory.csv", "-o", "again", "--force",
                   "--order", "twice.txt"},
                  setup);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "twice.txt:11: 'Jacksonville Jaguars' is listed twice "
                   "(first on line 6, written another way)\n" +
                       none);
}
