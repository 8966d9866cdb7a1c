// Tests of the import's parts that read real files: header words, the
// separator, the encodings and the --where matcher.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "csv.h"
#include "games.h"

// The words of a header joined by spaces.
static std::string words(const std::string &header) {
  std::string joined;
  // The space goes in front of a word once something stands before it, so one word gets no space
  // and a header without words gives the empty string that the last row of the table wants.
  for (const std::string &w : headerwords(header))
    joined += (joined.empty() ? "" : " ") + w;
  return joined;
}

// A new word starts at punctuation, at a capital after a small letter and between letters and
// digits, while a run of capitals stays whole: FG3_PCT_home gives fg, 3, pct, home. Small letters
// are wanted for ASCII only, so the two bytes of É come back unchanged.
TEST(ImportParts, HeaderWords) {
  struct {
    const char *header, *words;
  } cases[] = {
      {"HomeTeam", "home team"},
      {"team_home", "team home"},
      {"home_team_id", "home team id"},
      {"HOME_TEAM_ID", "home team id"},
      {"Home/Neutral", "home neutral"},
      {"Team1", "team 1"},
      {"FG3_PCT_home", "fg 3 pct home"},
      {"  Start (ET) ", "start et"},
      {"Équipe Domicile", "\xc3\x89quipe domicile"},
      {"", ""},
  };
  for (const auto &c : cases) EXPECT_EQ(words(c.header), c.words) << c.header;
}

// The columns (1-based, joined by spaces) that teamcolumns picks.
static std::string picked(const std::string &header, bool away) {
  std::istringstream in(header);
  csvreader r;
  // The reader works on the stream's own buffer, so the stream has to outlive it. No separator is
  // set, which is why the headers in the table below are written with commas.
  r.in = in.rdbuf();
  std::vector<csvfield> fields;
  csverror e;
  readrecord(r, fields, e);
  std::string l;
  // The indexes from teamcolumns count from 0. In the first header below, team_home has index 2
  // and is shown as 3. A side with several equal candidates shows them all, as in "2 4".
  for (int c : teamcolumns(fields, away))
    l += (l.empty() ? "" : " ") + std::to_string(c + 1);
  return l;
}

TEST(ImportParts, TeamColumnsOfRealHeaders) {
  struct {
    // A std::string, since two of the headers are put together at run time.
    std::string header;
    // An empty string means that no column may be picked for that side, and two numbers mean that
    // the choice stays open.
    const char *home, *away;
  } cases[] = {
      // NFL history: the teams beside their scores and the favourite.
      {"schedule_date,schedule_season,team_home,score_home,score_away,"
       "team_away,team_favorite_id",
       "3", "6"},
      // International results.
      {"date,home_team,away_team,home_score,away_score,tournament,neutral", "2",
       "3"},
      // NHL: ids beside goals and the rink side.
      {"game_id,season,type,away_team_id,home_team_id,away_goals,home_goals,"
       "home_rink_side_start",
       "5", "4"},
      // NBA: two id columns a side are left for the user to choose.
      {"GAME_ID,HOME_TEAM_ID,VISITOR_TEAM_ID,TEAM_ID_home,PTS_home,"
       "TEAM_ID_away,PTS_away,HOME_TEAM_WINS",
       "2 4", "3 6"},
      // Basketball-Reference.
      {"Date,Start (ET),Visitor/Neutral,PTS,Home/Neutral,PTS", "5", "3"},
      // football-data.co.uk: the goals columns are one word each.
      {"Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,HTHG,B365H", "3", "4"},
      {"Date,Team 1,FT,Team 2", "2", "4"},
      // A home/away marker names neither side.
      {"TEAM,MATCHUP,Home/Away,OPPONENT", "", ""},
      // Only scores: no team column.
      {"date,home_score,away_score", "", ""},
      // The side's name beats its code, and the code beats other words.
      {"home_team_abbr,home_team,away_team,away_team_abbr", "2", "3"},
      {"home_coach,home_team_id,away_team_id,away_coach", "2", "3"},
      // Words written together in lower case.
      {"date,hometeam,awayteam,homegoals", "2", "3"},
      {"teama,teamb", "1", "2"},
      {"visitorteamid,homeclub", "2", "1"},
      // ... but not any word that starts like one.
      {"homestead,awayday", "", ""},
      // A long word of overlapping ones is not taken apart (nor searched
      // for ever).
      {"home" + std::string(40000, 'x') + ",away", "", "2"},
      {std::string("home") +
           [] {
             std::string w;
             // Each nickname can be read whole or as nick and name, so trying every reading of
             // 5000 of them could take 2^5000 attempts, and the q at the end spoils each one. A
             // splitter that does not remember where it has already failed would hang here.
             for (int k = 0; k < 5000; k++) w += "nickname";
             return w;
           }() +
           "q,away",
       "", "2"},
  };
  for (const auto &c : cases) {
    // The flag picks the side: false asks for the home columns, true for the away ones. Each
    // header is parsed afresh for either question.
    EXPECT_EQ(picked(c.header, false), c.home) << c.header;
    EXPECT_EQ(picked(c.header, true), c.away) << c.header;
  }
}

