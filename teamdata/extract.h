// Reading integers and words from a stream, shared by the console and the
// data files.
#ifndef TEAMDATA_EXTRACT_H
#define TEAMDATA_EXTRACT_H

#include <istream>

#include "team.h"

// True for the six characters that separate values: space, \t \n \v \f \r.
bool iswhite(int c);

// The next character of b without consuming it, or EOF. In text mode
// carriage returns are dropped and a Ctrl+Z (26) ends the content.
int peekc(std::streambuf *b, bool text);

// Skips separators and returns the next character (not consumed), or EOF.
int skipblank(std::streambuf *b, bool text);

// Extracts one integer (decimal, 0-prefixed octal, 0x hex) stored modulo
// 65536; on failure value is unchanged and in is failed, and also at its
// end (eofbit) when the input ended where a digit was needed.
bool readint(std::istream &in, bool text, short &value);

// How many leading bytes of a word a record keeps: all of a word of up to
// namemax bytes; of a longer one (n == namemax + 1: word holds its first
// namemax + 1 bytes) namemax, moved back so no UTF-8 character is split.
int cutname(const char *word, int n);

// Extracts one word into name, cut by cutname; on failure name is empty
// and in is failed and at its end. The rest of a long word is read and
// dropped.
bool readword(std::istream &in, bool text, char (&name)[namemax + 1]);

#endif
