// teamplan check against edits of one clean season, against fixture
// folders where a whole file is the point, and on the real seasons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "tests/support/files.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"
#include "tests/support/seasons.h"

namespace {

// The two data files of a season as text.
struct season {
  // Both files are held in memory, so a case can edit them freely; CheckEdit writes the result to
  // a folder of its own and the clean season on disk stays as it is.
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
  // Columns count bytes, not characters, as the places in check's output do: a UTF-8 character of
  // three bytes moves what follows it by three columns.
  at += static_cast<std::size_t>(column - 1);
  // The offset just past the last byte is accepted, so text can be put in at the very end. Only
  // the end of the text is tested, not the end of the line, so callers keep the column within its
  // line.
  if (at > text.size()) throw std::out_of_range("no such column");
  return at;
}

// Replaces `was`, which must stand at line:column of text, by `now`.
void change(std::string &text, int line, int column, const std::string &was,
            const std::string &now) {
  std::size_t at = offsetat(text, line, column);
  // An empty `was` matches anywhere, which turns the call into an insertion: sign_apart uses it to
  // put "- " before the first value of row 2.
  if (text.compare(at, was.size(), was) != 0)
    throw std::invalid_argument("the season does not hold \"" + was + "\"");
  text.replace(at, was.size(), now);
}

// Sets the value at row, column of the clean season's numbers.dat (one
// digit each, one row a line) to text.
void entry(season &s, int row, int column, const std::string &text) {
  // Each value takes two bytes, its digit and the separator after it, so column 4 starts at byte 7
  // of its row. This is why an edit of row 5, column 4 is reported at 5:7.
  std::size_t at = offsetat(s.numbers, row, 2 * column - 1);
  // The byte after the digit must be a separator. A text longer than one character moves the later
  // values of its row away from 2 * column - 1, so a case makes such an edit last in a row.
  if (at + 1 >= s.numbers.size() ||
      (s.numbers[at + 1] != ' ' && s.numbers[at + 1] != '\n'))
    throw std::invalid_argument("no one-digit value there");
  // One byte goes out and the whole text comes in, so the text may be of any length and the
  // separator after it stays.
  s.numbers.replace(at, 1, text);
}

// Sets the name of team k (line k of teams.dat) to text.
void name(season &s, int k, const std::string &text) {
  std::size_t at = offsetat(s.teams, k, 1);
  // The newline itself stays, so the number of lines does not change. On a last line without one,
  // the count is larger than what is left and replace stops at the end of the text.
  s.teams.replace(at, s.teams.find('\n', at) - at, text);
}

// Removes line n, with its line end, from text.
void dropline(std::string &text, int n) {
  std::size_t at = offsetat(text, n, 1);
  // The + 1 takes the newline too, so the next line moves up and gets number n. Cases that drop
  // several lines in a row therefore pass the same n each time.
  text.erase(at, text.find('\n', at) + 1 - at);
}

// One case: what it changes in the clean season, and check's whole output
// as its lines, with the exit status.
struct editcase {
  // Also the last part of the gtest test name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char *name;
  // Gets a fresh copy of the clean season and changes it in place; it may touch either file or
  // both.
  std::function<void(season &)> edit;
  // Without line ends: the test adds a newline to each before comparing, so these must be all the
  // lines, in the order written.
  std::vector<std::string> lines;
  // 1 when problems are found, 0 when there are none; a note alone leaves it 0.
  int status;
};

// gtest names a failed case by this.
void PrintTo(const editcase &c, std::ostream *out) {
  *out << c.name;
}

// Holds no state of its own: each test gets its editcase from the table through GetParam.
class CheckEdit : public testing::TestWithParam<editcase> {};

// Applies one case's edit to the clean season, runs check on the result and compares output, error
// output and exit status in full, so an extra finding fails the case as surely as a missing one.
TEST_P(CheckEdit, WritesExactlyWhatIsExpected) {
  const editcase &c = GetParam();
  std::string clean = std::string(CHECK_DIR) + "/clean";
  // Read anew for every case, so no edit carries over into the next one.
  season s{readwhole(clean + "/numbers.dat"), readwhole(clean + "/teams.dat")};
  c.edit(s);
  scratchfolder dir;
  // ASSERT, not EXPECT: with a file unwritten, check would run on a different league and its
  // output would say nothing about the case.
  ASSERT_TRUE(writewhole(dir.path + "/numbers.dat", s.numbers));
  ASSERT_TRUE(writewhole(dir.path + "/teams.dat", s.teams));
  std::string want;
  for (const std::string &line : c.lines) want += line + "\n";
  runsetup in;
  // The folder is set as the run's directory and not given as an argument, so the findings name
  // plain numbers.dat and teams.dat without a path that would differ from run to run.
  in.dir = dir.path;
  runresult r = runteamplan({"check"}, in);
  EXPECT_EQ(r.out, want);
  // Findings are the answer check was asked for, so they belong on standard output and the error
  // output stays empty even when the status is 1.
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, c.status);
}

