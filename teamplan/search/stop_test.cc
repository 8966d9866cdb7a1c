// The stop: raised by its time limit, an interrupt or its node budget,
// each limit in place of the one before, an interrupt for good.
#include <gtest/gtest.h>

#include <thread>

#include "stop.h"

namespace {

using namespace search;

// Waits, up to about ten seconds, for the stop to be raised: a guard, not a
// measure.
bool raisedwithin(const searchstop &stop) {
  for (int i = 0; i < 1000 && !stop.raised(); i++)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return stop.raised();
}

TEST(Stop, ATimeLimitRaisesItAndTheNextLimitLowersIt) {
  searchstop stop;
  EXPECT_FALSE(stop.raised());
  stop.limit(0);
  EXPECT_TRUE(stop.raised()); // at once, no timer needed
  stop.limit(-1);
  EXPECT_FALSE(stop.raised());
  stop.limit(0.02);
  EXPECT_TRUE(raisedwithin(stop));
  // A shared stop: the next search has a time limit of its own.
  stop.limit(3600);
  EXPECT_FALSE(stop.raised());
  stop.limit(0.01);
  EXPECT_TRUE(raisedwithin(stop));
  stop.limit(1e300); // beyond the clock's range: no limit
  EXPECT_FALSE(stop.raised());
}

TEST(Stop, AnInterruptStaysThroughLaterLimits) {
  searchstop stop;
  stop.limit(3600);
  stop.interrupt();
  EXPECT_TRUE(stop.raised());
  stop.limit(-1);
  EXPECT_TRUE(stop.raised());
  stop.limit(3600);
  EXPECT_TRUE(stop.raised());
}

TEST(Stop, TheBudgetRaisesItOncePassed) {
  searchstop stop;
  stop.budget(100);
  stop.count(64);
  stop.count(36);
  EXPECT_FALSE(stop.raised());
  EXPECT_EQ(stop.nodes(), 100u);
  stop.count(1);
  EXPECT_TRUE(stop.raised());
  stop.limit(-1); // a new time limit does not give the budget back
  EXPECT_TRUE(stop.raised());
  searchstop spent;
  spent.count(10);
  spent.budget(5); // a budget already passed
  EXPECT_TRUE(spent.raised());
}

TEST(Stop, WorkersSeeTheTimerRaiseIt) {
  searchstop stop;
  stop.limit(0.05);
  std::vector<std::thread> workers;
  std::vector<unsigned long long> counted(4, 0);
  for (std::size_t i = 0; i < counted.size(); i++)
    workers.emplace_back([&stop, &counted, i] {
      while (!stop.raised()) {
        stop.count(1);
        counted[i]++;
        std::this_thread::yield();
      }
    });
  bool raised = raisedwithin(stop);
  if (!raised) stop.interrupt(); // the workers end either way
  for (std::thread &t : workers) t.join();
  EXPECT_TRUE(raised);
  unsigned long long total = 0;
  for (unsigned long long c : counted) total += c;
  EXPECT_EQ(stop.nodes(), total);
}

} // namespace
