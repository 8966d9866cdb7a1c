// Checking UTF-8 and converting Windows-1252 and Latin-1 to it, with the
// place of the first byte that does not belong.
#include "encoding.h"

#include <cstdio>

bool encodingnamed(const std::string &name, textencoding &encoding) {
  std::string k;
  for (char c : name)
    if (c != '-' && c != '_')
      k += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (k == "utf8")
    encoding = textencoding::utf8;
  else if (k == "cp1252" || k == "windows1252")
    encoding = textencoding::cp1252;
  else if (k == "latin1" || k == "iso88591")
    encoding = textencoding::latin1;
  else
    return false;
  return true;
}

// Windows-1252's characters for the bytes 0x80 to 0x9F; 0 where it has
// none (0x81, 0x8D, 0x8F, 0x90, 0x9D).
static const unsigned cp1252high[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

textbuf::textbuf(std::streambuf *source, textencoding enc)
    : src(source), encoding(enc) {}

// Appends code point u to p as UTF-8; returns the bytes written.
static std::size_t utf8(unsigned u, char *p) {
  if (u < 0x80) {
    p[0] = static_cast<char>(u);
    return 1;
  }
  if (u < 0x800) {
    p[0] = static_cast<char>(0xC0 | (u >> 6));
    p[1] = static_cast<char>(0x80 | (u & 0x3F));
    return 2;
  }
  p[0] = static_cast<char>(0xE0 | (u >> 12));
  p[1] = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
  p[2] = static_cast<char>(0x80 | (u & 0x3F));
  return 3;
}

bool textbuf::takechar(std::size_t &n) {
  int c = src->sbumpc();
  if (c == EOF) return false;
  unsigned b = static_cast<unsigned>(c);
  std::size_t start = n;
  if (encoding != textencoding::utf8) {
    unsigned u = b;
    if (encoding == textencoding::cp1252 && b >= 0x80 && b < 0xA0)
      u = cp1252high[b - 0x80];
    if (u == 0) {
      bad = true;
      badbyte = b;
      badline = line;
      badcolumn = column;
      return false;
    }
    n += utf8(u, block + n);
  } else {
    // The length of the sequence b starts and the range of its second
    // byte, which rules out overlong forms, surrogates and code points
    // past U+10FFFF.
    std::size_t length = 1;
    unsigned low = 0x80, high = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
      length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
      length = 3;
      if (b == 0xE0) low = 0xA0;
      if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      length = 4;
      if (b == 0xF0) low = 0x90;
      if (b == 0xF4) high = 0x8F;
    } else if (b >= 0x80) {
      length = 0;
    }
    bool fits = length > 0;
    block[n++] = static_cast<char>(b);
    for (std::size_t k = 1; fits && k < length; k++) {
      int next = src->sgetc();
      unsigned x = static_cast<unsigned>(next);
      fits = next != EOF && x >= low && x <= high;
      if (fits) block[n++] = static_cast<char>(src->sbumpc());
      low = 0x80;
      high = 0xBF;
    }
    if (!fits) {
      n = start;
      bad = true;
      badbyte = b;
      badline = line;
      badcolumn = column;
      return false;
    }
  }
  // The place of the next character, counted as the CSV reader counts.
  bool mark = n - start == 3 && block[start] == '\xEF' &&
              block[start + 1] == '\xBB' && block[start + 2] == '\xBF';
  if (b == '\n' && aftercr) {
  } else if (b == '\n' || b == '\r') {
    line++;
    column = 1;
  } else if (!(mark && column == 1)) {
    column++;
  }
  aftercr = b == '\r';
  return true;
}

textbuf::int_type textbuf::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (bad) return traits_type::eof();
  std::size_t n = 0;
  // Room for one more character of at most 4 bytes.
  while (n + 4 <= sizeof block && takechar(n)) {
  }
  if (n == 0) return traits_type::eof();
  setg(block, block, block + n);
  return traits_type::to_int_type(*gptr());
}

std::string encodingmessage(const textbuf &t, textencoding encoding) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", t.badbyte & 0xFF);
  std::string b = std::string("byte ") + hex;
  if (encoding == textencoding::cp1252)
    return b + " is not a Windows-1252 character; if the file is Latin-1, " +
           "pass --encoding latin1";
  return b + " is not UTF-8; if the file is Windows-1252 or Latin-1, as " +
         "many spreadsheets save, pass --encoding cp1252 (or latin1)";
}
