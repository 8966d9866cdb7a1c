// For the tests: the real 30-team seasons in the shared folder, and the
// skip with a message where that folder is absent.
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

// The folder of the real seasons: realdata in the shared folder the build
// was configured with.
std::string realdatadir();

// The real seasons in realdatadir(); when there are none, the running test
// is marked skipped with a message naming the folder and the list is
// empty, so the test returns at once.
std::vector<realseason> realseasonsorskip();

#endif
