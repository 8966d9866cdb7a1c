// For the tests: the real 30-team seasons kept in tests/realdata.
#ifndef SUPPORT_SEASONS_H
#define SUPPORT_SEASONS_H

#include <string>
#include <vector>

// One real 30-team season: its folder and, from its numbers.dat read as
// plain decimal values, whether each two teams meet (either row says so).
struct realseason {
  std::string name, dir;
  std::vector<std::vector<bool>> meet;
};

// The real seasons found under root; a season whose table does not read
// as 900 decimal values is left out, which the callers' counts catch.
std::vector<realseason> realseasons(const std::string &root);

// The folder of the real seasons: tests/realdata of the source tree.
std::string realdatadir();

// The real seasons in realdatadir(); each of them must read, so a missing
// or damaged one fails the running test (the list is then shorter).
std::vector<realseason> realseasonsintree();

#endif
