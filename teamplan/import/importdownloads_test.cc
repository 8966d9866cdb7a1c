// teamplan import on files shaped as people download them (NFL history,
// Retrosheet game logs, NBA and NHL tables, Basketball-Reference,
// football-data.co.uk, international results), their separators,
// encodings and repeated headers, through the real executable: whole
// outputs, errors and files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "importcases_test.h"

// The counts in the reports follow from the rows. Teams numbering n make n * (n - 1) / 2 pairs, so
// 7 teams give 21, and 5 games between them fill only 4 because a pair that plays again is counted
// once. Rows read and rows left out must add up alike for cases on one file: results.csv gives 4 +
// 3 under one filter and 5 + 2 under another, and footballdata.csv gives 3 + 1 with a filter and 4
// without. A row added to such a file changes several cases at once.
TEST(ImportDownloads, RealShapes) {
  // A case holds its label, the files with their contents (none here), the arguments, the exit
  // status, standard output, standard error and teams.dat. In teams.dat spaces become underscores
  // and names are cut at 19 bytes: 'Jacksonville Jaguars' has 20 and loses its last letter, while
  // Pittsburgh_Steelers has exactly 19 and stays whole, so it is not in the list of cut names.
  // Without --order the names come sorted by byte, which puts one starting with a digit ahead of
  // Augsburg. Where --where is given twice, a row must pass both filters to be read.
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

// Without --sep the separator is found from the file itself. The tab case has a team with a comma
// in its name, which must not be taken for a separator, and the bar and semicolon cases have a
// quoted team holding the very character that splits the row.
TEST(ImportDownloads, Separators) {
  // This report fits any g.csv whose two games share one team: A plays B and B plays C, so 2 of
  // the 3 pairs meet and A and C never do. It names no team, which lets cases with different
  // spellings share it; a case with another file name or another number of games needs its own
  // text.
  const std::string three = "Read 2 games between 3 teams from g.csv.\n"
                            "Pairs of teams: 3; 2 meet, 1 never meet.\n" +
                            wrote + next(3);
  // In the last two cases only the option is at fault, so both end with status 2 and the hint.
  // Split at ';', the comma header stays one cell, and the message quotes it whole as 'Date,Team
  // 1,Team 2' to show that the split did nothing. With ';;' the value itself is refused, though
  // g.csv has a plain home,away header.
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

// Columns in these messages count bytes from 1. In "B,C\xff" the wrong byte is the fourth, hence
// 3:4, and in the header "h\xf6me" it is the second, hence 1:2.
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

// A row counts as a repeated header when its cells match the first row's, whatever mark, blanks or
// line end surround them. It is then neither a game nor an error, only a number in the report.
TEST(ImportDownloads, RepeatedHeaders) {
  // The first file has five rows: the header, A against B, the header again with a mark, blanks
  // and CR LF, B against C, and the plain header once more. That makes 2 games and 2 skipped rows.
  // With --no-header the first row is a game whatever it says, so team_home and team_away become
  // teams: 2 games, 4 teams, 6 pairs, 2 of which meet. The note goes to standard error and leaves
  // the status at 0. 'Home United' and 'Road Runners' must not set it off.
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