// The separator is judged by how it falls across the rows, not by the header alone. With decimal
// commas, each row has four semicolons, while the commas number 0, 1 and 1. In the last sample the
// semicolons number 2, 3 and 2 and the commas 1, 0 and 1, and the semicolon is wanted.
TEST(ImportParts, Separator) {
  struct {
    const char *name;
    std::string sample;
    bool ended;
    char want;
  } cases[] = {
      {"commas", "date,home,away\n1,A,B\n2,C,D\n", true, ','},
      {"semicolons with decimal commas",
       "Div;Date;HomeTeam;AwayTeam;B365H\r\nD1;18/08/2023;A;B;7,5\r\n"
       "D1;19/08/2023;C;D;2,6\r\n",
       true, ';'},
      {"tabs", "date\thome\taway\n1\tA, Jr.\tB\n", true, '\t'},
      {"bars", "date|home|away\n1|A|B\n", true, '|'},
      {"a separator inside quotes does not count",
       "home,away\n\"A;B\",C\n\"D;E\",F\n", true, ','},
      {"header only", "Date;Home;Away\n", true, ';'},
      {"one column: commas by default", "home\nA\n", true, ','},
      {"a cut last row is left out", "home;away\nA;B\nC;D\nE,F,G,H;I", false,
       ';'},
      {"commas and semicolons in every row: the consistent one wins",
       "a;b,c;d\n1;2;3;4\n5;6,7;8\n", true, ';'},
  };
  for (const auto &c : cases)
    EXPECT_EQ(findseparator(c.sample, c.ended), c.want) << c.name;
}

TEST(ImportParts, SeparatorNames) {
  EXPECT_EQ(separatornamed("tab"), '\t');
  EXPECT_EQ(separatornamed(";"), ';');
  EXPECT_EQ(separatornamed("|"), '|');
  // The answer 0 stands for a refusal. Longer words are refused except for the name tab, and so
  // are letters, digits, the space, the line end and the quote, which already has a meaning in
  // CSV.
  for (const char *bad : {"", ";;", "\"", "a", "7", " ", "\n", "comma"})
    EXPECT_EQ(separatornamed(bad), 0) << bad;
}

// The bytes text gives as UTF-8 in encoding, then "!line:column byte" if
// it stopped at a byte that does not belong.
static std::string decoded(const std::string &text, textencoding encoding) {
  std::istringstream in(text);
  textbuf t(in.rdbuf(), encoding);
  std::string out;
  // The variable must be an int: sbumpc gives bytes as 0 to 255, so a byte 0xFF stays distinct
  // from EOF. EOF comes both at the true end and at a bad byte, and only t.bad tells the two
  // apart.
  for (int c; (c = t.sbumpc()) != EOF;) out += static_cast<char>(c);
  if (t.bad) {
    char hex[8];
    // Two digits with a leading zero, so that a bad zero byte shows as 00.
    std::snprintf(hex, sizeof hex, "%02X", t.badbyte);
    out += "!" + std::to_string(t.badline) + ":" + std::to_string(t.badcolumn) +
           " " + hex;
  }
  return out;
}

