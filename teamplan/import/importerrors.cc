// The import's error lines.
#include "importerrors.h"

#include "terminaltext.h"

void fault(errorlog &r, const std::string &where, const std::string &message) {
  *r.err << where << ": " << message << "\n";
  r.count++;
}

std::string fileposition(const std::string &file, int line, int column) {
  std::string s = terminaltext(file) + ":" + std::to_string(line);
  return column > 0 ? s + ":" + std::to_string(column) : s;
}
