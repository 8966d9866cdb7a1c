// The table of best and fewest for the tests of a stopped search: each
// row says how its command is called, the league it cannot prove in
// seconds, and how to check what it wrote when stopped.
#ifndef TEAMPLAN_STOPSEARCH_TEST_H
#define TEAMPLAN_STOPSEARCH_TEST_H

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// A league written to a scratch folder, with the check of a stopped
// search's output on it; the folder is removed with it.
struct stopleague {
  std::string dir;
  // Checks a stopped search's output: a header, then 1 to `limit` sets.
  std::function<void(const std::string &out, std::size_t limit)> checkstopped;
  // The command's own cases of a --time limit on this league.
  std::function<void()> moretimecases = [] {};
  ~stopleague();
};

struct stopcommand {
  std::string name;               // the row's name: "Best" or "Fewest"
  std::vector<std::string> words; // the command and its words before options
  std::function<std::unique_ptr<stopleague>()> hardleague;
  std::string listtime;  // --time for a listing with --limit 3
  std::string counttime; // --time for --count
  // The header of a stopped --count on the error output, after "teamplan: ".
  std::string countheader;
  // The progress line's whole transcript on a terminal, as a regex.
  std::string progress;
  // A league whose sets are proven at once and too many to list in
  // seconds, the words before its options, and the check of a listing cut
  // short on it.
  std::vector<std::string> listwords;
  std::function<std::unique_ptr<stopleague>()> longlisting;
};

// A row is shown by its name (in a failure and in the test's name).
inline void PrintTo(const stopcommand &c, std::ostream *out) {
  *out << c.name;
}

class StopSearch : public testing::TestWithParam<stopcommand> {};

// The rows, each in its command's test file.
stopcommand bestrow();
stopcommand fewestrow();

#endif
