// Wording shared by the commands' messages.
#include "wording.h"

#include <cstdio>

#include "team.h"
#include "utf8.h"

std::string quote(const std::string &raw) {
  const std::size_t most = 60;
  std::size_t n = raw.size();
  bool cut = n > most;
  if (cut) n = utf8cut(raw.data(), most);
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
      std::size_t len = utf8length(raw.data(), raw.size(), i);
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
