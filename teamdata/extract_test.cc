// Integer and word extraction: values, what is consumed, and failures.
#include "extract.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// What is left unread of in, through the same text filter.
std::string rest(std::istream &in, bool text) {
  in.clear();
  std::string left;
  std::streambuf *b = in.rdbuf();
  for (int c; (c = peekc(b, text)) != EOF; b->sbumpc())
    left += static_cast<char>(c);
  return left;
}

struct intcase {
  const char *input;
  bool text;
  bool ok;
  short value; // the target's value afterwards (starts as 99)
  const char *left;
};

TEST(ReadInt, FollowsTheNumberRules) {
  const intcase cases[] = {
      {"42", false, true, 42, ""},
      {"  \t\n\v\f\r17 x", false, true, 17, " x"},
      {"-5,", false, true, -5, ","},
      {"+12", false, true, 12, ""},
      {"010", false, true, 8, ""},
      {"0777", false, true, 511, ""},
      {"018", false, true, 1, "8"},
      {"08", false, true, 0, "8"},
      {"09x", false, true, 0, "9x"},
      {"0", false, true, 0, ""},
      {"0.5", false, true, 0, ".5"},
      {"3.5", false, true, 3, ".5"},
      {"0x1F", false, true, 31, ""},
      {"0XfFg", false, true, 255, "g"},
      {"-0x10", false, true, -16, ""},
      {"0x", false, false, 99, ""},
      {"0xg", false, false, 99, "g"},
      {"-", false, false, 99, ""},
      {"- 5", false, false, 99, " 5"},
      {"+-5", false, false, 99, "-5"},
      {"abc", false, false, 99, "abc"},
      {"", false, false, 99, ""},
      {"   ", false, false, 99, ""},
      // Stored modulo 65536 as a 16-bit two's-complement value.
      {"32767", false, true, 32767, ""},
      {"32768", false, true, -32768, ""},
      {"65535", false, true, -1, ""},
      {"65536", false, true, 0, ""},
      {"65537", false, true, 1, ""},
      {"70000", false, true, 4464, ""},
      {"-65537", false, true, -1, ""},
      {"99999999999999999999999999", false, true, -1, ""},
      {"0x123456789", false, true, 0x6789, ""},
      {"0200000", false, true, 0, ""},
      // Text mode drops carriage returns, even inside a number, and ends
      // the content at Ctrl+Z; the console keeps both as they are.
      {"1\r2", true, true, 12, ""},
      {"1\r2", false, true, 1, "\r2"},
      {"0\rx\r1", true, true, 1, ""},
      {"7\x1a"
       "8",
       true, true, 7, ""},
      {"\x1a"
       "8",
       true, false, 99, ""},
      {"\x1a"
       "8",
       false, false, 99,
       "\x1a"
       "8"},
  };
  for (const intcase &c : cases) {
    std::istringstream in(c.input);
    short v = 99;
    EXPECT_EQ(readint(in, c.text, v), c.ok) << c.input;
    EXPECT_EQ(v, c.value) << c.input;
    EXPECT_EQ(in.fail(), !c.ok) << c.input;
    // A failure where the input ended says so, so that the console can
    // stop there without reading again.
    EXPECT_EQ(in.eof(), !c.ok && *c.left == '\0') << c.input;
    EXPECT_EQ(rest(in, c.text), c.left) << c.input;
  }
}

TEST(ReadInt, FailedStreamConsumesNothing) {
  std::istringstream in("x 5");
  short v = 3;
  EXPECT_FALSE(readint(in, true, v));
  EXPECT_FALSE(readint(in, true, v));
  EXPECT_EQ(v, 3);
  EXPECT_EQ(rest(in, true), "x 5");
}

TEST(ReadInt, ReadsASequence) {
  std::istringstream in("1 -2\n010\t0x1F 08");
  short want[] = {1, -2, 8, 31, 0, 8};
  for (short w : want) {
    short v = 99;
    ASSERT_TRUE(readint(in, true, v));
    EXPECT_EQ(v, w);
  }
  short v = 99;
  EXPECT_FALSE(readint(in, true, v));
}

struct cutcase {
  std::string word;
  int keep;
};

TEST(CutName, KeepsShortNamesAndNeverSplitsUtf8) {
  const cutcase cases[] = {
      {"", 0},
      {"Ashvale", 7},
      {std::string(19, 'a'), 19},
      {std::string(20, 'a'), 19},
      {std::string(18, 'a') + "\xc3\xa9", 18},           // é across the cut
      {std::string(17, 'a') + "\xc3\xa9" + "b", 19},     // é ends at the cut
      {std::string(17, 'a') + "\xe2\x82\xac", 17},       // € across the cut
      {std::string(16, 'a') + "\xe2\x82\xac" + "b", 19}, // € ends at the cut
      {std::string(16, 'a') + "\xf0\x9f\x98\x80", 16},   // 4-byte character
      {std::string(19, 'a') + "\xc3\xa9", 19},           // cut before é
      {std::string(20, '\x80'), 19},           // not UTF-8: plain byte cut
      {std::string(18, 'a') + "\xe9\x80", 18}, // a lead byte at 18 is split
      {std::string(19, 'a') + "\x80", 19},     // a stray continuation byte
  };
  for (const cutcase &c : cases) {
    int n = c.word.size() > 20 ? 20 : static_cast<int>(c.word.size());
    EXPECT_EQ(cutname(c.word.data(), n), c.keep) << c.word;
  }
}

struct wordcase {
  const char *input;
  bool ok;
  const char *name;
  const char *left;
};

TEST(ReadWord, ReadsOneWordCut) {
  const wordcase cases[] = {
      {"Otters Owls", true, "Otters", " Owls"},
      {"\n\t Owls", true, "Owls", ""},
      {"Two\r\nWords", true, "Two", "\nWords"},
      {"C\rR", true, "CR", ""},
      {"Last\x1aMore", true, "Last", ""},
      {"ThisNameIsMuchLongerThanTheRecord next", true, "ThisNameIsMuchLonge",
       " next"},
      {"", false, "", ""},
      {" \r\n ", false, "", ""},
      {"\x1a"
       "Hidden",
       false, "", ""},
  };
  for (const wordcase &c : cases) {
    std::istringstream in(c.input);
    char name[namemax + 1] = "old";
    EXPECT_EQ(readword(in, true, name), c.ok) << c.input;
    EXPECT_STREQ(name, c.name) << c.input;
    EXPECT_EQ(rest(in, true), c.left) << c.input;
  }
}

TEST(ReadWord, FailedStreamEmptiesEveryLaterName) {
  std::istringstream in("");
  char a[namemax + 1] = "old", b[namemax + 1] = "old";
  EXPECT_FALSE(readword(in, true, a));
  in.str("Owls"); // input appears, but the stream stays failed
  EXPECT_FALSE(readword(in, true, b));
  EXPECT_STREQ(a, "");
  EXPECT_STREQ(b, "");
}

} // namespace
