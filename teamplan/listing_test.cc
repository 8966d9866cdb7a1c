// A stop that comes once every set asked for is written cuts nothing off:
// the listing ends as a whole one, not as "stopped before the rest".
#include <gtest/gtest.h>

#include <sstream>

#include "search/stop.h"
#include "teamplan/searchrun.h"

namespace {

// 1024 sets (the stop is looked at after every 1024th), a Ctrl+C while
// the last of them is written.
TEST(Listing, AStopAfterTheLastSetCutsNothingOff) {
  const std::size_t sets = 1024;
  std::vector<std::vector<int>> found(sets, std::vector<int>{0});
  search::searchstop stop;
  search::searchcontrol control;
  control.stop = &stop;
  std::ostringstream out;
  bool cut = false;
  std::size_t line = 0;
  std::size_t written = writesets(
      found, sets, control,
      [&](const std::vector<int> &) {
        if (++line == sets) stop.interrupt();
        return std::string("x");
      },
      out, cut);
  EXPECT_EQ(written, sets);
  EXPECT_TRUE(cut); // the stop was seen
  // Every set there is, or every one asked for: nothing was cut off.
  EXPECT_TRUE(listedall(written, 20000, search::bigcount(sets)));
  EXPECT_TRUE(listedall(written, sets, search::bigcount(5000)));
  // Fewer than there are and than were asked for: the stop cut the rest.
  EXPECT_FALSE(listedall(written, 20000, search::bigcount(5000)));
  EXPECT_FALSE(listedall(written - 1, sets, search::bigcount(sets)));
}

} // namespace
