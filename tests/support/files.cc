// Whole files read and written with the C library, so that a failure at
// any step is seen.
#include "files.h"

#include <cstdio>

// Moves whole files between disk and memory through C stdio in binary mode, and examines byte
// strings already in memory; no state is shared.
std::string readwhole(const std::string &path) {
  std::FILE *f = std::fopen(path.c_str(), "rb");
  if (!f) return "";
  std::string bytes;
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
    bytes.append(buffer, n);
  std::fclose(f);
  return bytes;
}

bool writewhole(const std::string &path, const std::string &bytes) {
  std::FILE *f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose runs even after a short write, and its result counts because buffered bytes may fail
  // only when flushed.
  return std::fclose(f) == 0 && ok;
}

std::pair<unsigned, unsigned> pngsize(const std::string &png) {
  // 24 bytes reach the end of the height: signature 0-7, chunk length 8-11, IHDR 12-15, width
  // 16-19, height 20-23.
  if (png.size() < 24 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
      png.compare(12, 4, "IHDR") != 0)
    return {0, 0};
  auto word = [&](std::size_t at) {
    unsigned v = 0;
    for (std::size_t i = 0; i < 4; i++)
      v = v << 8 | static_cast<unsigned char>(png[at + i]);
    return v;
  };
  return {word(16), word(20)};
}

std::size_t occurrences(const std::string &s, const std::string &what) {
  std::size_t n = 0;
  // Stepping by one finds overlaps: "aa" occurs twice in "aaa".
  for (std::size_t at = s.find(what); at != std::string::npos;
       at = s.find(what, at + 1))
    n++;
  return n;
}
