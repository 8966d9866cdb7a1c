// Ending the data at a source's first end or read error.
#include "guardbuf.h"

#include <cerrno>
#include <exception>
#include <ios>

guardbuf::guardbuf(std::streambuf *source) : src(source) {
  if (!src) ended = true;
}

guardbuf::int_type guardbuf::read(bool consume) {
  if (ended) return traits_type::eof();
  int_type c;
  errno = 0;
  try {
    c = consume ? src->sbumpc() : src->sgetc();
  } catch (const std::ios_base::failure &e) {
    // The file buffers throw on a failed read(2); keep its errno.
    int code = e.code().value();
    error = code > 0 && e.code().category() == std::system_category()
                ? code
                : (errno ? errno : EIO);
    ended = true;
    return traits_type::eof();
  } catch (const std::exception &) {
    error = errno ? errno : EIO;
    ended = true;
    return traits_type::eof();
  }
  if (traits_type::eq_int_type(c, traits_type::eof())) ended = true;
  return c;
}

guardbuf::int_type guardbuf::underflow() {
  return read(false);
}

guardbuf::int_type guardbuf::uflow() {
  return read(true);
}
