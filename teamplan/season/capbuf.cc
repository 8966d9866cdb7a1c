// Reading a file that may never end up to a cap.
#include "capbuf.h"

#include <ios>
#include <system_error>

capbuf::capbuf(std::unique_ptr<std::streambuf> from, long long most)
    : src(std::move(from)), cap(most) {
  setg(buf, buf, buf);
}

capbuf::int_type capbuf::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (taken >= cap) {
    // Exactly cap bytes is still a whole file.
    if (traits_type::eq_int_type(src->sgetc(), traits_type::eof()))
      return traits_type::eof();
    throw std::ios_base::failure(
        "past the cap", std::error_code(pastcap, std::generic_category()));
  }
  long long room = cap - taken;
  std::streamsize n =
      src->sgetn(buf, room < static_cast<long long>(sizeof buf)
                          ? static_cast<std::streamsize>(room)
                          : static_cast<std::streamsize>(sizeof buf));
  if (n <= 0) return traits_type::eof();
  taken += n;
  setg(buf, buf, buf + n);
  return traits_type::to_int_type(*gptr());
}

capbuf::pos_type capbuf::seekoff(off_type off, std::ios_base::seekdir dir,
                                 std::ios_base::openmode which) {
  // What src holds past this buffer's unread bytes is where the reader is.
  if (dir == std::ios_base::cur) off -= egptr() - gptr();
  pos_type at = src->pubseekoff(off, dir, which);
  if (at != pos_type(off_type(-1))) {
    setg(buf, buf, buf);
    taken = static_cast<long long>(off_type(at));
  }
  return at;
}

capbuf::pos_type capbuf::seekpos(pos_type pos, std::ios_base::openmode which) {
  pos_type at = src->pubseekpos(pos, which);
  if (at != pos_type(off_type(-1))) {
    setg(buf, buf, buf);
    taken = static_cast<long long>(off_type(at));
  }
  return at;
}
