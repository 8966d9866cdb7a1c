// Where UTF-8 characters begin and end: the one place that knows, for the
// 19-byte cut of a name and for every message that shows or cuts text.
#ifndef TEAMDATA_UTF8_H
#define TEAMDATA_UTF8_H

#include <cstddef>

// Whether byte c (0 to 255, or EOF) continues a UTF-8 character.
bool iscontinuation(int c);

// The length of the UTF-8 character at s[i] of a text of size bytes (a
// lead byte C2 to F4 and all its continuation bytes), or 0 when the bytes
// there do not form one, as a stray or cut-short byte does.
std::size_t utf8length(const char *s, std::size_t size, std::size_t i);

// Where to cut s before byte cut (s[cut] must exist) so that no UTF-8
// character is split: cut itself, or the start of the character that
// would reach past it. Stray continuation bytes are cut anywhere.
std::size_t utf8cut(const char *s, std::size_t cut);

#endif
