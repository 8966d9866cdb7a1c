// Fuzz target: integer and word extraction on arbitrary bytes, compared
// step by step with a slow reference of the same rules.
//
// Byte 0 picks the mode (bit 0: text mode as for the data files, else
// console mode) and the order of reads (bits 1-7, repeating: set = an
// integer, clear = a word); the rest is the stream.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <istream>
#include <string>
#include <vector>

#include "membuf.h"
#include "teamdata/extract.h"

static bool white(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' ||
         c == '\f';
}

// What a text-mode reader sees: carriage returns gone, Ctrl+Z ends it.
static std::string textview(const std::string &raw) {
  std::string s;
  for (char c : raw) {
    if (c == 26) break;
    if (c != '\r') s += c;
  }
  return s;
}

static int digitof(unsigned char c, int base) {
  int d = c >= '0' && c <= '9'   ? c - '0'
          : c >= 'a' && c <= 'z' ? c - 'a' + 10
          : c >= 'A' && c <= 'Z' ? c - 'A' + 10
                                 : 99;
  return d < base ? d : -1;
}

// The integer rule read off a plain string from p: ok, the 16-bit value
// and where reading stopped. The value is summed from the last digit up,
// unlike the real reader, so the two do not share a mistake.
struct refint {
  bool ok;
  short value;
  size_t end;
};

static refint refreadint(const std::string &s, size_t p) {
  size_t n = s.size();
  auto at = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  while (p < n && white(at(p))) p++;
  if (p == n) return {false, 0, p};
  bool neg = false;
  if (at(p) == '+' || at(p) == '-') neg = at(p++) == '-';
  if (p == n || digitof(at(p), 10) < 0) return {false, 0, p};
  int base = 10;
  if (at(p) == '0') {
    if (p + 1 < n && (at(p + 1) == 'x' || at(p + 1) == 'X')) {
      p += 2;
      if (p == n || digitof(at(p), 16) < 0) return {false, 0, p};
      base = 16;
    } else if (p + 1 < n && digitof(at(p + 1), 8) >= 0) {
      p += 1;
      base = 8;
    } else {
      return {true, 0, p + 1};
    }
  }
  size_t start = p;
  while (p < n && digitof(at(p), base) >= 0) p++;
  uint32_t v = 0, weight = 1;
  for (size_t i = p; i > start; i--) {
    v = (v + static_cast<uint32_t>(digitof(at(i - 1), base)) * weight) % 65536;
    weight = (weight * static_cast<uint32_t>(base)) % 65536;
  }
  if (neg) v = (65536 - v) % 65536;
  int sv = v >= 32768 ? static_cast<int>(v) - 65536 : static_cast<int>(v);
  return {true, static_cast<short>(sv), p};
}

// Length of the UTF-8 character whose lead byte is c, or 0 for a byte
// that cannot start one.
static size_t utf8len(unsigned char c) {
  if (c < 0x80) return 1;
  if (c >= 0xc2 && c <= 0xdf) return 2;
  if (c >= 0xe0 && c <= 0xef) return 3;
  if (c >= 0xf0 && c <= 0xf4) return 4;
  return 0;
}

// True when name holds the first n bytes of w and a NUL after them.
static bool holds(const char (&name)[namemax + 1], const std::string &w,
                  size_t n) {
  return w.compare(0, n, name, n) == 0 && name[n] == '\0';
}

// Checks the name stored for word w (which may hold NUL bytes): the whole
// word when it fits; for a longer word whose start is well-formed UTF-8
// the longest prefix of at most namemax bytes that ends between
// characters; for any other word a prefix of namemax - 3 to namemax bytes.
static void checkname(const char (&name)[namemax + 1], const std::string &w) {
  const size_t max = static_cast<size_t>(namemax);
  if (w.size() <= max) {
    check(holds(name, w, w.size()));
    return;
  }
  size_t i = 0, cut = 0;
  while (i <= max) {
    size_t l = utf8len(static_cast<unsigned char>(w[i]));
    bool wellformed = l > 0 && i + l <= w.size();
    for (size_t k = 1; wellformed && k < l; k++)
      wellformed = (static_cast<unsigned char>(w[i + k]) & 0xc0) == 0x80;
    if (!wellformed) {
      check(holds(name, w, max) || holds(name, w, max - 1) ||
            holds(name, w, max - 2) || holds(name, w, max - 3));
      return;
    }
    if (i + l <= max) cut = i + l;
    i += l;
  }
  check(holds(name, w, cut));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  bool text = data[0] & 1;
  unsigned order = data[0] >> 1;
  const char *begin = reinterpret_cast<const char *>(data) + 1;
  const char *end = reinterpret_cast<const char *>(data) + size;
  std::string raw(begin, end);
  std::string s = text ? textview(raw) : raw;
  // seen[i]: how much of s lies before raw byte i, up to the Ctrl+Z (or
  // the end) where a text-mode reader stops for good.
  size_t stop = text ? std::min(raw.find('\x1a'), raw.size()) : raw.size();
  std::vector<size_t> seen(stop + 1, 0);
  for (size_t i = 0; i < stop; i++)
    seen[i + 1] = seen[i] + (text && raw[i] == '\r' ? 0 : 1);
  membuf buf(begin, end);
  std::istream in(&buf);
  size_t q = 0; // the reference's place in s
  for (unsigned op = 0;; op++) {
    size_t before = buf.pos();
    bool ok;
    if (order & (1u << (op % 7))) {
      short v = 12345;
      ok = readint(in, text, v);
      refint r = refreadint(s, q);
      check(ok == r.ok);
      check(v == (ok ? r.value : 12345));
      q = r.end;
    } else {
      char name[namemax + 1];
      std::memset(name, 'Z', sizeof name);
      ok = readword(in, text, name);
      size_t p = q;
      while (p < s.size() && white(static_cast<unsigned char>(s[p]))) p++;
      size_t e = p;
      while (e < s.size() && !white(static_cast<unsigned char>(s[e]))) e++;
      check(ok == (p < s.size()));
      if (ok)
        checkname(name, s.substr(p, e - p));
      else
        check(name[0] == '\0');
      q = e;
    }
    check(in.fail() == !ok);
    // Both readers stand at the same place: what is left reads the same.
    check(buf.pos() <= stop && seen[buf.pos()] == q);
    if (q == s.size() && !ok) break;
    if (!ok) {
      // As the console does after a failed read: go on with the input.
      in.clear();
      if (buf.pos() == before) {
        check(static_cast<unsigned char>(raw[before]) ==
              static_cast<unsigned char>(s[q]));
        buf.sbumpc();
        q++;
      }
    }
  }
  return 0;
}
