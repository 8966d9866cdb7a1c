// A stopped best whose set already reaches the bound it proved has proven
// the size: it says so, and only the count is left unfinished.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/leaguefolder.h"
#include "tests/support/run.h"

namespace {

// The 243 words of five letters from three; two teams meet when their
// words differ in one or two places. Every team meets as many others, so
// the ratio bound holds: no set has more than 18, and the first set found
// has 18 (the largest code of distance 3).
std::vector<std::vector<int>> hamming() {
  const std::size_t n = 243;
  std::vector<std::vector<int>> games(n, std::vector<int>(n, 0));
  for (std::size_t a = 0; a < n; a++)
    for (std::size_t b = 0; b < n; b++) {
      int differ = 0;
      for (std::size_t x = a, y = b, i = 0; i < 5; i++, x /= 3, y /= 3)
        differ += x % 3 != y % 3;
      games[a][b] = differ == 1 || differ == 2;
    }
  return games;
}

TEST(BestBound, AStoppedSetThatReachesTheBoundIsProven) {
  const std::string dir = leaguefolder(hamming());
  const std::string set =
      "    1  14  33  53  70  75  93 106 110 121 144 158 170 186 207 208 220 "
      "227  T1 T14 T33 T53 T70 T75 T93 T106 T110 T121 T144 T158 T170 T186 "
      "T207 T208 T220 T227\n";
  struct boundcase {
    std::vector<std::string> args;
    int status;
    std::string out, err;
  } cases[] = {
      {{"--one"}, 0, "largest size: 18\n" + set, ""},
      {{"--limit", "3"},
       3,
       "largest size: 18\n" + set +
           "showing 1 set, stopped before every such set was counted\n",
       ""},
      {{"--count"},
       3,
       "",
       "teamplan: largest size: 18 (stopped before every such set was "
       "counted)\n"},
  };
  for (const boundcase &c : cases) {
    std::vector<std::string> args = {"best", "--time", "0", dir};
    args.insert(args.begin() + 1, c.args.begin(), c.args.end());
    runsetup in;
    runresult r = runteamplan(args, in);
    EXPECT_EQ(r.status, c.status) << c.args[0];
    EXPECT_EQ(r.out, c.out) << c.args[0];
    EXPECT_EQ(r.err, c.err) << c.args[0];
  }
}

} // namespace
