// Telling the characters a terminal acts on or hides from the ones it shows.
#include "hidden.h"

#include <cstdio>

#include "utf8.h"

// The code point of the UTF-8 character of len bytes at s.
static unsigned decode(const unsigned char *s, std::size_t len) {
  // The masks strip the UTF-8 marker bits and the shifts join the payloads: C2 AD gives 0x02 << 6
  // | 0x2d = 0xad.
  if (len == 2) return (s[0] & 0x1fu) << 6 | (s[1] & 0x3fu);
  if (len == 3)
    return (s[0] & 0x0fu) << 12 | (s[1] & 0x3fu) << 6 | (s[2] & 0x3fu);
  // Every other length is decoded as four bytes, so the caller must rule out 0 first, as hiddenat
  // does.
  return (s[0] & 0x07u) << 18 | (s[1] & 0x3fu) << 12 | (s[2] & 0x3fu) << 6 |
         (s[3] & 0x3fu);
}

// The kind of the character c (a code point above 127).
static hiddenkind kindof(unsigned c) {
  // These arrive here as two bytes, such as C2 9B for U+009B.
  if (c >= 0x80 && c <= 0x9f) return hiddenkind::c1;
  if (c == 0x061c || c == 0x200e || c == 0x200f ||
      (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069))
    return hiddenkind::bidi;
  if ((c >= 0x200b && c <= 0x200d) || c == 0x2060 || c == 0xfeff || c == 0x00ad)
    return hiddenkind::invisible;
  if (c == 0x2028 || c == 0x2029) return hiddenkind::separator;
  return hiddenkind::none;
}

// s[i] is read before any check, so i must be below size.
hiddenchar hiddenat(const char *s, std::size_t size, std::size_t i) {
  hiddenchar h;
  // Where char is signed, a byte such as 0xc2 would be negative without this cast and pass for a
  // control below 0x20.
  unsigned char c = static_cast<unsigned char>(s[i]);
  h.code = c;
  if (c < 0x20 || c == 0x7f) {
    h.kind = hiddenkind::control;
  } else if (c >= 0x80) {
    std::size_t len = utf8length(s, size, i);
    if (len == 0) {
      h.kind = hiddenkind::stray;
    } else {
      // Only a whole multi-byte character sets length; the other branches keep the value
      // hiddenchar starts with.
      h.length = len;
      h.code = decode(reinterpret_cast<const unsigned char *>(s + i), len);
      h.kind = kindof(h.code);
    }
  }
  return h;
}

bool actson(const hiddenchar &h) {
  return h.kind != hiddenkind::none;
}

std::string hiddenescape(const hiddenchar &h) {
  char text[16];
  if (h.kind == hiddenkind::control || h.kind == hiddenkind::stray)
    std::snprintf(text, sizeof text, "\\x%02x", h.code);
  else
    std::snprintf(text, sizeof text, "\\u%04x", h.code);
  return text;
}

std::string hiddenwords(const hiddenchar &h) {
  static const char *const names[32] = {
      "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
      "BS",  "TAB", "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
      "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
      "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", h.code);
  switch (h.kind) {
  case hiddenkind::control:
    // DEL is tested first because 0x7f lies past the 32 names; other control codes are below 0x20
    // and index the table directly.
    return "the control byte " + hiddenescape(h) + " (" +
           (h.code == 0x7f ? "DEL" : names[h.code]) + ")";
  case hiddenkind::stray:
    return "the byte " + hiddenescape(h) + " (not part of a UTF-8 character)";
  case hiddenkind::c1:
    return std::string(code) + " (a C1 control character)";
  case hiddenkind::bidi:
    return std::string(code) + " (a bidirectional control, which turns " +
           "the text around it)";
  case hiddenkind::invisible:
    if (h.code == 0x00ad)
      return std::string(code) + " (a soft hyphen, which shows only where " +
             "a line breaks)";
    return std::string(code) + " (an invisible character)";
  case hiddenkind::separator:
    return std::string(code) + " (a line or paragraph separator)";
  // A character that is not hidden gets its bare code, so A gives U+0041.
  case hiddenkind::none:
    break;
  }
  return code;
}
