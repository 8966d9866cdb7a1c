// teamplan best stopped: at once, Ctrl+C ignored, its stopped-search row.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <regex>
#include <sstream>

#include "bestfixture.h"
#include "stopsearch_test.h"
#include "tests/support/leaguefolder.h"
#include "tests/support/run.h"

namespace {

// Stopped before the search bounded more than the teams there are, the
// first line says that no bound is proven yet rather than a number that
// says nothing.
TEST(Best, AStopAtOnceSaysNoBoundIsProvenYet) {
  const std::string season =
      std::string(TESTDATA_DIR) + "/../../examples/season";
  const std::string found =
      "  10 13 14 20 24 29  Juniper_Kites Mossbank_Newts Northwold_Rooks "
      "Thornbury_Plovers Yarrowdale_Lynxes Driftmoor_Crakes\n";
  struct stopcase {
    std::vector<std::string> args;
    std::string out, err;
  };
  const std::vector<stopcase> cases = {
      {{"best", "--time", "0", "--limit", "2"},
       "largest size found: 6 (not proven: no bound proven yet)\n" + found,
       ""},
      {{"best", "--time", "0", "--one"},
       "largest size found: 6 (not proven: no bound proven yet)\n" + found,
       ""},
      {{"best", "--time", "0", "--count"},
       "",
       "teamplan: largest size found: 6 (not proven: no bound proven yet)\n"},
      // With picks, no bound past the teams that can join them.
      {{"best", "--time", "0", "--with", "2,5", "--limit", "1"},
       "largest size found with teams 2 5: 6 (not proven: no bound proven "
       "yet)\n"
       "   2  5 13 17 27 29  Brackwater_Owls Elmhollow_Badgers Mossbank_Newts "
       "Quillby_Weasels Birchcombe_Bison Driftmoor_Crakes\n",
       ""},
  };
  for (const stopcase &c : cases) {
    std::string what = testing::PrintToString(c.args);
    runresult r = runin(c.args, season);
    EXPECT_EQ(r.status, 3) << what;
    EXPECT_EQ(r.out, c.out) << what;
    EXPECT_EQ(r.err, c.err) << what;
  }
}

// A league too big to prove in seconds: 400 teams, 12 rounds of random
// pairings (some pairs twice), written to a scratch folder. `meet` gets
// who meets whom.
std::string hardleague(std::vector<std::vector<bool>> &meet) {
  const std::size_t n = 400;
  std::mt19937 rng(400);
  meet.assign(n, std::vector<bool>(n, false));
  std::vector<std::size_t> order(n);
  for (std::size_t i = 0; i < n; i++) order[i] = i;
  for (int round = 0; round < 12; round++) {
    std::shuffle(order.begin(), order.end(), rng);
    for (std::size_t i = 0; i < n; i += 2)
      meet[order[i]][order[i + 1]] = meet[order[i + 1]][order[i]] = true;
  }
  std::vector<std::vector<int>> entries(n, std::vector<int>(n));
  for (std::size_t a = 0; a < n; a++)
    for (std::size_t b = 0; b < n; b++) entries[a][b] = meet[a][b];
  return leaguefolder(entries);
}

// The header of a search stopped before its proof: size found and bound,
// or that no bound below the number of teams was proven.
const char *stoppedheader =
    "largest size found: ([0-9]+) \\(not proven: (no set has more than "
    "([0-9]+) teams|no bound proven yet)\\)\n";
const std::regex stopped(stoppedheader);

// Checks that `out` is a stopped search's output on the hard league: the
// header with a bound above the size, then up to `limit` sets of that
// size, in order, of teams that do not meet.
void checkstopped(const std::string &out, std::size_t limit,
                  const std::vector<std::vector<bool>> &meet) {
  std::smatch m;
  std::string head = out.substr(0, out.find('\n') + 1);
  ASSERT_TRUE(std::regex_match(head, m, stopped)) << out;
  // No bound proven: none below the 400 teams.
  int size = std::stoi(m[1]), upper = m[3].matched ? std::stoi(m[3]) : 400;
  if (m[3].matched) {
    EXPECT_LT(upper, 400) << "a bound that says nothing";
  }
  EXPECT_GT(size, 0);
  EXPECT_LT(size, upper);
  EXPECT_LE(upper, 400);
  std::istringstream lines(out.substr(head.size()));
  std::string line;
  std::vector<std::vector<int>> sets;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::vector<int> set;
    std::string word;
    for (int i = 0; i < size && words >> word; i++)
      set.push_back(std::stoi(word));
    EXPECT_EQ(static_cast<int>(set.size()), size) << line;
    EXPECT_TRUE(std::is_sorted(set.begin(), set.end())) << line;
    for (int a : set)
      for (int b : set)
        EXPECT_FALSE(meet[static_cast<std::size_t>(a - 1)]
                         [static_cast<std::size_t>(b - 1)])
            << a << " meets " << b;
    for (int t : set) {
      ASSERT_TRUE(words >> word) << line;
      EXPECT_EQ(word, "T" + std::to_string(t));
    }
    sets.push_back(set);
  }
  EXPECT_GE(sets.size(), 1u);
  EXPECT_LE(sets.size(), limit);
  EXPECT_TRUE(std::is_sorted(sets.begin(), sets.end()));
}

