// Escaping names for XML, HTML and script data, one character at a time,
// with one rule for the characters that cannot stand.
#include "markup.h"

#include <cstdio>

#include "teamdata/hidden.h"
#include "teamdata/utf8.h"

// The length of the UTF-8 character at s[i] that XML can hold, or 0: a
// whole character by utf8length that is also no overlong form, surrogate,
// code above U+10FFFF or U+FFFE/U+FFFF, and no control character but tab,
// line feed and carriage return (DEL, which XML would hold, is a control
// byte that a page is never sent raw).
static std::size_t xmlcharacter(const std::string &s, std::size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (c < 0x80)
    return (c >= 0x20 && c != 0x7f) || c == '\t' || c == '\n' || c == '\r' ? 1
                                                                           : 0;
  std::size_t len = utf8length(s.data(), s.size(), i);
  if (len == 0) return 0;
  unsigned long code = c & (len == 2 ? 0x1fu : len == 3 ? 0x0fu : 0x07u);
  for (std::size_t k = 1; k < len; k++)
    code = code << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3fu);
  unsigned long least = len == 3 ? 0x800 : len == 4 ? 0x10000 : 0x80;
  if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff) ||
      code == 0xfffe || code == 0xffff)
    return 0;
  return len;
}

// s with each character that can stand written by `escape` (the character's
// bytes; "" keeps them), each other byte as U+FFFD, and a bidirectional or
// C1 control, a line or paragraph separator or an invisible character as
// the text of its escape (\u202e), each of its characters written by
// `escape`, as a terminal is shown them.
template <typename escaper>
static std::string escaped(const std::string &s, escaper escape) {
  std::string x;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t len = xmlcharacter(s, i);
    if (len == 0) {
      x += "\xef\xbf\xbd"; // U+FFFD for a byte that cannot stand
      i++;
      continue;
    }
    hiddenchar h = hiddenat(s.data(), s.size(), i);
    if (h.kind == hiddenkind::bidi || h.kind == hiddenkind::c1 ||
        h.kind == hiddenkind::separator || h.kind == hiddenkind::invisible) {
      for (char c : hiddenescape(h)) {
        std::string e = escape(std::string(1, c));
        x += e.empty() ? std::string(1, c) : e;
      }
      i += len;
      continue;
    }
    std::string character = s.substr(i, len);
    std::string e = escape(character);
    x += e.empty() ? character : e;
    i += len;
  }
  return x;
}

// The entity of a character that markup must escape, "" for the others.
static std::string entity(const std::string &c, const char *apostrophe) {
  switch (c[0]) {
  case '&':
    return "&amp;";
  case '<':
    return "&lt;";
  case '>':
    return "&gt;";
  case '"':
    return "&quot;";
  case '\'':
    return apostrophe;
  default:
    return "";
  }
}

std::string xmltext(const std::string &s) {
  return escaped(s, [](const std::string &c) { return entity(c, "&apos;"); });
}

std::string htmltext(const std::string &s) {
  return escaped(s, [](const std::string &c) { return entity(c, "&#39;"); });
}

std::string jsonstring(const std::string &s) {
  std::string body = escaped(s, [](const std::string &c) -> std::string {
    if (c == "\"") return "\\\"";
    if (c == "\\") return "\\\\";
    if (c.size() == 1 && (c[0] == '<' || c[0] == '>' || c[0] == '&' ||
                          static_cast<unsigned char>(c[0]) < 0x20)) {
      char text[8];
      std::snprintf(text, sizeof text, "\\u%04x",
                    static_cast<unsigned>(static_cast<unsigned char>(c[0])));
      return text;
    }
    return "";
  });
  return "\"" + body + "\"";
}

std::string htmlname(const teamword &name) {
  return htmltext(name.word);
}

std::string jsonname(const teamword &name) {
  return jsonstring(name.word);
}
