// The quick reading of plainly written values against the general reading
// of every word: odd words at every place around the buffer's edge give
// the same league and the same findings both ways.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "league.h"

namespace {

// A league of n teams as readleague sizes it, not yet read.
league sized(int n) {
  league lg;
  lg.n = n;
  std::size_t cells = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  lg.value.assign(cells, 0);
  lg.where.assign(cells, place());
  lg.numbersfile = "numbers.dat";
  lg.teamsfile = "teams.dat";
  return lg;
}

// Everything the reading of text as numbers.dat gives, one item a line.
std::string reading(const std::string &text, int n, bool quick) {
  league lg = sized(n);
  std::vector<finding> found;
  std::stringbuf src(text);
  readnumbersfrom(&src, lg, found, quick);
  std::ostringstream s;
  s << "read " << lg.nread << "\n";
  for (long long k = 0; k < lg.nread; k++) {
    const place &at = lg.where[static_cast<std::size_t>(k)];
    s << lg.value[static_cast<std::size_t>(k)] << " at " << at.line << ":"
      << at.column << "+" << at.offset << "\n";
  }
  for (long long k = lg.nread; k < n * n; k++)
    if (lg.value[static_cast<std::size_t>(k)] != 0) s << "unread " << k << "\n";
  for (const finding &f : found)
    s << f.file << " " << f.placed << " " << f.at.line << ":" << f.at.column
      << "+" << f.at.offset << " " << f.fact << " " << f.text << "\n";
  return s.str();
}

// Words that read differently from how they look, or that a quick reader
// could mistake for a plain value: signs, leading zeros, bases, values past
// 16 bits, carriage returns inside and after words, every separator, a
// Ctrl+Z, a byte-order mark, bytes no number has, and the end of the data
// straight after a value.
const std::string oddwords[] = {
    "1 2 3 4 5 6 7 8 9 10 11 12",
    "0 00 08 010 0x1F 0X 09 007 0 0",
    "-0 -5 +7 - + -x +-1 --2 -08 +0x1",
    "9999 10000 32767 32768 65535 65536 99999 123456789 -32768 -99999",
    "1\r\n2\r\n3\r\n4\r\n",
    "12\r3 4\r\r5 6\r\r\n7 \r8\r",
    "1\t2\v3\f4\n\n5  6\r \r7",
    "1\x1a 2 3",
    "1 \x1a 2",
    "1 2\x1a",
    "\x1a",
    "\xef\xbb\xbf"
    "1 2 3",
    "1a 2b 3",
    "1,2 3.5 4",
    "5",
    "5\r",
    "-",
    "",
    std::string("1\0 2 3", 6),
    "\xef\xbc\x91 2",
    "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n",
    "0x 0x8 08 8",
    "4444 55555 666666",
    "+ 1",
};

// Bytes put before the odd words so that they start at every place around
// the end of the first buffer: blanks, line feeds, and plain values (that
// the quick reading takes) in LF and CR LF lines.
const char *const fillers[] = {" ", "\n", "1 ", "7\r\n", "0\t"};

TEST(PlainValues, ReadAsTheGeneralReadingReadsThem) {
  for (const std::string &odd : oddwords)
    for (int n : {3, 30, 50}) {
      std::string text = odd;
      EXPECT_EQ(reading(text, n, true), reading(text, n, false))
          << "[" << text << "] " << n;
      for (const char *filler : fillers)
        for (std::size_t start = 4096 - 12; start <= 4096 + 2; start++) {
          std::string pad;
          while (pad.size() < start) pad += filler;
          pad.resize(start);
          std::string padded = pad + odd;
          ASSERT_EQ(reading(padded, n, true), reading(padded, n, false))
              << "[" << text << "] after " << start << " bytes of [" << filler
              << "], " << n << " teams";
        }
    }
}

// A whole large league of plain values, in LF and CR LF lines: every value
// and place as the general reading gives them.
TEST(PlainValues, ALargeLeagueReadsTheSameEitherWay) {
  for (const char *end : {"\n", "\r\n"}) {
    std::string text;
    for (int a = 0; a < 200; a++) {
      for (int b = 0; b < 200; b++)
        text +=
            std::to_string((a * 7 + b * 13) % 23 - 3) + (b < 199 ? " " : "");
      text += end;
    }
    std::string quick = reading(text, 200, true);
    EXPECT_EQ(quick, reading(text, 200, false));
    EXPECT_EQ(quick.compare(0, 11, "read 40000\n"), 0);
  }
}

} // namespace
