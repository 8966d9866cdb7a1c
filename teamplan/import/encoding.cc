// Checking UTF-8 and converting Windows-1252, Latin-1 and UTF-16 to it,
// with the place of the first byte that does not belong.
#include "csv.h"

#include <climits>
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
  else if (k == "utf16le" || k == "utf16")
    encoding = textencoding::utf16le;
  else if (k == "utf16be")
    encoding = textencoding::utf16be;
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
  if (u < 0x10000) {
    p[0] = static_cast<char>(0xE0 | (u >> 12));
    p[1] = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    p[2] = static_cast<char>(0x80 | (u & 0x3F));
    return 3;
  }
  p[0] = static_cast<char>(0xF0 | (u >> 18));
  p[1] = static_cast<char>(0x80 | ((u >> 12) & 0x3F));
  p[2] = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
  p[3] = static_cast<char>(0x80 | (u & 0x3F));
  return 4;
}

void textbuf::refuse(unsigned byte) {
  bad = true;
  badbyte = byte;
  badline = line;
  badcolumn = column;
}

bool textbuf::takemark() {
  started = true;
  int c = src->sgetc();
  if (c != 0xFF && c != 0xFE) return true;
  bool wide = encoding != textencoding::utf8;
  src->sbumpc();
  int next = src->sgetc();
  if (next == (c == 0xFF ? 0xFE : 0xFF)) {
    src->sbumpc();
    encoding = c == 0xFF ? textencoding::utf16le : textencoding::utf16be;
    return true;
  }
  if (wide) {
    // Half of a UTF-16 unit already taken: put it back in front.
    pending = c;
    return true;
  }
  refuse(static_cast<unsigned>(c)); // a lone FF or FE is no UTF-8
  return false;
}

bool textbuf::takeutf16(std::size_t &n, unsigned &u) {
  bool little = encoding == textencoding::utf16le;
  // One 16-bit unit; -1 at the end, -2 at a lone last byte.
  auto unit = [&]() -> long {
    int a = pending >= 0 ? pending : src->sbumpc();
    pending = -1;
    if (a == EOF) return -1;
    int b = src->sbumpc();
    if (b == EOF) {
      refuse(static_cast<unsigned>(a));
      return -2;
    }
    unsigned lo = static_cast<unsigned>(little ? a : b);
    unsigned hi = static_cast<unsigned>(little ? b : a);
    return static_cast<long>(hi << 8 | lo);
  };
  long first = unit();
  if (first < 0) return false;
  u = static_cast<unsigned>(first);
  unsigned lead = static_cast<unsigned>(little ? u & 0xFF : u >> 8);
  if (u >= 0xDC00 && u <= 0xDFFF) {
    refuse(lead); // a second half with no first
    return false;
  }
  if (u >= 0xD800 && u <= 0xDBFF) {
    long second = unit();
    if (second == -2) return false;
    if (second < 0xDC00 || second > 0xDFFF) {
      refuse(lead);
      return false;
    }
    u = 0x10000 + ((u - 0xD800) << 10) +
        (static_cast<unsigned>(second) - 0xDC00);
  }
  n += utf8(u, block + n);
  return true;
}

bool textbuf::takecodepage(std::size_t &n, unsigned b) {
  unsigned u = b;
  if (encoding == textencoding::cp1252 && b >= 0x80 && b < 0xA0)
    u = cp1252high[b - 0x80];
  if (u == 0) {
    refuse(b);
    return false;
  }
  n += utf8(u, block + n);
  return true;
}

bool textbuf::takeutf8(std::size_t &n, unsigned b) {
  std::size_t start = n;
  if (bytes < 4096) zeros[bytes % 2] += b == 0;
  bytes++;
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
    refuse(b);
    return false;
  }
  return true;
}

void textbuf::advance(std::size_t start, std::size_t n, unsigned b) {
  // The place of the next character, counted as the CSV reader counts.
  bool mark = n - start == 3 && block[start] == '\xEF' &&
              block[start + 1] == '\xBB' && block[start + 2] == '\xBF';
  if (b == '\n' && aftercr) {
  } else if (b == '\n' || b == '\r') {
    // The CSV reader stops before this count could overflow.
    if (line < INT_MAX) line++;
    column = 1;
  } else if (!(mark && column == 1)) {
    column++;
  }
  aftercr = b == '\r';
}

bool textbuf::takechar(std::size_t &n) {
  bool wide =
      encoding == textencoding::utf16le || encoding == textencoding::utf16be;
  if (!started && (wide || encoding == textencoding::utf8) && !takemark())
    return false;
  wide = encoding == textencoding::utf16le || encoding == textencoding::utf16be;
  std::size_t start = n;
  unsigned b = 0;
  int c = wide ? 0 : src->sbumpc();
  if (c == EOF) return false;
  if (!wide) b = static_cast<unsigned>(c);
  bool taken = wide                             ? takeutf16(n, b)
               : encoding != textencoding::utf8 ? takecodepage(n, b)
                                                : takeutf8(n, b);
  if (!taken) return false;
  advance(start, n, b);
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

std::string utf16look(const textbuf &t) {
  unsigned long counted = t.bytes < 4096 ? t.bytes : 4096;
  // ASCII text in UTF-16 has a zero in every other byte.
  for (int at = 0; at < 2; at++)
    if (counted >= 4 && t.zeros[at] * 3 >= counted && t.zeros[1 - at] == 0)
      return at == 1 ? "utf-16le" : "utf-16be";
  return "";
}

std::string encodingmessage(const textbuf &t, textencoding encoding) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", t.badbyte & 0xFF);
  std::string b = std::string("byte ") + hex;
  if (t.readas() == textencoding::utf16le ||
      t.readas() == textencoding::utf16be)
    return b + " ends the file in the middle of a UTF-16 character, or " +
           "begins half a character";
  std::string wide = utf16look(t);
  if (encoding == textencoding::utf8 && !wide.empty())
    return b + " is not UTF-8; with a zero byte beside each letter the " +
           "file looks like UTF-16 without a byte-order mark: pass " +
           "--encoding " + wide;
  if (encoding == textencoding::cp1252)
    return b + " is not a Windows-1252 character; if the file is Latin-1, " +
           "pass --encoding latin1";
  return b + " is not UTF-8; if the file is Windows-1252 or Latin-1, as " +
         "many spreadsheets save, pass --encoding cp1252 (or latin1)";
}
