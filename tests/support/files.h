// For the tests: a whole file read or written in one call.
#ifndef SUPPORT_FILES_H
#define SUPPORT_FILES_H

#include <string>
#include <utility>

// The whole file's bytes, "" when it cannot be read (a test that needs the
// bytes compares them with what it expects, so a missing file shows there).
std::string readwhole(const std::string &path);

// Makes path hold exactly bytes; false when it cannot be opened, written or
// closed.
bool writewhole(const std::string &path, const std::string &bytes);

// How many times `what` occurs in s (overlapping ones too).
std::size_t occurrences(const std::string &s, const std::string &what);

// A PNG's width and height from its header; 0 0 when the bytes are no PNG.
std::pair<unsigned, unsigned> pngsize(const std::string &png);

#endif
