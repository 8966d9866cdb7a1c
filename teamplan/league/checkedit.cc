// What the tests of check on edits of one clean season share.
#include "checkedit.h"

#include <stdexcept>

// Lines and columns count from 1, columns in bytes. The offset just past the last byte is still
// valid; beyond it, or past the last line, this throws.
std::size_t offsetat(const std::string &text, int line, int column) {
  std::size_t at = 0;
  for (int l = 1; l < line; l++) {
    at = text.find('\n', at);
    if (at == std::string::npos) throw std::out_of_range("no such line");
    at++;
  }
  at += static_cast<std::size_t>(column - 1);
  if (at > text.size()) throw std::out_of_range("no such column");
  return at;
}

void change(std::string &text, int line, int column, const std::string &was,
            const std::string &now) {
  std::size_t at = offsetat(text, line, column);
  // An empty `was` always matches, so the call then only inserts.
  if (text.compare(at, was.size(), was) != 0)
    throw std::invalid_argument("the season does not hold \"" + was + "\"");
  text.replace(at, was.size(), now);
}

void entry(season &s, int row, int column, const std::string &text) {
  // One digit and one separator per value: column 3 starts at byte 5.
  std::size_t at = offsetat(s.numbers, row, 2 * column - 1);
  if (at + 1 >= s.numbers.size() ||
      (s.numbers[at + 1] != ' ' && s.numbers[at + 1] != '\n'))
    throw std::invalid_argument("no one-digit value there");
  s.numbers.replace(at, 1, text);
}

void name(season &s, int k, const std::string &text) {
  std::size_t at = offsetat(s.teams, k, 1);
  // The line end is kept, so later lines keep their numbers.
  s.teams.replace(at, s.teams.find('\n', at) - at, text);
}

void dropline(std::string &text, int n) {
  std::size_t at = offsetat(text, n, 1);
  // The line end goes too, so line n + 1 becomes line n.
  text.erase(at, text.find('\n', at) + 1 - at);
}

void PrintTo(const editcase &c, std::ostream *out) {
  *out << c.name;
}

const std::string bom = "\xef\xbb\xbf";
