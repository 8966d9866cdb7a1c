// Folder and file names joined.
#include "path.h"

// Whether c separates the parts of a path here: / everywhere, and \ on
// Windows, where it is the usual one; elsewhere \ is part of a name.
static bool separator(char c) {
#ifdef _WIN32
  if (c == '\\') return true;
#endif
  return c == '/';
}

std::string joinpath(const std::string &dir, const std::string &file) {
  if (dir.empty()) return file;
  if (separator(dir.back())) return dir + file;
  return dir + "/" + file;
}