// U+FEFF in UTF-8. Its three bytes count towards a name's length: with the 18 of
// Ashvale_Otters_Two they make the 21 bytes that bom_teams_long_name expects, and 16 of the 18 fit
// in the 19 kept.
const std::string bom = "\xef\xbb\xbf";

// Expected lines follow reportcheck's order: the reading's findings, then crosscheck's sorted by
// place with duplicate names last, then the count. Entries are numbered through the rows, (row -
// 1) * 30 + column, so row 5, column 5 is entry 125.
const editcase edits[] = {
    {"decimal_point",
     [](season &s) { entry(s, 5, 4, "3.5"); },
     {"numbers.dat:5:7: \"3.5\" is read as 3, then teampick stops at \".5\", "
      "which is not a number, so entries 125 to 900 (from row 5, column 5) "
      "keep their values from teampick's previous run (0 in a fresh process)",
      "1 problem found"},
     1},
    {"duplicate_names",
     [](season &s) { name(s, 12, "Caldermoor_Herons"); },
     {"teams.dat:12:1: team 12 has the same name \"Caldermoor_Herons\" as team "
      "3 (line 3, column 1): teampick's lists show the two alike",
      "1 problem found"},
     1},
    {"two_words_on_a_line",
     [](season &s) {
       // The split name makes 31 words. Dropping the last line brings them back to 30, so the
       // finding about too many names does not join the one this case is for.
       name(s, 3, "Caldermoor Herons");
       dropline(s.teams, 30);
     },
     {"teams.dat:3:12: line 3 holds 2 words, \"Caldermoor\" and \"Herons\": "
      "teampick reads each word as a name (teams 3 and 4), so every name "
      "after this line is 1 team further on than with one name a line",
      "1 problem found"},
     1},
    {"words_and_lines_disagree_twice",
     [](season &s) {
       name(s, 2, "Brackwater Owls");
       name(s, 5, "Elm hollow Badgers");
       for (int k = 0; k < 3; k++) dropline(s.teams, 28);
     },
     {"teams.dat:2:12: line 2 holds 2 words, \"Brackwater\" and \"Owls\": "
      "teampick reads each word as a name (teams 2 and 3), so every name "
      "after this line is 1 team further on than with one name a line",
      "teams.dat:5:5: line 5 holds 3 words, \"Elm\", \"hollow\", "
      "\"Badgers\": teampick reads each word as a name (teams 6 to 8), so "
      "every name after this line is 3 teams further on than with one name "
      "a line",
      "2 problems found"},
     1},
    {"extra_name",
     [](season &s) { s.teams += "Foxley_Hounds\n"; },
     {"teams.dat:31:1: more than 30 names: teampick ignores the rest from here "
      "(1 more)",
      "1 problem found"},
     1},
    {"hex_without_digits",
     [](season &s) { entry(s, 2, 1, "0x"); },
     {"numbers.dat:2:1: \"0x\" is not a number (0x must be followed by a "
      "hexadecimal digit): teampick stops reading here, so entries 31 to 900 "
      "(from row 2, column 1) keep their values from teampick's previous run "
      "(0 in a fresh process)",
      "1 problem found"},
     1},
    {"hexadecimal",
     [](season &s) { entry(s, 1, 5, "0x1F"); },
     {"numbers.dat:1:9: \"0x1F\" is hexadecimal: teampick reads 31",
      "1 problem found"},
     1},
    {"long_numbers",
     [](season &s) { s.numbers += "0 1 0 1 0\n"; },
     {"numbers.dat:31:1: more than 900 values: teampick reads the first 900 "
      "and ignores the rest from here (5 more)",
      "1 problem found"},
     1},
    {"missing_name",
     [](season &s) { dropline(s.teams, 30); },
     {"teams.dat:30:1: the file ends after 29 of 30 names: teampick leaves the "
      "name of team 30 empty",
      "1 problem found"},
     1},
    {"multiple_of_65536",
     [](season &s) { entry(s, 1, 8, "65536"); },
     {"numbers.dat:1:15: \"65536\" is stored as 0: teampick keeps numbers "
      "modulo 65536 (-32768 to 32767), and 0 means the teams never meet",
      "numbers.dat:8:1: team 8 (Hollowmere_Voles) plays team 1 "
      "(Ashvale_Otters), but team 1's row says they never meet (line 1, column "
      "15): teampick offers 8 after 1 is picked, but not 1 after 8",
      "2 problems found"},
     1},
    {"not_a_number",
     [](season &s) { entry(s, 5, 4, "abc"); },
     {"numbers.dat:5:7: \"abc\" is not a number: teampick stops reading here, "
      "so entries 124 to 900 (from row 5, column 4) keep their values from "
      "teampick's previous run (0 in a fresh process)",
      "1 problem found"},
     1},
    {"octal",
     [](season &s) {
       // 010 in octal is 8. Both rows of the pair get it, so they agree that the teams meet and no
       // one-sided finding is added.
       entry(s, 1, 2, "010");
       entry(s, 2, 1, "010");
     },
     {"numbers.dat:1:3: \"010\" is octal (it starts with 0): teampick reads 8",
      "numbers.dat:2:1: \"010\" is octal (it starts with 0): teampick reads 8",
      "2 problems found"},
     1},
    {"octal_08",
     [](season &s) { entry(s, 30, 29, "08"); },
     {"numbers.dat:30:57: \"08\" is read as 2 values, 0 and 8 (a leading 0 "
      "makes a number octal, and 8 and 9 are not octal digits)",
      "numbers.dat:30:60: more than 900 values: teampick reads the first 900 "
      "and ignores the rest from here (1 more)",
      "2 problems found"},
     1},
    {"negative",
     [](season &s) {
       // Each direction is an entry of its own, so one pair gives two findings. Both values differ
       // from 0, so onesidedpairs sees agreement and stays silent.
       entry(s, 1, 2, "-2");
       entry(s, 2, 1, "-2");
     },
     {"numbers.dat:1:3: team 1's entry for team 2 is negative (-2): teampick "
      "reads it as a meeting (any value other than 0 means the teams meet), "
      "and as a number of games (fewest, grid --svg) it counts as 1",
      "numbers.dat:2:1: team 2's entry for team 1 is negative (-2): teampick "
      "reads it as a meeting (any value other than 0 means the teams meet), "
      "and as a number of games (fewest, grid --svg) it counts as 1",
      "2 problems found"},
     1},
    {"negative_one_sided",
     [](season &s) { entry(s, 1, 3, "-1"); },
     {"numbers.dat:1:5: team 1's entry for team 3 is negative (-1): teampick "
      "reads it as a meeting (any value other than 0 means the teams meet), "
      "and as a number of games (fewest, grid --svg) it counts as 1",
      "numbers.dat:1:5: team 1 (Ashvale_Otters) plays team 3 "
      "(Caldermoor_Herons), but team 3's row says they never meet (line 3, "
      "column 1): teampick offers 1 after 3 is picked, but not 3 after 1",
      "2 problems found"},
     1},
    {"negative_by_wrapping",
     [](season &s) { entry(s, 1, 2, "65535"); },
     {"numbers.dat:1:3: \"65535\" is stored as -1: teampick keeps numbers "
      "modulo 65536 (-32768 to 32767)",
      "numbers.dat:1:3: team 1's entry for team 2 is negative (-1): teampick "
      "reads it as a meeting (any value other than 0 means the teams meet), "
      "and as a number of games (fewest, grid --svg) it counts as 1",
      "2 problems found"},
     1},
    {"one_sided",
     [](season &s) { entry(s, 3, 6, "0"); },
     {"numbers.dat:6:5: team 6 (Fernwick_Hares) plays team 3 "
      "(Caldermoor_Herons), but team 3's row says they never meet (line 3, "
      "column 11): teampick offers 6 after 3 is picked, but not 3 after 6",
      "1 problem found"},
     1},
    {"plays_all",
     [](season &s) {
       // Starts at 2 to leave team 1's entry for itself alone. Setting column 1 as well as row 1
       // keeps every pair agreed, so only the finding on the whole row remains.
       for (int t = 2; t <= 30; t++) {
         entry(s, 1, t, "1");
         entry(s, t, 1, "1");
       }
     },
     {"numbers.dat:1:1: the row of team 1 (Ashvale_Otters) says it plays every "
      "other team: teampick offers no team once it is picked",
      "1 problem found"},
     1},
    {"all_meet",
     [](season &s) {
       // The diagonal is left alone, as roundrobin skips it. The one note replaces 30 findings on
       // single rows and is no problem, so the verdict is still "fine": 30 * 29 / 2 = 435 pairs,
       // each counted once though its entries are 2.
       for (int a = 1; a <= 30; a++)
         for (int b = 1; b <= 30; b++)
           if (a != b) entry(s, a, b, "2");
     },
     {"numbers.dat:1:1: note: every two teams meet: no two can be picked "
      "together",
      "numbers.dat and teams.dat are fine: 30 teams, 435 pairs meet, 0 never "
      "meet"},
     0},
    // A round robin with a problem in it: the note stays a note.
    {"all_meet_octal",
     [](season &s) {
       // The fill comes before the octal values because it relies on one digit per value; after
       // "010" in row 1, the later columns would no longer be where entry looks.
       for (int a = 1; a <= 30; a++)
         for (int b = 1; b <= 30; b++)
           if (a != b) entry(s, a, b, "2");
       // These come from the reading, so they are written before the note although its place, 1:1,
       // is earlier. The count is 2 and not 3, as reportcheck leaves notes out.
       entry(s, 1, 2, "010");
       entry(s, 2, 1, "010");
     },
     {"numbers.dat:1:3: \"010\" is octal (it starts with 0): teampick reads 8",
      "numbers.dat:2:1: \"010\" is octal (it starts with 0): teampick reads 8",
      "numbers.dat:1:1: note: every two teams meet: no two can be picked "
      "together",
      "2 problems found"},
     1},
    {"plays_none",
     [](season &s) {
       // Starting at 1 also sets team 2's entry for itself, which wholerows does not count.
       // Clearing the column too keeps other rows from claiming a meeting that row 2 denies.
       for (int t = 1; t <= 30; t++) {
         entry(s, 2, t, "0");
         entry(s, t, 2, "0");
       }
     },
     {"numbers.dat:2:1: the row of team 2 (Brackwater_Owls) says it meets no "
      "other team: teampick offers every team once it is picked",
      "1 problem found"},
     1},
    {"sign_apart",
     [](season &s) { change(s.numbers, 2, 1, "", "- "); },
     {"numbers.dat:2:1: \"-\" is not a number (a sign must be followed "
      "directly by a digit): teampick stops reading here, so entries 31 to 900 "
      "(from row 2, column 1) keep their values from teampick's previous run "
      "(0 in a fresh process)",
      "1 problem found"},
     1},
    {"wraps",
     [](season &s) { entry(s, 1, 8, "70000"); },
     {"numbers.dat:1:15: \"70000\" is stored as 4464: teampick keeps numbers "
      "modulo 65536 (-32768 to 32767)",
      "1 problem found"},
     1},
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
       // The mark counts as part of the name in both findings: the first says what it does to the
       // name, the second that the name with it is too long.
       change(s.teams, 1, 1, "Ashvale_Otters", bom + "Ashvale_Otters_Two");
     },
     {"teams.dat:1:1: starts with a UTF-8 byte-order mark (EF BB BF); "
      "teampick reads it as part of the first name: team 1's name holds "
      "these 3 bytes before \"Ashvale_Otters_Two\", which some consoles "
      "show as stray characters",
      "teams.dat:1:1: name \"\\ufeffAshvale_Otters_Two\" is 21 bytes long: "
      "teampick keeps the first 19, \"\\ufeffAshvale_Otters_T\"",
      "2 problems found"},
     1},
    // However long a value, its finding comes from all of it.
    {"long_leading_zeros",
     [](season &s) {
       // However many zeros lead, octal 1 is still 1, the same as in decimal, so this value must
       // give no finding at all.
       entry(s, 1, 2, std::string(300, '0') + "1");
       // Octal 200000 is 2 * 8^5 = 65536, which is stored as 0. The quoted value is cut after 60
       // characters, so the expected text shows only zeros, while the number must come from the
       // digits behind them.
       entry(s, 3, 4, std::string(256, '0') + "200000");
     },
     {"numbers.dat:3:7: \"" + std::string(60, '0') +
          "...\" is octal (it starts with 0) for 65536: teampick stores 0, "
          "as it keeps numbers modulo 65536 (-32768 to 32767), and 0 means "
          "the teams never meet",
      "1 problem found"},
     1},
    {"long_run_then_not_a_number",
     [](season &s) {
       // The first 0 is octal and ends at the 8, so entry 5 is 0. The remaining 399 digits,
       // 8080...8, are one decimal number, 8 * (100^200 - 1) / 99. Modulo 65536 the power is 0,
       // which leaves -8 / 99, and -2648 fits: 99 * -2648 = -262152 = -4 * 65536 - 8.
       std::string run;
       for (int i = 0; i < 200; i++) run += "08";
       // The x ends the reading in row 5, so row 6 is never read. That is why the negative entry
       // for team 6 gives no one-sided finding: onesidedpairs skips pairs with an unread half.
       entry(s, 5, 5, run + "x");
     },
     {"numbers.dat:5:9: "
      "\"080808080808080808080808080808080808080808080808080808080808...\" "
      "is read as 2 values, 0 and -2648 (a leading 0 makes a "
      "number octal, and 8 and 9 are not octal digits), then teampick "
      "stops at \"x\", which is not a number, so entries 127 to 900 "
      "(from row 5, column 7) keep their values from teampick's previous "
      "run (0 in a fresh process)",
      "numbers.dat:5:10: team 5's entry for team 6 is negative (-2648): "
      "teampick reads it as a meeting (any value other than 0 means the "
      "teams meet), and as a number of games (fewest, grid --svg) it counts "
      "as 1",
      "2 problems found"},
     1},
    // Names that a terminal would act on, each character at its place;
    // a NUL ends the name early.
    {"name_escape_sequence",
     [](season &s) { name(s, 2, "Bad\x1b[2J\x07"); },
     {"teams.dat:2:4: name \"Bad\\x1b[2J\\x07\" holds the control byte \\x1b "
      "(ESC): teampick prints it as it is, and a terminal may act on it or "
      "hide it; teamplan shows it as \\x1b",
      "teams.dat:2:8: name \"Bad\\x1b[2J\\x07\" holds the control byte \\x07 "
      "(BEL): teampick prints it as it is, and a terminal may act on it or "
      "hide it; teamplan shows it as \\x07",
      "2 problems found"},
     1},
    {"name_nul",
     [](season &s) { name(s, 4, std::string("Dun\0fell", 8)); },
     {"teams.dat:4:4: name \"Dun\\x00fell\" holds a NUL byte (\\x00): "
      "teampick's name ends there, so it shows \"Dun\"",
      "1 problem found"},
     1},
    {"name_bidi_c1_stray",
     // CR inside: the place is the byte's in the file.
     [](season &s) { name(s, 5, "El\r\xe2\x80\xaeX\xc2\x9bY\xff"); },
     {"teams.dat:5:1: name \"El\\r\\u202eX\\u009bY\\xff\": teampick drops "
      "the carriage return inside it and reads \"El\\u202eX\\u009bY\\xff\"",
      "teams.dat:5:4: name \"El\\u202eX\\u009bY\\xff\" holds U+202E (a "
      "bidirectional control, which turns the text around it): teampick "
      "prints it as it is, and a terminal may act on it or hide it; "
      "teamplan shows it as \\u202e",
      "teams.dat:5:8: name \"El\\u202eX\\u009bY\\xff\" holds U+009B (a C1 "
      "control character): teampick prints it as it is, and a terminal may "
      "act on it or hide it; teamplan shows it as \\u009b",
      "teams.dat:5:11: name \"El\\u202eX\\u009bY\\xff\" holds the byte "
      "\\xff (not part of a UTF-8 character): teampick prints it as it is, "
      "and a terminal may act on it or hide it; teamplan shows it as \\xff",
      "4 problems found"},
     1},
    // Past a run of carriage returns longer than the copy keeps of a run.
    {"name_control_after_many_returns",
     [](season &s) { name(s, 6, "Ab" + std::string(80, '\r') + "\x0f" + "c"); },
     {"teams.dat:6:1: name \"Ab" +
          [] {
            // The quoted name is cut at 60 characters, counted before escaping: "Ab" and 58
            // carriage returns, each shown as two characters. The control byte's own place still
            // counts all 80 returns: 2 + 80 + 1 = column 83.
            std::string r;
            for (int i = 0; i < 58; i++) r += "\\r";
            return r;
          }() +
          "...\": teampick "
          "drops the carriage return inside it and reads \"Ab\\x0fc\"",
      "teams.dat:6:83: name \"Ab\\x0fc\" holds the control byte \\x0f (SI): "
      "teampick prints it as it is, and a terminal may act on it or hide it; "
      "teamplan shows it as \\x0f",
      "2 problems found"},
     1},
    // A mark after the start is no mark but an invisible character: the
    // name passes for the one without it.
    {"bom_not_first",
     [](season &s) { change(s.teams, 2, 1, "B", bom + "B"); },
     {"teams.dat:2:1: name \"\\ufeffBrackwater_Owls\" holds U+FEFF (an "
      "invisible character): teampick prints it as it is, and a terminal may "
      "act on it or hide it; teamplan shows it as \\ufeff",
      "1 problem found"},
     1},
    // A zero-width space and a soft hyphen look like nothing at all.
    {"zero_width_name",
     [](season &s) {
       // The space goes in after the five bytes of "Brack", so it is reported at column 6.
       change(s.teams, 2, 1, "Brackwater", "Brack\xe2\x80\x8bwater");
       // The literal is split because a hex escape takes every hex digit that follows: written in
       // one piece, the C would become part of \xad.
       change(s.teams, 3, 1, "C",
              "\xc2\xad"
              "C");
     },
     {"teams.dat:2:6: name \"Brack\\u200bwater_Owls\" holds U+200B (an "
      "invisible character): teampick prints it as it is, and a terminal may "
      "act on it or hide it; teamplan shows it as \\u200b",
      "teams.dat:3:1: name \"\\u00adCaldermoor_Herons\" holds U+00AD (a soft "
      "hyphen, which shows only where a line breaks): teampick prints it as "
      "it is, and a terminal may act on it or hide it; teamplan shows it as "
      "\\u00ad",
      "2 problems found"},
     1},
};

