// Standard input as a stream buffer that reports its read errors.
#ifndef TEAMPLAN_STDIOBUF_H
#define TEAMPLAN_STDIOBUF_H

#include <cstdio>
#include <streambuf>

// Reads a C stream in blocks. The library's own buffer for std::cin ends
// quietly on a read error; this one throws std::ios_base::failure with
// the errno, as a file buffer does, so that a guardbuf above it records
// why the data ended.
struct stdiobuf : std::streambuf {
  explicit stdiobuf(std::FILE *source);

protected:
  int_type underflow() override;

private:
  std::FILE *source;
  int failed = 0; // errno of a read error behind the bytes still held
  char block[65536];
};

#endif
