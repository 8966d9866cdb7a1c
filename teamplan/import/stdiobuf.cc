// Block reads from a C stream, with its read errors thrown.
#include "csv.h"

#include <cerrno>
#include <ios>
#include <system_error>

stdiobuf::stdiobuf(std::FILE *from) : source(from) {}

stdiobuf::int_type stdiobuf::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (failed)
    throw std::ios_base::failure(
        "read error", std::error_code(failed, std::system_category()));
  errno = 0;
  std::size_t n = std::fread(block, 1, sizeof block, source);
  if (std::ferror(source)) {
    // The bytes before the error are good; the error comes after them.
    failed = errno ? errno : EIO;
    if (n == 0) return underflow();
  }
  if (n == 0) return traits_type::eof();
  setg(block, block, block + n);
  return traits_type::to_int_type(*gptr());
}