// Makes one test per entry of edits, so a new case needs only a new entry in the table.
INSTANTIATE_TEST_SUITE_P(Edits, CheckEdit, testing::ValuesIn(edits),
                         [](const testing::TestParamInfo<editcase> &i) {
                           return std::string(i.param.name);
                         });

struct fixture {
  // May hold hyphens, which are replaced when the test is named.
  const char *name; // folder under CHECK_DIR
  int status;       // exit status expected
};

// Like CheckEdit without state, but its parameter names a folder that is used as it stands, with
// no edit.
class CheckCase : public testing::TestWithParam<fixture> {};

// Each folder holds numbers.dat and teams.dat (or lacks one), `expected`
// with the whole output, and optionally `args`, one argument a line.
TEST_P(CheckCase, WritesExactlyWhatIsExpected) {
  std::string dir = std::string(CHECK_DIR) + "/" + GetParam().name;
  // Some cases lack a data file on purpose, so a mistyped folder name could pass for one of them;
  // this stops the test with the path instead.
  ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
  std::vector<std::string> args{"check"};
  // Without an args file the stream fails to open, the loop below ends at once and check runs with
  // no further arguments.
  std::ifstream extra(dir + "/args");
  // Taking whole lines lets an argument contain spaces.
  for (std::string a; std::getline(extra, a);) args.push_back(a);
  runsetup in;
  in.dir = dir;
  runresult r = runteamplan(args, in);
  // Compared byte for byte, so the expected file must have the line ends that check writes.
  EXPECT_EQ(r.out, readwhole(dir + "/expected"));
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, GetParam().status);
}

