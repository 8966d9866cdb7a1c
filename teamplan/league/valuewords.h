// The findings for one word of numbers.dat: how teampick reads the values
// in it, and what it keeps when it stops.
#ifndef TEAMPLAN_VALUEWORDS_H
#define TEAMPLAN_VALUEWORDS_H

#include <cstddef>
#include <string>
#include <vector>

#include "finding.h"
#include "league.h"

// One value as teampick reads it out of a word of the file.
struct part {
  std::size_t begin; // offset of its first byte in the word's copy
  short value;       // what teampick stores
};

// "entries 124 to 900 (from row 5, column 4) keep their values ...": what
// happens to the entries of a league of `teams` teams from entry k (0-based)
// on when reading stops there.
std::string keeps(long long k, int teams);

// Adds the findings for the word of numbers.dat that starts at `at`, whose
// bytes are raw (as posbuf keeps them), whose last part's bytes are last,
// and that teampick read as `parts` into lg (the last part failed when
// `failed`): carriage returns inside it, values that read
// differently from how they look, several values run together, and where
// reading stops.
void noteword(const league &lg, const std::string &raw, const std::string &last,
              const std::vector<part> &parts, bool failed, const place &at,
              std::vector<finding> &found);

#endif
