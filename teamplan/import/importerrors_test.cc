// teamplan import on lists that are wrong or cannot be read: every error
// with its message and status, and nothing written.
#include <gtest/gtest.h>

#include <cstdio>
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

// Contents for generated fixtures.
static std::string manyteams() {
  std::string csv = "Home,Away\n";
  // The longest row, "T1001,T1002" with its newline, takes 12 bytes and the closing zero.
  char row[32];
  for (int i = 1; i <= 1001; i++) {
    std::snprintf(row, sizeof row, "T%04d,T%04d\n", i, i + 1);
    csv += row;
  }
  return csv;
}
// The third line is 1048578 bytes, two for "C," and 1048576 for the x's, and so just over the
// limit for a record. The fault is placed at the line's first column because it concerns the whole
// record.
static std::string longrecord() {
  return "Home,Away\nA,B\nC," + std::string(1024 * 1024, 'x') + "\nD,E\n";
}
static std::string longname() {
  return "Home,Away\n" + std::string(256, 'n') + ",B\n" +
         std::string(255, 'n') + ",B\n";
}
// One byte over the limit for a team list, which is 1048576. The case expects only the size
// message, with no complaint about the text and no closing count of errors.
static std::string longlist() {
  return std::string(1024 * 1024 + 1, 'x');
}
static std::string manynames() {
  std::string list = "Bears\nLions\nRed Sox\nTigers\n";
  for (int i = 5; i <= 1001; i++) list += "N" + std::to_string(i) + "\n";
  return list;
}

TEST(Import, Errors) {
  // Closes the usage errors only; a file that cannot be read ends with status 2 too, but without
  // this line.
  const std::string hint =
      "Try 'teamplan import --help' for more information.\n";
  // The closing line when exactly one error was counted. Cases with more spell out their own
  // number, which has to match the lines above it.
  const std::string none = "teamplan: 1 error; nothing written\n";
  // The args are shell text, so '' passes an empty file name. A row that sets gen must set genname
  // as well, since the loop builds the path from it. In the clash.csv case, 'Los Angeles Angels of
  // Anaheim' cut at 19 bytes would end in an underscore; that goes too, which leaves the 18 bytes
  // of Los_Angeles_Angels and so a clash with the shorter name. Where an option is given twice the
  // last value counts: with --order a.txt --teams b.txt only b.txt is reported as missing.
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
    // A new folder for each case, so that no case sees files generated for another.
    scratch s;
    if (c.gen) {
      // Stops the whole test, because without its fixture the case would fail with a misleading
      // "No such file" message.
      ASSERT_TRUE(writewhole(s.work / c.genname, c.gen())) << c.args;
    }
    // Taken after the generated fixture is written; taken earlier, the fixture itself would show
    // up as something the import wrote.
    auto before = snapshot(s.work);
    runresult r = runimport(s, c.args);
    // These checks do not stop the loop, so one run shows all the cases that differ, each named by
    // its arguments.
    EXPECT_EQ(r.status, c.status) << c.args;
    EXPECT_EQ(r.err, c.err) << c.args;
    EXPECT_EQ(r.out, "") << c.args;
    EXPECT_EQ(snapshot(s.work), before) << c.args << ": something written";
  }
}

// Games that cannot be read, wholly or from some point on: status 2, the
// file and the reason named, nothing written.
TEST(Import, UnreadableGames) {
  // Each input fails at a different point. A folder can be opened as standard input, but reading
  // it fails; "<&-" starts the program with descriptor 0 closed, so the read finds no open file;
  // and /proc/self/mem opens but gives an input/output error when read from address 0, where
  // nothing is mapped.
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
  // The 40 rounds repeat the same games only to make the list long. Repeated pairs are allowed, as
  // the run without a fault at the end of the loop shows.
  std::string csv;
  for (int round = 0; round < 40; round++)
    for (int i = 0; i < 30; i++)
      for (int j = 0; j < 30; j++)
        if (plays(i, j))
          csv += "2024-01-01," + clubname(i) + "," + clubname(j) + "\n";
  // The fault is set on the third read, so the file has to last that long. Above 3 * 65536 =
  // 196608 bytes it does, even when a read takes 64 KiB at a time. If the generated names ever get
  // shorter, this fails here instead of leaving the fault unused.
  ASSERT_GT(csv.size(), 3u * 65536);
  // Starts with a space because it is added straight onto args. The generated rows have no header,
  // hence the column numbers.
  const std::string cols = " --no-header --home 2 --away 3 -o out";
  // The same bytes reach the import in two ways, and the message must name the source as the user
  // gave it.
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
    // strace goes in front of the program. Its -P option limits the fault to reads of big.csv,
    // whether opened by name or handed over as standard input, so loading libraries does not use
    // up the count; when=3 lets two reads succeed first. Its own output goes to /dev/null, since
    // standard error is compared whole below.
    runresult r = runimport(s, c.args + cols, inject);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_EQ(r.err, std::string("teamplan: cannot read ") + c.shown +
                         ": Input/output error\n")
        << c.args;
    // Two blocks of good games were read before the fault, and still no part of a report may
    // appear.
    EXPECT_EQ(r.out, "") << c.args;
    EXPECT_EQ(snapshot(s.work), before) << c.args << ": something written";
    // Without the fault the same run reads every game.
    r = runimport(s, c.args + cols);
    // Shows that the list itself is good, so the failure above came from the injected fault alone.
    EXPECT_EQ(r.status, 0) << c.args << ": " << r.err;
  }
}
