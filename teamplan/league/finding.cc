// Noting and writing findings.
#include "finding.h"

#include <utility>

#include "teamdata/terminaltext.h"

// Appends findings to the caller's vector, so they keep the order they were noted in, and writes
// each on a line of its own, with line and column only when placed is set.
void note(std::vector<finding> &found, const std::string &file, const place &at,
          std::string text) {
  found.push_back({file, true, at, std::move(text)});
}

void note(std::vector<finding> &found, const std::string &file,
          std::string text) {
  found.push_back({file, false, place(), std::move(text)});
}

void writefinding(std::ostream &out, const finding &f) {
  out << terminalpath(f.file) << ':';
  if (f.placed) out << f.at.line << ':' << f.at.column << ':';
  out << (f.fact ? " note: " : " ") << f.text << '\n';
}
