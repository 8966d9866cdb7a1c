// Reading a file from its start again, from the same open.
#include "rewindbuf.h"

#include <cerrno>
#include <ios>
#include <system_error>

rewindbuf::rewindbuf(std::streambuf *from) {
  source(from);
}

void rewindbuf::source(std::streambuf *from) {
  src = from;
  setg(buf, buf, buf);
  seekable = src && src->pubseekoff(0, std::ios::cur, std::ios::in) !=
                        std::streambuf::pos_type(std::streambuf::off_type(-1));
  keeping = src && !seekable;
  lost = 0;
  kept.clear();
  replayed = 0;
}

void rewindbuf::rewind() {
  setg(buf, buf, buf);
  if (!src) return;
  if (seekable) {
    // A seek that fails leaves the bytes at the end, which must not read
    // as an empty file: the reading fails instead, with the seek's reason.
    errno = 0;
    if (src->pubseekpos(0, std::ios::in) ==
        std::streambuf::pos_type(std::streambuf::off_type(-1)))
      lost = errno ? errno : EIO;
    return;
  }
  // What was read is served again, then the source goes on from where it
  // was; nothing more is kept.
  keeping = false;
  replayed = 0;
}

rewindbuf::int_type rewindbuf::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (!src) return traits_type::eof();
  if (lost)
    throw std::ios_base::failure("cannot go back to the start",
                                 std::error_code(lost, std::system_category()));
  if (!keeping && replayed < kept.size()) {
    std::size_t n = kept.copy(buf, sizeof buf, replayed);
    replayed += n;
    setg(buf, buf, buf + n);
    return traits_type::to_int_type(*gptr());
  }
  std::streamsize n = src->sgetn(buf, sizeof buf);
  if (n <= 0) return traits_type::eof();
  if (keeping) kept.append(buf, static_cast<std::size_t>(n));
  setg(buf, buf, buf + n);
  return traits_type::to_int_type(*gptr());
}
