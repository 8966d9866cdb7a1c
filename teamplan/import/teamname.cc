// One-word team names: trimming, underscores, the 19-byte cut; names and
// paths quoted for messages and for the shell.
#include "teamname.h"

#include <cstdio>
#include <cstring>

#include "teamdata/extract.h"
#include "teamdata/hidden.h"
#include "teamdata/nearmiss.h"
#include "teamdata/team.h"
#include "teamdata/terminaltext.h"

// Length of the whitespace character at s[i], or 0 when there is none.
static std::size_t white(const std::string &s, std::size_t i) {
  if (iswhite(static_cast<unsigned char>(s[i]))) return 1;
  // U+00A0, the no-break space that web pages put between words.
  if (s[i] == '\xc2' && i + 1 < s.size() && s[i + 1] == '\xa0') return 2;
  return 0;
}

// Length of what trimming drops at s[i]: whitespace, or U+FEFF, the
// byte-order mark, which a name in teams.dat must not start with.
static std::size_t blank(const std::string &s, std::size_t i) {
  if (s.compare(i, 3, "\xef\xbb\xbf") == 0) return 3;
  return white(s, i);
}

std::string trimname(const std::string &s) {
  std::size_t b = 0, e = 0, n;
  for (std::size_t i = 0; i < s.size(); i += n) {
    n = blank(s, i);
    if (n == 0) {
      if (e == 0) b = i;
      n = 1;
      e = i + 1;
    }
  }
  return s.substr(b, e - b);
}

std::string oneword(const std::string &trimmed) {
  std::string w;
  bool run = false;
  for (std::size_t i = 0, n; i < trimmed.size(); i += n) {
    n = white(trimmed, i);
    if (n > 0) {
      if (!run) w += '_';
      run = true;
      continue;
    }
    n = 1;
    run = false;
    w += trimmed[i];
  }
  return w;
}

std::string cutword(const std::string &word) {
  std::string w(word, 0, keptbytes(word.data(), word.size()));
  if (w.size() < word.size())
    while (w.size() > 1 && w.back() == '_') w.pop_back();
  return w;
}

teamword namedword(const std::string &trimmed) {
  teamword name;
  name.text = trimmed;
  name.word = cutword(oneword(trimmed));
  return name;
}

int badbyte(const std::string &s) {
  for (char ch : s) {
    int c = static_cast<unsigned char>(ch);
    if ((c < 0x20 && !iswhite(c)) || c == 0x7f) return c;
  }
  return -1;
}

std::string inquotes(const std::string &s) {
  return "'" + terminalpath(s) + "'";
}

// Whether the rules drop h from a name: it shows as nothing or changes how
// the text around it shows, and teams.dat is better without it.
static bool dropped(const hiddenchar &h) {
  return h.kind == hiddenkind::invisible || h.kind == hiddenkind::bidi ||
         h.kind == hiddenkind::c1 || h.kind == hiddenkind::separator;
}

// Whether h is a no-break space other than the ASCII ones.
static bool nobreakspace(const hiddenchar &h) {
  return h.code == 0x00a0 || h.code == 0x2007 || h.code == 0x202f;
}

cleanname cleaned(const std::string &raw) {
  cleanname c;
  std::string kept;
  for (std::size_t i = 0; i < raw.size();) {
    hiddenchar h = hiddenat(raw.data(), raw.size(), i);
    if (h.kind == hiddenkind::stray && c.refused.empty())
      c.refused = "holds " + hiddenwords(h);
    if (dropped(h)) {
      if (c.dropped.empty()) c.dropped = hiddenwords(h);
    } else if (h.kind != hiddenkind::stray && h.length > 1 && nobreakspace(h)) {
      kept += ' ';
    } else {
      kept.append(raw, i, h.length);
    }
    i += h.length;
  }
  c.name = trimname(kept);
  int b = badbyte(c.name);
  if (b >= 0 && c.refused.empty()) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(b & 0xff));
    c.refused = std::string("holds the control character ") + hex +
                ", which teams.dat cannot hold";
  }
  return c;
}

std::string matchform(const std::string &name) {
  return nameform(oneword(cleaned(name).name));
}

std::string withhidden(const std::string &s) {
  std::string q = "'";
  for (std::size_t i = 0; i < s.size();) {
    hiddenchar h = hiddenat(s.data(), s.size(), i);
    if (h.kind == hiddenkind::none || h.kind == hiddenkind::stray)
      q.append(s, i, h.length);
    else
      q += hiddenescape(h);
    i += h.length;
  }
  return q + "'";
}

std::string shellword(const std::string &s) {
  bool plain = true, hidden = false;
  for (char c : s)
    plain = plain && (std::strchr("/._-+,:@%=~", c) || (c >= '0' && c <= '9') ||
                      (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
  for (std::size_t i = 0; i < s.size();) {
    hiddenchar h = hiddenat(s.data(), s.size(), i);
    hidden = hidden || actson(h);
    i += h.length;
  }
  if (plain && !s.empty()) return s;
  if (hidden) {
    // $'...' spells each byte of what a terminal would act on or hide as
    // \xNN, which bash reads back to the same bytes in any locale.
    std::string q = "$'";
    for (std::size_t i = 0; i < s.size(); i++) {
      hiddenchar h = hiddenat(s.data(), s.size(), i);
      if (actson(h)) {
        for (std::size_t j = 0; j < h.length; j++) {
          char hex[5];
          std::snprintf(
              hex, sizeof hex, "\\x%02X",
              static_cast<unsigned>(static_cast<unsigned char>(s[i + j])));
          q += hex;
        }
        i += h.length - 1;
        continue;
      }
      if (s[i] == '\'' || s[i] == '\\') q += '\\';
      q += s[i];
    }
    return q + "'";
  }
  std::string q = "\"";
  for (char c : s) {
    if (std::strchr("\"\\$`", c)) q += '\\';
    q += c;
  }
  return q + "\"";
}
