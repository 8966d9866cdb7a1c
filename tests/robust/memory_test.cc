// teamplan under address-space limits that its search cannot live with:
// memory that cannot be had is a message and status 2, never an abort,
// wherever it runs out (the reading, the search's threads, their stacks).
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "sanitized.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"

namespace {

TEST(Memory, RunningOutIsStatusTwoNeverAnAbort) {
  if (sanitized) GTEST_SKIP() << "no address-space limit under a sanitizer";
  scratchfolder dir;
  {
    // 1000 teams, each pair meeting with probability 1/100.
    const std::size_t n = 1000;
    std::mt19937 rng(7);
    std::vector<std::string> rows(n, std::string(2 * n - 1, ' '));
    for (std::size_t a = 0; a < n; a++)
      for (std::size_t b = a; b < n; b++) {
        char meet = a != b && rng() % 100 == 0 ? '1' : '0';
        rows[a][2 * b] = rows[b][2 * a] = meet;
      }
    std::ofstream numbers(dir.path + "/numbers.dat"),
        teams(dir.path + "/teams.dat");
    for (std::size_t a = 0; a < n; a++) {
      numbers << rows[a] << '\n';
      teams << "T" << a + 1 << '\n';
    }
  }
  for (long long megabytes : {30, 45, 60, 100, 200}) {
    SCOPED_TRACE(std::to_string(megabytes) + " MB");
    runsetup in;
    in.addressspace = megabytes << 20;
    in.seconds = 60;
    runresult r = runteamplan({"best", "--count", "--time", "1", dir.path}, in);
    EXPECT_TRUE(r.status == 2 || r.status == 3) << r.status << r.err;
    if (r.status == 2) {
      EXPECT_EQ(r.err, "teamplan: out of memory\n");
    }
  }
}

} // namespace
