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

posbuf::int_type posbuf::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  catchup();
  std::streamsize n = src ? src->sgetn(buf, sizeof buf) : 0;
  if (n <= 0) return traits_type::eof();
  setg(buf, buf, buf + n);
  counted = buf;
  return traits_type::to_int_type(*gptr());
}
