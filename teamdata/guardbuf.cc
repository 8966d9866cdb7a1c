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
  // The byte taken from src but not yet by the reader goes back, so src
  // is left where the reader stopped.
  try {
    if (gptr() < egptr()) src->sputbackc(held);
  } catch (...) {
    // A source that cannot take the byte back has lost it; nothing more.
  }
}

guardbuf::int_type guardbuf::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (ended) return traits_type::eof();
  int_type c;
  try {
    c = src->sbumpc();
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
  // One byte at a time: the reader's own peeks and takes of it cost no
  // call, and src is never asked for a byte before the reader wants one.
  held = traits_type::to_char_type(c);
  setg(&held, &held, &held + 1);
  return c;
}
