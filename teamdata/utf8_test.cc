// UTF-8 boundaries: character lengths, and cuts that never split one.
#include "utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8, LengthOfTheCharacterAtEachByte) {
  struct {
    std::string text;
    std::size_t at, length;
  } cases[] = {
      {"a", 0, 0},                // ASCII is no multi-byte character
      {"\xc3\xa9", 0, 2},         // é
      {"\xc3\xa9", 1, 0},         // its continuation byte alone
      {"\xe2\x82\xac", 0, 3},     // €
      {"\xf0\x9f\x8f\x80", 0, 4}, // a basketball
      {"\xe2\x82", 0, 0},         // cut short by the end of the text
      {"\xe2\x82x", 0, 0},        // cut short by a plain byte
      {"\xc0\xaf", 0, 0},         // an overlong lead
      {"\xc1\xbf", 0, 0},         // another
      {"\xf5\x80\x80\x80", 0, 0}, // past U+10FFFF
      {"\xff", 0, 0},             // never in UTF-8
      {"x\xc3\xa9y", 1, 2},       // inside a text
  };
  for (const auto &c : cases)
    EXPECT_EQ(utf8length(c.text.data(), c.text.size(), c.at), c.length)
        << testing::PrintToString(c.text) << " at " << c.at;
}

TEST(Utf8, CutsBeforeACharacterThatWouldBeSplit) {
  struct {
    std::string text;
    std::size_t cut, want;
  } cases[] = {
      {"abcd", 2, 2},              // between ASCII bytes
      {"a\xc3\xa9", 2, 1},         // inside é: before it
      {"a\xc3\xa9z", 3, 3},        // after é
      {"ab\xe2\x82\xac", 3, 2},    // one byte into €
      {"ab\xe2\x82\xac", 4, 2},    // two bytes into €
      {"a\xf0\x9f\x8f\x80", 4, 1}, // three bytes into a 4-byte one
      {"\xc3\xa9", 1, 0},          // at the very start
      {"ab\x80\x80", 3, 3},        // stray continuation bytes
      {"a\x80\x80\x80\x80", 4, 4}, // more than three: no lead found
      {"a\xc3\xa9\x80", 3, 3},     // é, then a stray byte
  };
  for (const auto &c : cases)
    EXPECT_EQ(utf8cut(c.text.data(), c.cut), c.want)
        << testing::PrintToString(c.text) << " cut at " << c.cut;
}

TEST(Utf8, Continuation) {
  EXPECT_TRUE(iscontinuation(0x80));
  EXPECT_TRUE(iscontinuation(0xbf));
  EXPECT_FALSE(iscontinuation(0x7f));
  EXPECT_FALSE(iscontinuation(0xc0));
  EXPECT_FALSE(iscontinuation(-1)); // EOF
}

} // namespace
