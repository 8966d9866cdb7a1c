// Counting lines and columns of what the readers consume.
#include "posbuf.h"

posbuf::posbuf(std::streambuf *source) : src(source) {
  setg(buf, buf, buf);
  counted = buf;
}

void posbuf::catchup() {
  for (const char *p = counted; p < gptr(); p++) {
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
      if (copy.size() < cap) copy += *p;
    }
  }
  counted = gptr();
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
