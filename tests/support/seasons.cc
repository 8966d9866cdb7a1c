// The real seasons read as plain decimal tables, independently of the
// readers under test.
#include "seasons.h"

#include <gtest/gtest.h>

#include <fstream>

std::vector<realseason> realseasons(const std::string &root) {
  std::vector<realseason> found;
  for (const char *name : {"mlb2010", "mlb2011", "mlb2012", "nhl2012-13"}) {
    realseason r{name, root + "/" + name, {}};
    std::ifstream in(r.dir + "/numbers.dat");
    std::vector<int> v(900);
    bool ok = static_cast<bool>(in);
    // The first value that fails to parse turns ok false for good, and the short circuit then
    // skips the remaining reads.
    for (int &x : v) ok = ok && static_cast<bool>(in >> x);
    if (!ok) continue;
    r.meet.assign(30, std::vector<bool>(30));
    // Either direction counts, so meet is symmetric: v[5] = 0 with v[150] = 3 sets both meet[0][5]
    // and meet[5][0].
    for (std::size_t a = 0; a < 30; a++)
      for (std::size_t b = 0; b < 30; b++)
        r.meet[a][b] = v[a * 30 + b] != 0 || v[b * 30 + a] != 0;
    found.push_back(r);
  }
  return found;
}

std::string realdatadir() {
  return REALDATA_DIR;
}

std::vector<realseason> realseasonsintree() {
  std::string root = realdatadir();
  std::vector<realseason> found = realseasons(root);
  // The 4 matches the name list in realseasons, so change both together; EXPECT rather than ASSERT
  // lets the function still return its list.
  EXPECT_EQ(found.size(), 4u)
      << "the real seasons in " << root << " do not all read";
  return found;
}
