// teamplan where the system will not start its threads (an address space
// too small for another stack): the workers that did start do the share
// of those that did not, down to the calling thread alone, and the answer
// is the one of an unlimited run, or "out of memory" and status 2; never
// an abort.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "sanitized.h"
#include "tests/support/folder.h"
#include "tests/support/leaguefolder.h"
#include "tests/support/run.h"

namespace {

// Removes a folder made by leaguefolder at the end of the test.
struct removed {
  std::string path;
  ~removed() { runshell("rm -rf " + shellquote(path)); }
};

// The league of n teams where a and b meet entry(a, b) times (a < b).
template <class Entry>
std::vector<std::vector<int>> league(std::size_t n, Entry entry) {
  std::vector<std::vector<int>> entries(n, std::vector<int>(n, 0));
  for (std::size_t a = 0; a < n; a++)
    for (std::size_t b = a + 1; b < n; b++)
      entries[a][b] = entries[b][a] = entry(a, b);
  return entries;
}

TEST(Threads, AWorkerThatCannotStartLeavesItsShareToTheOthers) {
  if (sanitized) GTEST_SKIP() << "no address-space limit under a sanitizer";
  // 60 teams, every two of them meeting 1 to 3 times: the fewest-games walk
  // on workers, for fewest and for page.
  removed allmeet{leaguefolder(league(60, [](std::size_t a, std::size_t b) {
    return 1 + static_cast<int>(a * b % 3);
  }))};
  // 120 teams, each two meeting with a chance of one in ten: best's walks
  // and search on workers, and fewest's sets of no games counted on them.
  std::mt19937 random(3);
  removed sparse{leaguefolder(league(120, [&random](std::size_t, std::size_t) {
    return random() % 10 == 0 ? 1 : 0;
  }))};
  struct run {
    const removed &dir;
    std::vector<std::string> args;
  };
  const std::vector<run> runs = {{allmeet, {"fewest", "5"}},
                                 {allmeet, {"fewest", "5", "--count"}},
                                 {allmeet, {"fewest", "4"}},
                                 {allmeet, {"fewest", "6", "--time", "600"}},
                                 {allmeet, {"page"}},
                                 {sparse, {"best"}},
                                 {sparse, {"best", "--count", "--time", "600"}},
                                 {sparse, {"fewest", "7"}}};
  runsetup plain;
  plain.seconds = 120;
  plain.env = {"TEAMPLAN_THREADS=4"};
  for (const run &each : runs) {
    std::vector<std::string> args = each.args;
    args.push_back(each.dir.path);
    std::string what;
    for (const std::string &arg : each.args) what += arg + " ";
    what += &each.dir == &allmeet ? "(all meet)" : "(sparse)";
    runresult whole = runteamplan(args, plain);
    ASSERT_EQ(whole.status, 0) << what << whole.err;
    int answered = 0;
    // From 16 to 48 MB; the page every 256 KB up to 64 MB, since a page cut
    // short by the memory shows only in narrow bands of limits.
    const bool page = each.args[0] == "page";
    const long long step = page ? 256 << 10 : 4 << 20;
    const long long most = page ? 64 << 20 : 48 << 20;
    for (long long limit = 16 << 20; limit <= most; limit += step) {
      SCOPED_TRACE(what + " under " + std::to_string(limit >> 10) + " KB");
      runsetup limited = plain;
      limited.addressspace = limit;
      runresult r = runteamplan(args, limited);
      ASSERT_TRUE(r.status == 0 || r.status == 2) << r.status << r.err;
      if (r.status == 2) {
        EXPECT_EQ(r.err, "teamplan: out of memory\n");
        continue;
      }
      answered++;
      EXPECT_TRUE(r.out == whole.out)
          << r.out.size() << " bytes written, not " << whole.out.size();
      EXPECT_EQ(r.err, whole.err);
    }
    // Some limit leaves room for the search but not for its threads.
    EXPECT_GT(answered, 0) << what;
  }
}

// With no thread for the stop's timer either, --time still stops a search
// that cannot end in seconds: its nodes look at the clock.
TEST(Threads, ATimeLimitStopsASearchWithNoTimerThread) {
  if (sanitized) GTEST_SKIP() << "no address-space limit under a sanitizer";
  // 400 teams in 12 rounds of random pairings.
  const std::size_t n = 400;
  std::mt19937 random(400);
  std::vector<std::vector<int>> entries(n, std::vector<int>(n, 0));
  std::vector<std::size_t> order(n);
  for (std::size_t i = 0; i < n; i++) order[i] = i;
  for (int round = 0; round < 12; round++) {
    std::shuffle(order.begin(), order.end(), random);
    for (std::size_t i = 0; i < n; i += 2)
      entries[order[i]][order[i + 1]] = entries[order[i + 1]][order[i]] = 1;
  }
  removed hard{leaguefolder(entries)};
  // (fewest runs out of memory under such limits before it searches.)
  for (const char *mode : {"--count", "--one"}) {
    std::vector<std::string> args = {"best", mode, "--time", "0.5", hard.path};
    // Under about 20 MB not even the timer's thread starts.
    int stopped = 0;
    for (long long megabytes = 12; megabytes <= 24; megabytes += 2) {
      SCOPED_TRACE(std::string(mode) + " under " + std::to_string(megabytes) +
                   " MB");
      runsetup limited;
      limited.seconds = guardof(30);
      limited.addressspace = megabytes << 20;
      runresult r = runteamplan(args, limited);
      ASSERT_TRUE(r.status == 3 || r.status == 2) << r.status << r.err;
      if (r.status == 2) {
        EXPECT_EQ(r.err, "teamplan: out of memory\n");
      }
      stopped += r.status == 3;
    }
    EXPECT_GT(stopped, 0) << mode;
  }
}

} // namespace
