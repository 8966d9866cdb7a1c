// Counting lines and columns of what the readers consume.
#include "posbuf.h"

posbuf::posbuf(std::streambuf *source) : src(source) {
  setg(buf, buf, buf);
  counted = buf;
}

void posbuf::catchup() {
  for (const char *p = counted; p < gptr(); p++) {
    if (recording && *p != '\r' && firstplaces.size() < placesheld)
      firstplaces.push_back(at);
    if (*p == '\n') {
      at.line++;
      at.column = 1;
    } else {
      at.column++;
    }
    at.offset++;
    if (recording) {
      kept++;
      if (*p == '\r') returns++;
      keep(copy, *p);
      keep(tail, *p);
    }
  }
  counted = gptr();
}

// A run of one byte is kept up to `run` long and counted past it: a value
// of any length keeps its sign, base and digits that matter in the copy.
void posbuf::keep(std::string &to, char c) {
  const std::size_t run = 64;
  if (to.size() >= cap) return;
  if (to.size() >= run && to.back() == c &&
      to.find_last_not_of(c) + run < to.size())
    return;
  to += c;
}

place posbuf::where() {
  catchup();
  return at;
}

void posbuf::record(std::size_t most) {
  catchup();
  recording = true;
  cap = most;
  kept = 0;
  returns = 0;
  copy.clear();
  tail.clear();
  firstplaces.clear();
}

place posbuf::placeofbyte(std::size_t j) {
  catchup();
  return j < firstplaces.size() ? firstplaces[j] : at;
}

void posbuf::mark() {
  catchup();
  tail.clear();
}

std::size_t posbuf::copied() {
  catchup();
  return copy.size();
}

std::string posbuf::sincemark() {
  catchup();
  return tail;
}

std::string posbuf::stop() {
  catchup();
  recording = false;
  return copy;
}

// A byte that ends a word for teampick's reading of a data file: blanks
// and the carriage returns it drops.
static bool separator(char c) {
  const unsigned long long blanks = 1ull << ' ' | 1ull << '\t' | 1ull << '\n' |
                                    1ull << '\r' | 1ull << '\v' | 1ull << '\f';
  auto u = static_cast<unsigned char>(c);
  return u <= ' ' && (blanks >> u & 1);
}

long long posbuf::plainvalues(short *value, place *first, long long most) {
  if (recording) return 0;
  catchup();
  // Most of a schedule is values of a digit or two between single blanks:
  // they are read here from the buffer, instead of byte by byte through
  // the stream and a copy of each word. Offsets count from the buffer's
  // start and columns from the line's; only line feeds are counted.
  const char *const start = gptr(), *const end = egptr();
  const char *p = start, *linestart = start;
  long long line = at.line, column = at.column;
  long long n = 0;
  while (n < most) {
    while (p < end && separator(*p)) {
      if (*p == '\n') {
        line++;
        linestart = p + 1;
        column = 1;
      }
      p++;
    }
    // A lone digit before a blank or a line feed, the most common word.
    if (end - p >= 2 && static_cast<unsigned char>(*p - '0') < 10 &&
        (p[1] == ' ' || p[1] == '\n' || p[1] == '\t')) {
      value[n] = static_cast<short>(*p - '0');
      first[n] = {line, column + (p - linestart), at.offset + (p - start)};
      n++;
      p++;
      continue;
    }
    bool neg = p < end && *p == '-';
    const char *digits = p + (p < end && (*p == '-' || *p == '+'));
    const char *q = digits;
    while (q < end && static_cast<unsigned char>(*q - '0') < 10) q++;
    std::ptrdiff_t width = q - digits;
    if (width < 1 || width > 4 || (width > 1 && *digits == '0')) break;
    // A carriage return inside a word is dropped, so what follows it may
    // still be part of the value.
    if (q == end || !separator(*q)) break;
    if (*q == '\r') {
      const char *r = q;
      while (r < end && *r == '\r') r++;
      if (r == end || !separator(*r)) break;
    }
    int v = 0;
    for (const char *d = digits; d < q; d++) v = v * 10 + (*d - '0');
    value[n] = static_cast<short>(neg ? -v : v);
    first[n] = {line, column + (p - linestart), at.offset + (p - start)};
    n++;
    p = q;
  }
  at = {line, column + (p - linestart), at.offset + (p - start)};
  gbump(static_cast<int>(p - start));
  counted = p;
  return n;
}

posbuf::int_type posbuf::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  catchup();
  std::streamsize n = src ? src->sgetn(buf, sizeof buf) : 0;
  if (n <= 0) return traits_type::eof();
  setg(buf, buf, buf + n);
  counted = buf;
  return traits_type::to_int_type(*gptr());
}
