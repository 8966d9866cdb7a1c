// The characters of a name that a terminal does not simply show: control
// bytes, bytes outside UTF-8, C1 controls, bidirectional controls and
// invisible characters. teamplan shows them as escapes and check reports
// them; import drops the invisible ones from names.
#ifndef TEAMDATA_HIDDEN_H
#define TEAMDATA_HIDDEN_H

#include <cstddef>
#include <string>

// What kind of character a hidden one is.
enum class hiddenkind {
  none,      // a character shown as itself
  control,   // a byte 0 to 31 or 127 (NUL, ESC, BEL, ...)
  stray,     // a byte that is not part of a UTF-8 character
  c1,        // U+0080 to U+009F, controls to some terminals
  bidi,      // a bidirectional mark, embedding, override or isolate
  invisible, // a zero-width space, joiner or word joiner, U+FEFF, or the
             // soft hyphen U+00AD, which shows only where a line breaks
  separator, // U+2028 or U+2029, a line or paragraph break to some programs
};

// The character at s[i] of a text of size bytes.
struct hiddenchar {
  hiddenkind kind = hiddenkind::none;
  std::size_t length = 1; // its bytes (1 for a control or stray byte)
  unsigned code = 0;      // the byte, or the code point of a character
};

// Classifies the character at s[i] (i < size).
hiddenchar hiddenat(const char *s, std::size_t size, std::size_t i);

// Whether a terminal may act on h or show it otherwise than as written: a
// control or stray byte, a C1 control, a bidirectional control, a line or
// paragraph separator, or an invisible character (which shows as nothing,
// so that a name holding one passes for the name without it).
bool actson(const hiddenchar &h);

// How teamplan writes a hidden character: \xNN for a byte, \uNNNN for a
// character.
std::string hiddenescape(const hiddenchar &h);

// What a hidden character is, in words: "the control byte \x1b (ESC)",
// "U+202E (a bidirectional control)", "the byte \xff (not UTF-8)".
std::string hiddenwords(const hiddenchar &h);

#endif
