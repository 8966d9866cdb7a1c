// The cut of a team's word, made in one place, and the one terminal
// rendering of bytes from outside.
#include <gtest/gtest.h>

#include <string>

#include "team.h"
#include "teamword.h"
#include "terminaltext.h"

namespace {

TEST(TeamWord, KeepsTheTextAndCutsTheWordOnceNeverInsideACharacter) {
  struct cutcase {
    std::string text, word;
  };
  const std::string nineteen = "Abcdefghijklmnopqrs";
  const cutcase cases[] = {
      {"", ""},
      {"Herons", "Herons"},
      {nineteen, nineteen},
      {nineteen + "t", nineteen},
      {nineteen + "tuvwxyz", nineteen},
      // U+00E9 across bytes 19 and 20: cut before it.
      {"Abcdefghijklmnopqr\xc3\xa9xyz", "Abcdefghijklmnopqr"},
      // U+20AC from byte 18: cut before it.
      {"Abcdefghijklmnopq\xe2\x82\xac", "Abcdefghijklmnopq"},
      // A stray continuation byte is cut anywhere.
      {"Abcdefghijklmnopqr\x80\x80", "Abcdefghijklmnopqr\x80"},
  };
  for (const cutcase &c : cases) {
    teamword w(c.text);
    EXPECT_EQ(w.text, c.text);
    EXPECT_EQ(w.word, c.word) << c.text;
    EXPECT_LE(w.word.size(), static_cast<std::size_t>(namemax));
    EXPECT_EQ(keptbytes(c.text.data(), c.text.size()), c.word.size());
  }
}

TEST(TerminalText, EscapesWhatATerminalActsOnAndNothingElse) {
  struct shown {
    std::string bytes, text;
  };
  const shown cases[] = {
      {"Glenbrook_Stoats", "Glenbrook_Stoats"},
      {"x\x1b]0;PWNED\x07y", "x\\x1b]0;PWNED\\x07y"},
      {"\xe2\x80\xaeKrow", "\\u202eKrow"},
      {"a\xe2\x81\xa6"
       "b",
       "a\\u2066b"},
      {"C1\xc2\x85", "C1\\u0085"},
      {"bad\xff", "bad\\xff"},
      {"cut\xe2\x82", "cut\\xe2\\x82"},
      {"back\\slash", "back\\\\slash"},
      {"tab\there\r", "tab\\x09here\\x0d"},
      {std::string("nul\0!", 5), "nul\\x00!"},
      // Shown as themselves: letters of any script.
      {"Malm\xc3\xb6 \xd7\xa9\xd7\x9c", "Malm\xc3\xb6 \xd7\xa9\xd7\x9c"},
      {"\xe4\xb8\xad\xf0\x9f\x98\x80", "\xe4\xb8\xad\xf0\x9f\x98\x80"},
      // Invisible characters would let a name pass for the one without them.
      {"zw\xe2\x80\x8bsp", "zw\\u200bsp"},
      {"zwj\xe2\x80\x8d", "zwj\\u200d"},
      {"wj\xe2\x81\xa0", "wj\\u2060"},
      {"\xef\xbb\xbf"
       "bom",
       "\\ufeffbom"},
      {"soft\xc2\xadhyphen", "soft\\u00adhyphen"},
      // A line separator breaks lines in some programs.
      {"a\xe2\x80\xa8"
       "b",
       "a\\u2028b"},
  };
  for (const shown &c : cases) EXPECT_EQ(terminaltext(c.bytes), c.text);
  EXPECT_EQ(terminalname(teamword("\xe2\x80\xaeKrow")), "\\u202eKrow");
  // A path keeps its backslashes.
  EXPECT_EQ(terminalpath("C:\\season\x1b]0;x\x07"), "C:\\season\\x1b]0;x\\x07");
}

} // namespace
