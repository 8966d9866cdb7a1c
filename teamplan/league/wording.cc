// Wording shared by the commands' messages.
#include "wording.h"

#include <cstdio>

#include "teamdata/hidden.h"
#include "teamdata/team.h"
#include "teamdata/terminaltext.h"
#include "teamdata/utf8.h"

// Works on bytes, copying whole characters or their escapes, so the result can be longer than the
// 60 bytes taken from raw.
std::string quote(const std::string &raw) {
  const std::size_t most = 60;
  std::size_t n = raw.size();
  bool cut = n > most;
  // The cut may fall below 60 so that a character is not split.
  if (cut) n = utf8cut(raw.data(), most);
  std::string s = "\"";
  for (std::size_t i = 0; i < n; i++) {
    char c = raw[i];
    if (c == '\r') {
      s += "\\r";
    } else if (c == '\t') {
      s += "\\t";
    } else if (c == '"' || c == '\\') {
      s += '\\';
      s += c;
    } else {
      // A character cut at the end is a stray byte here.
      hiddenchar h = hiddenat(raw.data(), n, i);
      if (!actson(h))
        s.append(raw, i, h.length);
      else
        s += hiddenescape(h);
      // The loop's own i++ adds the last step: a 3-byte character moves i by 2 here.
      i += h.length - 1;
    }
  }
  // The dots go inside the closing quote, and only when raw was cut.
  if (cut) s += "...";
  return s + "\"";
}

std::string plural(long long n, const char *noun) {
  // Zero takes the plural too: "0 values".
  return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

std::string teamname(int k, const std::string &name) {
  std::string s = "team " + std::to_string(k + 1);
  if (!name.empty()) s += " (" + terminaltext(name) + ")";
  return s;
}

std::string whoreads(int teams) {
  return teams == nteams ? "teampick" : "teamplan";
}
