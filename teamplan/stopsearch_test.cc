// best and fewest stopped: by --time while searching and while listing, by
// Ctrl+C, and the progress line on a terminal, one table over both
// commands (each command's test file adds its row).
#include "stopsearch_test.h"

#include <csignal>
#include <filesystem>
#include <regex>

#include "tests/support/run.h"
#include "tests/support/terminal.h"

stopleague::~stopleague() {
  std::filesystem::remove_all(dir);
}

namespace {

// The row's words, then `more`.
std::vector<std::string> with(const std::vector<std::string> &words,
                              const std::vector<std::string> &more) {
  std::vector<std::string> args = words;
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST_P(StopSearch, StopsAtTheTimeLimitWithWhatItFound) {
  const stopcommand &c = GetParam();
  std::unique_ptr<stopleague> league = c.hardleague();
  const std::string &dir = league->dir;
  // A stop that does not stop fails here in seconds, not after the hours
  // the whole search would take.
  runsetup stopped;
  stopped.seconds = guardof(20);
  runresult listed = runteamplan(
      with(c.words, {"--time", c.listtime, "--limit", "3", dir}), stopped);
  EXPECT_EQ(listed.status, 3);
  EXPECT_EQ(listed.err, "");
  league->checkstopped(listed.out, 3);
  // With --count nothing on the output, the header on the error output.
  runresult counted = runteamplan(
      with(c.words, {"--count", "--time=" + c.counttime, dir}), stopped);
  EXPECT_EQ(counted.status, 3);
  EXPECT_EQ(counted.out, "");
  std::string prefix = "teamplan: ";
  ASSERT_EQ(counted.err.compare(0, prefix.size(), prefix), 0) << counted.err;
  EXPECT_TRUE(std::regex_match(counted.err.substr(prefix.size()),
                               std::regex(c.countheader)))
      << counted.err;
  league->moretimecases();
}

// Ctrl+C stops the search with what it found; a second one ends teamplan.
// The first Ctrl+C comes 1.5 s in, well after teamplan has set its handler
// even on a slow, loaded machine (before that it would simply be killed).
TEST_P(StopSearch, InterruptStopsTheSearch) {
  const stopcommand &c = GetParam();
  std::unique_ptr<stopleague> league = c.hardleague();
  const std::string &dir = league->dir;
  ranterminal once = runonterminal(
      with(c.words, {"--quiet", "--limit", "2", dir}), dir, 1, 1.5);
  EXPECT_EQ(once.status, 3);
  EXPECT_EQ(once.signal, 0);
  EXPECT_EQ(once.seen, "");
  league->checkstopped(once.out, 2);
  // Its output held, the first Ctrl+C leaves it waiting to write.
  ranterminal twice = runonterminal(with(c.words, {"--quiet", dir}), dir, 2,
                                    1.5, standardout::held);
  EXPECT_EQ(twice.signal, SIGINT);
  EXPECT_EQ(twice.status, -1);
}

// On a terminal, a progress line from the first second on, at most four
// times a second, erased at the end; --quiet gets none.
TEST_P(StopSearch, ShowsProgressOnATerminal) {
  const stopcommand &c = GetParam();
  std::unique_ptr<stopleague> league = c.hardleague();
  const std::string &dir = league->dir;
  ranterminal r =
      runonterminal(with(c.words, {"--count", "--time", "2.1", dir}), dir);
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(std::regex_match(r.seen, std::regex(c.progress))) << r.seen;
  std::size_t updates = 0;
  for (std::size_t at = r.seen.find("searching"); at != std::string::npos;
       at = r.seen.find("searching", at + 1))
    updates++;
  EXPECT_GE(updates, 1u);
  EXPECT_LE(updates, 6u); // 1.0 to 2.1 s at four a second
  ranterminal quiet = runonterminal(
      with(c.words, {"--count", "--quiet", "--time", "1.3", dir}), dir);
  EXPECT_EQ(quiet.status, 3);
  EXPECT_EQ(quiet.seen.find("searching"), std::string::npos) << quiet.seen;
}

// A long --limit is listed past the search's own batch, each set as it is
// found, and --time stops that listing too (Ctrl+C sets the same stop, as
// the interrupt test shows; no window between the reading and the end of
// the listing holds in every build to aim one at): status 3, the sets so
// far in order, and a last line saying the list was cut.
TEST_P(StopSearch, StopsWhileListing) {
  const stopcommand &c = GetParam();
  std::unique_ptr<stopleague> league = c.longlisting();
  runsetup in;
  in.seconds = guardof(20);
  runresult timed = runteamplan(
      with(c.listwords, {"--limit", "1000000", "--time", "0.5", league->dir}),
      in);
  EXPECT_EQ(timed.status, 3);
  EXPECT_EQ(timed.err, "");
  league->checkstopped(timed.out, 1000000);
}

std::string rowname(const testing::TestParamInfo<stopcommand> &info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Commands, StopSearch,
                         testing::Values(bestrow(), fewestrow()), rowname);

// page's searches share one stop: one Ctrl+C during the first of them
// stops the second too (each has half of a --time far beyond the run's
// guard), and the page is written with what they found.
TEST(PageStop, OneCtrlCStopsEverySearchOfThePage) {
  std::unique_ptr<stopleague> league = bestrow().hardleague();
  const std::string &dir = league->dir;
  ranterminal r = runonterminal({"page", "--time", "3600", "--with", "1", dir},
                                dir, 1, 1.5);
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.seen, "");
  // Both answers say they are not proven, and the page is whole.
  std::size_t unproven = 0;
  for (std::size_t at = r.out.find("not proven"); at != std::string::npos;
       at = r.out.find("not proven", at + 1))
    unproven++;
  EXPECT_GE(unproven, 2u) << r.out.size();
  EXPECT_NE(r.out.find("</html>"), std::string::npos);
}

} // namespace
