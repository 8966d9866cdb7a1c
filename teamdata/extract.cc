// Integer and word extraction: one set of rules for the console and files.
#include "extract.h"

#include <cstring>

#include "teamword.h"

bool iswhite(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' ||
         c == '\f';
}

int peekc(std::streambuf *b, bool text) {
  for (;;) {
    int c = b->sgetc();
    if (c == EOF || !text) return c;
    if (c == 26) return EOF; // left unread, so every later peek ends too
    if (c != '\r') return c;
    b->sbumpc();
  }
}

int skipblank(std::streambuf *b, bool text) {
  int c;
  while ((c = peekc(b, text)) != EOF && iswhite(c)) b->sbumpc();
  return c;
}

// Value of c as a digit in base, or -1.
static int digit(int c, int base) {
  int d = -1;
  if (c >= '0' && c <= '9')
    d = c - '0';
  else if (c >= 'a' && c <= 'f')
    d = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F')
    d = c - 'A' + 10;
  return d < base ? d : -1;
}

// Accumulates the digits of base from b; the value wraps modulo 65536,
// which is all that is ever stored, so no length of digits can overflow.
static unsigned digits(std::streambuf *b, bool text, unsigned base,
                       unsigned v) {
  int d;
  while ((d = digit(peekc(b, text), static_cast<int>(base))) >= 0) {
    v = (v * base + static_cast<unsigned>(d)) & 0xffff;
    b->sbumpc();
  }
  return v;
}

// Fails the extraction at character c; when c is the end of the input the
// stream is marked as at its end too, so that a caller can tell the end
// from bad input without reading again.
static bool fail(std::istream &in, int c) {
  in.setstate(c == EOF ? std::ios::failbit | std::ios::eofbit
                       : std::ios::failbit);
  return false;
}

bool readint(std::istream &in, bool text, short &value) {
  if (in.fail()) return false;
  std::streambuf *b = in.rdbuf();
  int c = skipblank(b, text);
  if (c == EOF) return fail(in, c);
  bool neg = c == '-';
  if (c == '-' || c == '+') {
    b->sbumpc();
    c = peekc(b, text);
  }
  if (digit(c, 10) < 0) return fail(in, c);
  unsigned v = 0;
  if (c == '0') {
    b->sbumpc();
    c = peekc(b, text);
    if (c == 'x' || c == 'X') {
      b->sbumpc();
      c = peekc(b, text);
      if (digit(c, 16) < 0) return fail(in, c);
      v = digits(b, text, 16, 0);
    } else if (digit(c, 8) >= 0) {
      v = digits(b, text, 8, 0);
    }
  } else {
    v = digits(b, text, 10, 0);
  }
  if (neg) v = (0x10000 - v) & 0xffff;
  value = static_cast<short>(v >= 0x8000 ? static_cast<int>(v) - 0x10000
                                         : static_cast<int>(v));
  return true;
}

int cutname(const char *word, int n) {
  return static_cast<int>(keptbytes(word, static_cast<std::size_t>(n)));
}

bool readword(std::istream &in, bool text, char (&name)[namemax + 1]) {
  name[0] = '\0';
  if (in.fail()) return false;
  std::streambuf *b = in.rdbuf();
  int c = skipblank(b, text);
  if (c == EOF) return fail(in, c);
  char word[namemax + 1];
  int n = 0;
  while ((c = peekc(b, text)) != EOF && !iswhite(c)) {
    if (n <= namemax) word[n++] = static_cast<char>(c);
    b->sbumpc();
  }
  n = cutname(word, n);
  std::memcpy(name, word, static_cast<size_t>(n));
  name[n] = '\0';
  return true;
}