// 30 disjoint triangles: 3^30 largest sets of 30 teams, proven at once,
// so a long --limit is all listing. Returns the folder.
std::string triangles() {
  std::vector<std::vector<int>> entries(90, std::vector<int>(90));
  for (std::size_t a = 0; a < 90; a++)
    for (std::size_t b = 0; b < 90; b++)
      entries[a][b] = a != b && a / 3 == b / 3;
  return leaguefolder(entries);
}

// Checks a listing cut short: the header, `sets` lines of sets, and the
// line that says the list was cut; returns how many sets it lists.
std::size_t checkcut(const std::string &out) {
  const std::string head = "largest size: 30\n";
  EXPECT_EQ(out.compare(0, head.size(), head), 0) << out.substr(0, 200);
  std::size_t lines = 0;
  for (char c : out) lines += c == '\n';
  std::size_t last = out.rfind('\n', out.size() - 2) + 1;
  std::string tail = out.substr(last);
  std::string want = "showing " + std::to_string(lines - 2) +
                     " of 205891132094649 sets, stopped before the rest "
                     "were listed\n";
  EXPECT_EQ(tail, want);
  return lines - 2;
}

// A caller that starts teamplan with SIGINT ignored (a shell's background
// job) keeps it ignored: the search goes on until SIGTERM ends it.
TEST(Best, AnInheritedInterruptIgnoreStaysIgnored) {
  std::vector<std::vector<bool>> meet;
  std::string dir = hardleague(meet);
  runresult r = runshell(
      "trap '' INT; " + shellquote(teamplanexe()) + " best --count --quiet " +
      shellquote(dir) +
      " & p=$!; sleep 1.5; kill -INT $p; sleep 1; "
      "if kill -0 $p; then echo running; kill -TERM $p; fi; wait $p; echo $?");
  EXPECT_EQ(r.out, "running\n143\n");
  std::filesystem::remove_all(dir);
}

} // namespace

// The best row of the stopped-search table (stopsearch_test.cc): the hard
// league, its stopped outputs checked against who meets whom, and the 30
// triangles for the listing.
stopcommand bestrow() {
  stopcommand c;
  c.name = "Best";
  c.words = {"best"};
  c.hardleague = [] {
    auto meet = std::make_shared<std::vector<std::vector<bool>>>();
    auto league = std::make_unique<stopleague>();
    league->dir = hardleague(*meet);
    league->checkstopped = [meet](const std::string &out, std::size_t limit) {
      checkstopped(out, limit, *meet);
    };
    league->moretimecases = [meet, dir = league->dir] {
      // --time 0 stops at once, with the sets the first walks found; one
      // that does not stop fails in seconds.
      runsetup quick;
      quick.seconds = guardof(20);
      runresult now = runteamplan({"best", "--time", "0", dir}, quick);
      EXPECT_EQ(now.status, 3);
      EXPECT_EQ(now.err, "");
      checkstopped(now.out, 20, *meet);
      for (const char *mode : {"--count", "--one"}) {
        runresult counted = runteamplan({"best", mode, "--time=0", dir}, quick);
        EXPECT_EQ(counted.status, 3) << mode;
        if (std::string(mode) == "--one") {
          checkstopped(counted.out, 1, *meet);
          EXPECT_EQ(counted.err, "");
          continue;
        }
        EXPECT_EQ(counted.out, "");
        EXPECT_TRUE(std::regex_match(
            counted.err, std::regex(std::string("teamplan: ") + stoppedheader)))
            << counted.err;
      }
      // A league the search proves in time is not cut short.
      runresult small = runin({"best", "--time", "100", "--count"},
                              std::string(TESTDATA_DIR) + "/small");
      EXPECT_EQ(small.out, "4 6\n");
      EXPECT_EQ(small.status, 0);
    };
    return league;
  };
  c.listtime = "0.5";
  c.counttime = ".2";
  c.countheader = stoppedheader;
  c.progress =
      // Before the first bound is known (a slow machine, a sanitizer
      // build) the line says "no set over ?".
      "(\rsearching: [0-9]+\\.[0-9] s, largest found [0-9]+, no set over "
      "([0-9]+|\\?), [0-9]+ nodes/s *)+\r *\r"
      "teamplan: largest size found: [0-9]+ \\(not proven: (no set has "
      "more than [0-9]+ teams|no bound proven yet)\\)\r\n";
  c.listwords = {"best"};
  c.longlisting = [] {
    auto league = std::make_unique<stopleague>();
    league->dir = triangles();
    league->checkstopped = [](const std::string &out, std::size_t limit) {
      EXPECT_LT(checkcut(out), limit);
    };
    return league;
  };
  return c;
}
