// Wording shared by the commands' messages.
#include "say.h"

#include <cstdio>

// The limit of 60 counts bytes of raw before escaping, so the quoted text can be longer. Bytes
// from 0x80 up pass unchanged, which keeps UTF-8 names readable.
std::string quote(const std::string &raw) {
  const std::size_t most = 60;
  std::size_t n = raw.size();
  bool cut = n > most;
  if (cut) {
    // Steps back while the first byte left out continues a UTF-8 character, so none is split: one
    // starting at byte 59 is dropped whole.
    n = most;
    while (n > 0 && (static_cast<unsigned char>(raw[n]) & 0xc0) == 0x80) n--;
  }
  std::string s = "\"";
  for (std::size_t i = 0; i < n; i++) {
    unsigned char c = static_cast<unsigned char>(raw[i]);
    if (c == '\r') {
      s += "\\r";
    } else if (c == '\t') {
      s += "\\t";
    } else if (c == '"' || c == '\\') {
      s += '\\';
      s += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      s += hex;
    } else {
      s += static_cast<char>(c);
    }
  }
  if (cut) s += "...";
  return s + "\"";
}

std::string count(long long n, const char *noun) {
  return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

// k is 0-based: 2 with the name Foxes gives "team 3 (Foxes)".
std::string teamname(int k, const std::string &name) {
  std::string s = "team " + std::to_string(k + 1);
  if (!name.empty()) s += " (" + name + ")";
  return s;
}
