// Helpers shared by the fuzz targets: a stream over the fuzzer's bytes
// without a copy, so that a read past the input is caught, and a check
// that stays on in every build type.
#ifndef FUZZ_MEMBUF_H
#define FUZZ_MEMBUF_H

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <streambuf>

// Reads exactly the bytes [begin, end); pos() is how many were consumed.
struct membuf : std::streambuf {
  membuf(const char *begin, const char *end) {
    char *b = const_cast<char *>(begin);
    setg(b, b, const_cast<char *>(end));
  }
  size_t pos() const { return static_cast<size_t>(gptr() - eback()); }
};

// Stops the fuzzer with a message when cond is false (assert is compiled
// out in release builds, and these checks must never be).
#define check(cond)                                                            \
  do {                                                                         \
    if (!(cond)) {                                                             \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__,    \
                   #cond);                                                     \
      std::abort();                                                            \
    }                                                                          \
  } while (0)

#endif