// The folders where a whole file is the point (CR LF line ends throughout,
// a file missing, a short file on one line, a league of 4, several kinds
// at once) or that the Windows comparison runs with teamplan.exe (carriage
// returns, Ctrl+Z, UTF-8 names, --teams).
const fixture cases[] = {
    {"clean", 0},           {"crlf-ctrlz", 0},    {"missing-numbers", 1},
    {"missing-teams", 1},   {"short-numbers", 1}, {"ctrlz-early", 1},
    {"carriage-return", 1}, {"long-names", 1},    {"small-league", 1},
    {"teams-option", 1},    {"several", 1},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, CheckCase, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<fixture> &i) {
                           // gtest allows only letters, digits and underscores in a test name, so
                           // crlf-ctrlz becomes crlf_ctrlz.
                           std::string s = i.param.name;
                           for (char &c : s)
                             if (c == '-') c = '_';
                           return s;
                         });

// Given a folder, every file name in the output carries it.
TEST(Check, NamesTheFolderItWasGiven) {
  // Uses the same expected file as the "several" case above, so the two can differ only in the
  // folder before the file names.
  std::string dir = std::string(CHECK_DIR) + "/several";
  runresult r = runteamplan({"check", dir});
  std::string want, line;
  std::istringstream lines(readwhole(dir + "/expected"));
  // Only lines that begin with a file name get the folder; the closing count of problems stays as
  // it is. A line numbers.dat:1:3: ... becomes dir/numbers.dat:1:3: ...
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
TEST(Check, RealSeasonsAreFine) {
  std::vector<realseason> seasons = realseasonsintree();
  // Where the tree holds no real seasons the test passes without checking anything; if it holds
  // some, it must hold all four.
  if (seasons.empty()) return;
  EXPECT_EQ(seasons.size(), 4u);
  for (const realseason &rs : seasons) {
    const std::string &season = rs.name, &dir = rs.dir;
    int meet = 0;
    // b starts after a, so each of the 435 pairs is counted once, from the row of the
    // lower-numbered team.
    for (std::size_t a = 0; a < 30; a++)
      for (std::size_t b = a + 1; b < 30; b++) meet += rs.meet[a][b];
    runresult r = runteamplan({"check", dir});
    // The fixed plural wording relies on neither count being 1, for which reportcheck writes "1
    // pair meets" or "1 never meets".
    EXPECT_EQ(r.out, "numbers.dat and teams.dat are fine: 30 teams, " +
                         std::to_string(meet) + " pairs meet, " +
                         std::to_string(435 - meet) + " never meet\n")
        << season;
    EXPECT_EQ(r.status, 0) << season;
    EXPECT_EQ(r.err, "") << season;
  }
}

} // namespace
