// Wording shared by the commands' messages.
#include "wording.h"

#include <cstdio>

#include "team.h"

// The length of the UTF-8 character at raw[i] (a lead byte and its
// continuation bytes), or 0 when the bytes there do not form one.
static std::size_t utf8length(const std::string &raw, std::size_t i) {
  unsigned char c = static_cast<unsigned char>(raw[i]);
  std::size_t len = 0;
  if (c >= 0xc2 && c <= 0xdf)
    len = 2;
  else if (c >= 0xe0 && c <= 0xef)
    len = 3;
  else if (c >= 0xf0 && c <= 0xf4)
    len = 4;
  if (len == 0 || i + len > raw.size()) return 0;
  for (std::size_t k = 1; k < len; k++)
    if ((static_cast<unsigned char>(raw[i + k]) & 0xc0) != 0x80) return 0;
  return len;
}

std::string quote(const std::string &raw) {
  const std::size_t most = 60;
  std::size_t n = raw.size();
  bool cut = n > most;
  if (cut) {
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
    } else if (c >= 0x80) {
      // A whole UTF-8 character goes out as it is, a stray byte escaped.
      std::size_t len = utf8length(raw, i);
      if (len == 0 || i + len > n) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        s += hex;
      } else {
        s += raw.substr(i, len);
        i += len - 1;
      }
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

std::string plural(long long n, const char *noun) {
  return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

std::string teamname(int k, const std::string &name) {
  std::string s = "team " + std::to_string(k + 1);
  if (!name.empty()) s += " (" + name + ")";
  return s;
}

std::string whoreads(int teams) {
  return teams == nteams ? "teampick" : "teamplan";
}
