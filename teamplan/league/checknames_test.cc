// check on edits of the names of the clean season's teams.dat.
#include <gtest/gtest.h>

#include <string>

#include "checkedit.h"

namespace {

// Feeds cases on names to the CheckEdit suite: each edit changes the season handed to it, and the
// row's lines and status are what check must then write and return. Places count bytes of the
// file, dropped carriage returns and UTF-8 bytes included: in El, CR, U+202E, X, U+009B, Y, FF the
// findings stand at columns 4, 8 and 11. The last line counts the findings above it. bom is used
// only inside the edits, which run after static initialisation; in the expected lines it might not
// be constructed yet.
const editcase edits[] = {
    {"duplicate_names",
     [](season &s) { name(s, 12, "Caldermoor_Herons"); },
     {"teams.dat:12:1: team 12 has the same name \"Caldermoor_Herons\" as team "
      "3 (line 3, column 1): teampick's lists show the two alike",
      "1 problem found"},
     1},
    {"two_words_on_a_line",
     [](season &s) {
       // The space makes two words of 10 and 6 letters, so the second starts at column 12 and
       // becomes team 4's name.
       name(s, 3, "Caldermoor Herons");
       // The split gives 31 words, so the last line goes to bring the file back to 30; with it
       // left in, the finding of extra_name would come as well.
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
    {"missing_name",
     [](season &s) { dropline(s.teams, 30); },
     {"teams.dat:30:1: the file ends after 29 of 30 names: teampick leaves the "
      "name of team 30 empty",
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
       // The mark's 3 bytes count towards the length: 3 + 18 = 21, over the limit of 19, of which
       // the name's own part gets 16 and ends at _T. Without _Two the name and mark have 17 bytes,
       // which fit, so the longer name is needed to get both findings.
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
            std::string r;
            // The quoted word is cut after 60 bytes of the file, not 60 shown characters: Ab takes
            // 2 and leaves 58 of the 80 returns. The place of the next finding still counts all of
            // them, 2 + 80 + 1 = 83.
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
       change(s.teams, 2, 1, "Brackwater", "Brack\xe2\x80\x8bwater");
       // The C stands in a literal of its own because it is a hexadecimal digit: written directly
       // after \xad it would become part of that escape.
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

INSTANTIATE_TEST_SUITE_P(Edits, CheckEdit, testing::ValuesIn(edits),
                         [](const testing::TestParamInfo<editcase> &i) {
                           // gtest accepts only letters, digits and underscores in this name, and
                           // it must be unique within the table.
                           return std::string(i.param.name);
                         });

} // namespace
