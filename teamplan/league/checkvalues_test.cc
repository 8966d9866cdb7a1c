// check on edits of the values of the clean season's numbers.dat.
#include <gtest/gtest.h>

#include <string>

#include "checkedit.h"

namespace {

// Feeds cases on values to CheckEdit, whose test applies each edit and compares check's output and
// status. A clean row holds one-digit values one byte apart, so the value for team c starts at
// column 2c - 1, and in row r it is entry 30(r - 1) + c of the file: row 5, column 4 is at 5:7 and
// is entry 124. When reading stops, the finding names the first entry not set: 124 for abc, but
// 125 for 3.5, whose 3 is stored. The two sides of a pair are compared as zero or not zero, so
// unequal counts bring no finding.
const editcase edits[] = {
    {"decimal_point",
     [](season &s) { entry(s, 5, 4, "3.5"); },
     {"numbers.dat:5:7: \"3.5\" is read as 3, then teampick stops at \".5\", "
      "which is not a number, so entries 125 to 900 (from row 5, column 5) "
      "keep their values from teampick's previous run (0 in a fresh process)",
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
       // 010 is 1 x 8 + 0 = 8, not ten. Both sides of the pair are changed, and each value gets
       // its own finding, in file order.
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
       // Both entries of the pair are set, and each is reported at its own place. -2 is not 0, so
       // the teams still meet and no one-sided finding follows.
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
       for (int t = 2; t <= 30; t++) {
         entry(s, 1, t, "1");
         // Column 1 is set along with row 1: a team left with 0 here would add a one-sided finding
         // like the one in negative_one_sided.
         entry(s, t, 1, "1");
       }
     },
     {"numbers.dat:1:1: the row of team 1 (Ashvale_Otters) says it plays every "
      "other team: teampick offers no team once it is picked",
      "1 problem found"},
     1},
    {"all_meet",
     [](season &s) {
       // All 30 x 29 ordered pairs get a value, which makes 435 pairs. Every row now fits the
       // finding of plays_all, yet one note stands for all of them, and as a note is no problem
       // the season is fine and the status 0.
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
       for (int a = 1; a <= 30; a++)
         for (int b = 1; b <= 30; b++)
           if (a != b) entry(s, a, b, "2");
       // Set after the loop, which would put 2 back in these entries. 8 is not 0, so all teams
       // still meet and the note stays. It is not counted, so three lines come before a total of
       // 2, and that total takes the place of the line saying the files are fine.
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
       for (int t = 1; t <= 30; t++) {
         entry(s, 2, t, "0");
         // The column goes to 0 with the row; otherwise each team that still had a meeting with
         // team 2 would bring a one-sided finding, as in one_sided.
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
    // However long a value, its finding comes from all of it.
    {"long_leading_zeros",
     [](season &s) {
       // The value is 1 in octal as in decimal, so these 301 characters give no finding, though
       // 010 does.
       entry(s, 1, 2, std::string(300, '0') + "1");
       // Octal 200000 is 2 x 8^5 = 65536, which is stored as 0. Unlike in multiple_of_65536 no
       // one-sided finding is expected with it, so this pair must be one that does not meet in the
       // clean season.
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
       std::string run;
       // 200 times 08 is 400 digits. The first 0 is a value by itself, since 8 is no octal digit,
       // and the 399 digits from the 8 on are one decimal number. Its last 13 digits decide what
       // is stored, as 8 x 10^14 and the higher places are multiples of 65536: 8080808080808
       // leaves 62888, and less 65536 that is -2648.
       for (int i = 0; i < 200; i++) run += "08";
       // The two values fill entries 125 and 126, the second from column 10, so the x is met at
       // entry 127. Entry 125 is team 5 against itself, where 0 makes no pair one-sided.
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
};

INSTANTIATE_TEST_SUITE_P(Edits, CheckEdit, testing::ValuesIn(edits),
                         [](const testing::TestParamInfo<editcase> &i) {
                           return std::string(i.param.name);
                         });

} // namespace
