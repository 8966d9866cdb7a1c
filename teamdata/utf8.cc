// UTF-8 character boundaries.
#include "utf8.h"

bool iscontinuation(int c) {
  return c >= 0 && (c & 0xc0) == 0x80;
}

std::size_t utf8length(const char *s, std::size_t size, std::size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  std::size_t len = 0;
  if (c >= 0xc2 && c <= 0xdf)
    len = 2;
  else if (c >= 0xe0 && c <= 0xef)
    len = 3;
  else if (c >= 0xf0 && c <= 0xf4)
    len = 4;
  if (len == 0 || i + len > size) return 0;
  for (std::size_t k = 1; k < len; k++)
    if (!iscontinuation(static_cast<unsigned char>(s[i + k]))) return 0;
  return len;
}

std::size_t utf8cut(const char *s, std::size_t cut) {
  auto continues = [&](std::size_t i) {
    return iscontinuation(static_cast<unsigned char>(s[i]));
  };
  if (!continues(cut)) return cut;
  // Find the lead byte of the character that byte cut continues (at most
  // three bytes back); cut before it when that character reaches past.
  for (std::size_t back = 1; back <= 3 && back <= cut; back++) {
    std::size_t i = cut - back;
    if (continues(i)) continue;
    unsigned char lead = static_cast<unsigned char>(s[i]);
    std::size_t len = lead >= 0xf0   ? 4
                      : lead >= 0xe0 ? 3
                      : lead >= 0xc0 ? 2
                                     : 1;
    return i + len > cut ? i : cut;
  }
  return cut;
}