// A broken character is reported at its first byte, not where it breaks: ab followed by E2 82 and
// the end gives column 3 and byte E2. A UTF-8 mark is passed on in the output, while a UTF-16 mark
// is dropped and overrules the byte order asked for.
TEST(ImportParts, Encodings) {
  using namespace std::string_literals;
  const textencoding utf8 = textencoding::utf8, cp1252 = textencoding::cp1252,
                     latin1 = textencoding::latin1;
  struct {
    const char *name;
    // Texts with zero bytes need the s suffix, as a plain literal would end at its first zero.
    // Some literals are split after \xfe or \xff because a following a or b would be read as one
    // more hex digit.
    std::string text;
    textencoding encoding;
    std::string want;
  } cases[] = {
      {"UTF-8 passes", "a,\xc3\xa9\xe2\x82\xac\xf0\x9f\x8f\x88\n", utf8,
       "a,\xc3\xa9\xe2\x82\xac\xf0\x9f\x8f\x88\n"},
      {"a Windows-1252 byte", "a,b\nN\xfcrnberg,c\n", utf8, "a,b\nN!2:2 FC"},
      {"columns count characters, a mark takes none",
       "\xef\xbb\xbf\xc3\xa9,\xff", utf8, "\xef\xbb\xbf\xc3\xa9,!1:3 FF"},
      {"CR LF is one line end, CR alone is one", "a\r\nb\rc\x80", utf8,
       "a\r\nb\rc!3:2 80"},
      {"overlong", "\xc0\xaf", utf8, "!1:1 C0"},
      {"overlong three bytes", "x\xe0\x80\xaf", utf8, "x!1:2 E0"},
      {"surrogate", "\xed\xa0\x80", utf8, "!1:1 ED"},
      {"past U+10FFFF", "\xf4\x90\x80\x80", utf8, "!1:1 F4"},
      {"F5 never starts a character", "\xf5\x80\x80\x80", utf8, "!1:1 F5"},
      {"cut short by the end", "ab\xe2\x82", utf8, "ab!1:3 E2"},
      {"cut short by the next character", "\xe2\x82x", utf8, "!1:1 E2"},
      {"a lone continuation byte", "a\xbf", utf8, "a!1:2 BF"},
      {"Windows-1252", "N\xfcrnberg \x80 \x9f", cp1252,
       "N\xc3\xbcrnberg \xe2\x82\xac \xc5\xb8"},
      {"Windows-1252 has no 0x81", "ab\n\x81", cp1252, "ab\n!2:1 81"},
      {"Latin-1 has every byte", "\x81\xfc", latin1, "\xc2\x81\xc3\xbc"},
      // UTF-16 by its byte-order mark: the mark takes no column, a pair
      // of halves is one character, CR LF is one line end.
      {"UTF-16LE by its mark",
       "\xff\xfe"
       "a\0\t\0\xe9\0\r\0\n\0\x3c\xd8\xc8\xdf"s,
       utf8, "a\t\xc3\xa9\r\n\xf0\x9f\x8f\x88"},
      {"UTF-16BE by its mark", "\xfe\xff\0a\x20\xac"s, utf8, "a\xe2\x82\xac"},
      {"UTF-16 cut in half a unit",
       "\xff\xfe"
       "a\0b"s,
       utf8, "a!1:2 62"},
      {"UTF-16 second half alone",
       "\xff\xfe"
       "a\0\0\xdc"s,
       utf8, "a!1:2 00"},
      {"UTF-16 first half alone", "\xfe\xff\xd8\0\0a"s, utf8, "!1:1 D8"},
      {"FF not followed by FE is no mark",
       "\xff"
       "a",
       utf8, "!1:1 FF"},
      {"a mark after the start is no mark", "a\xff\xfe", utf8, "a!1:2 FF"},
      {"UTF-16LE asked for", "a\0b\0"s, textencoding::utf16le, "ab"},
      {"UTF-16 asked for, its mark says big-endian", "\xfe\xff\0a"s,
       textencoding::utf16le, "a"},
      {"UTF-16BE asked for, its mark says little-endian",
       "\xff\xfe"
       "a\0"s,
       textencoding::utf16be, "a"},
      {"UTF-16LE starting with FF 00", "\xff\0a\0"s, textencoding::utf16le,
       "\xc3\xbf"
       "a"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(decoded(c.text, c.encoding), c.want) << c.name;
}

TEST(ImportParts, EncodingNames) {
  struct {
    const char *name;
    bool known;
    textencoding want;
  } cases[] = {{"utf-8", true, textencoding::utf8},
               {"UTF8", true, textencoding::utf8},
               {"cp1252", true, textencoding::cp1252},
               {"Windows-1252", true, textencoding::cp1252},
               {"latin1", true, textencoding::latin1},
               {"ISO-8859-1", true, textencoding::latin1},
               {"utf-16le", true, textencoding::utf16le},
               {"UTF-16BE", true, textencoding::utf16be},
               {"utf-16", true, textencoding::utf16le},
               {"utf-32", false, textencoding::utf8},
               {"", false, textencoding::utf8}};
  for (const auto &c : cases) {
    // Set anew for each name, so that no row sees the result of the one before. The unknown names
    // expect this starting value to be still there.
    textencoding got = textencoding::utf8;
    EXPECT_EQ(encodingnamed(c.name, got), c.known) << c.name;
    EXPECT_EQ(got, c.want) << c.name;
  }
}

TEST(ImportParts, Wildcards) {
  struct {
    const char *pattern, *text;
    bool match;
  } cases[] = {
      {"002*", "0022000001", true},
      {"002*", "0012000001", false},
      {"*/2019", "9/15/2019", true},
      {"*/2019", "9/15/2020", false},
      {"?/5/2019", "9/5/2019", true},
      {"?/5/2019", "10/5/2019", false},
      {"?"
       "?/5/2019",
       "10/5/2019", true},
      {"*Cup*", "FIFA World Cup qualification", true},
      {"*Cup", "FIFA World Cup qualification", false},
      {"a*b*c", "aXbYbZc", true},
      {"a*b*c", "aXbYbZ", false},
      {"*", "", true},
      {"", "", true},
      {"", "x", false},
      {"R", "r", false},
      {"M?nchen", "M\xc3\xbcnchen", true},
      {"M?"
       "?nchen",
       "M\xc3\xbcnchen", false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(wildcard(c.pattern, c.text), c.match)
        << c.pattern << " " << c.text;
}

TEST(ImportParts, FilterValues) {
  std::vector<rowfilter> filters(1);
  // An empty string means the filter was understood; anything else is an error message. Spaces
  // around the column and the value are dropped.
  ASSERT_EQ(parsefilter(" type != R ", filters[0]), "");
  EXPECT_TRUE(filters[0].negate);
  EXPECT_EQ(filters[0].column, "type");
  EXPECT_EQ(filters[0].pattern, "R");
  // The column's place in the row, counting from 0, is set by hand here because no header is read.
  filters[0].index = 1;
  std::vector<csvfield> row(2);
  // Each of 8 values in turn: the first 6 are kept with their counts.
  for (int round = 0; round < 2; round++)
    for (const char *v : {"R", " R", "R ", "R"}) {
      row[1].text = v;
      EXPECT_FALSE(keeprow(filters, row));
    }
  // met counts the rows the filter lets through, not the matches of its pattern: R matched eight
  // times, but != turned each row away.
  EXPECT_EQ(filters[0].met, 0u);
  // An assertion that ends the test, since the next line reads the first entry. The four spellings
  // share that entry because spaces are trimmed before counting, giving 2 rounds of 4, or 8.
  ASSERT_EQ(filters[0].values.size(), 1u);
  EXPECT_EQ(filters[0].values[0].second, 8u);
  row.resize(1); // a short row has an empty value, which is not R
  EXPECT_TRUE(keeprow(filters, row));
  EXPECT_EQ(filters[0].met, 1u);
  rowfilter bad;
  // A filter needs an operator and a column name, but its value may be empty: note= is accepted
  // with an empty pattern, which matches only empty text.
  EXPECT_NE(parsefilter("season", bad), "");
  EXPECT_NE(parsefilter("=2019", bad), "");
  EXPECT_EQ(parsefilter("note=", bad), "");
  EXPECT_EQ(bad.pattern, "");
}
