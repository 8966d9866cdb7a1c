// Ending the data at a source's first end or read error.
#include "guardbuf.h"

#include <cerrno>
#include <exception>
#include <ios>
#include <system_error>

guardbuf::guardbuf(std::streambuf *source) : src(source) {
  if (!src) ended = true;
}

guardbuf::~guardbuf() {
  // The bytes taken from src but not yet by the reader go back, last
  // first, so src is left where the reader stopped. They all came from
  // src's buffer as it is now, which can take them back.
  try {
    for (char *p = egptr(); p > gptr();)
      if (traits_type::eq_int_type(src->sputbackc(*--p), traits_type::eof()))
        break;
  } catch (...) {
    // A source that cannot take them back has lost them; nothing more.
  }
}

guardbuf::int_type guardbuf::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (ended) return traits_type::eof();
  int_type c;
  try {
    c = src->sgetc();
  } catch (const std::ios_base::failure &e) {
    // The file buffers throw on a failed read(2) with its errno as the
    // code; a failure that names no system error is reported as EIO.
    const std::error_code &code = e.code();
    bool system = code.category() == std::system_category() ||
                  code.category() == std::generic_category();
    error = system && code.value() > 0 ? code.value() : EIO;
    ended = true;
    return traits_type::eof();
  } catch (const std::exception &) {
    error = EIO;
    ended = true;
    return traits_type::eof();
  }
  if (traits_type::eq_int_type(c, traits_type::eof())) {
    ended = true;
    return c;
  }
  // src has a byte, so what in_avail counts now lies in its buffer, and
  // taking it asks the file or terminal for nothing more.
  std::streamsize have = src->in_avail();
  std::streamsize n = have < 1 ? 1
                      : have > static_cast<std::streamsize>(sizeof taken)
                          ? static_cast<std::streamsize>(sizeof taken)
                          : have;
  n = src->sgetn(taken, n);
  if (n < 1) { // cannot happen after sgetc gave a byte; end as if it had
    ended = true;
    return traits_type::eof();
  }
  setg(taken, taken, taken + n);
  return traits_type::to_int_type(taken[0]);
}
