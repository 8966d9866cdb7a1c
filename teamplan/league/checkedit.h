// What the tests of check on edits of the clean season share.
#ifndef LEAGUE_CHECKEDIT_H
#define LEAGUE_CHECKEDIT_H

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// The two data files of a season as text.
struct season {
  std::string numbers, teams;
};

// The offset of line:column (1-based) in text, checked to be in it.
std::size_t offsetat(const std::string &text, int line, int column);

// Replaces `was`, which must stand at line:column of text, by `now`.
void change(std::string &text, int line, int column, const std::string &was,
            const std::string &now);

// Sets the value at row, column of the clean season's numbers.dat (one
// digit each, one row a line) to text.
void entry(season &s, int row, int column, const std::string &text);

// Sets the name of team k (line k of teams.dat) to text.
void name(season &s, int k, const std::string &text);

// Removes line n, with its line end, from text.
void dropline(std::string &text, int n);

// One case: what it changes in the clean season, and check's whole output
// as its lines, with the exit status.
struct editcase {
  const char *name;
  std::function<void(season &)> edit;
  std::vector<std::string> lines;
  int status;
};

// gtest names a failed case by this.
void PrintTo(const editcase &c, std::ostream *out);

// The suite whose cases are the tables of checkvalues_test.cc and
// checknames_test.cc, run by checkedit_test.cc.
class CheckEdit : public testing::TestWithParam<editcase> {};

extern const std::string bom; // the UTF-8 byte order mark

#endif
