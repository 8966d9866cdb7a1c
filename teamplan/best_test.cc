// teamplan best: whole outputs on a small league, sizes and counts against
// the brute-force oracle on random leagues and the real seasons, an
// inherited ignored Ctrl+C, and best's row of the table of stopped searches
// and the progress line (stopsearch_test.cc).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>

#include "best.h"
#include "stopsearch_test.h"
#include "tests/support/folder.h"
#include "tests/support/leaguefolder.h"
#include "tests/support/oracle.h"
#include "tests/support/run.h"
#include "tests/support/seasons.h"
#include "tests/support/terminal.h"

namespace {

// runbest with no time limit and no progress line, errors to std::cerr.
int runbest(const league &lg, const std::vector<int> &with, std::size_t limit,
            bool countonly, std::ostream &out) {
  searchoptions o;
  o.limit = limit;
  o.countonly = countonly;
  return runbest(lg, with, o, out, std::cerr);
}

struct bestcase {
  std::vector<std::string> args; // after "best"
  int status;
  std::string out;
};

// Runs teamplan with args in folder dir.
runresult runin(const std::vector<std::string> &args, const std::string &dir) {
  runsetup setup;
  setup.dir = dir;
  return runteamplan(args, setup);
}

const char *warning = "teamplan: warning: the data files have 1 problem; run "
                      "'teamplan check' for details\n";

// The 12-team league in testdata/small: its one-sided entry (4 plays 10)
// counts as meeting.
TEST(Best, WritesTheSetsOfASmallLeague) {
  const std::string all =
      "   2  3  9 11  Brackwater_Owls Caldermoor_Herons Ivystone_Wrens "
      "Kestrelby_Moles\n"
      "   3  7  8 11  Caldermoor_Herons Glenbrook_Stoats Hollowmere_Voles "
      "Kestrelby_Moles\n"
      "   3  7  8 12  Caldermoor_Herons Glenbrook_Stoats Hollowmere_Voles "
      "Kestrelby_Moles_of_\n"
      "   3  7  9 11  Caldermoor_Herons Glenbrook_Stoats Ivystone_Wrens "
      "Kestrelby_Moles\n"
      "   4  5  6 12  Dunfell_Foxes Elmhollow_Badgers Fernwick_Hares "
      "Kestrelby_Moles_of_\n"
      "   4  6  8 12  Dunfell_Foxes Fernwick_Hares Hollowmere_Voles "
      "Kestrelby_Moles_of_\n";
  const bestcase cases[] = {
      {{}, 0, "largest size: 4\n" + all + "showing 6 of 6 sets\n"},
      {{"--limit", "2"},
       0,
       "largest size: 4\n" + all.substr(0, all.find("   3  7  8 12")) +
           "showing 2 of 6 sets\n"},
      {{"--limit=0"}, 0, "largest size: 4\nshowing 0 of 6 sets\n"},
      {{"--count"}, 0, "4 6\n"},
      {{"--with", "12,4", "--count"}, 0, "4 2\n"},
      {{"--with", "6", "--with", "4,4", "--limit", "1"},
       0,
       "largest size with teams 4 6: 4\n"
       "   4  5  6 12  Dunfell_Foxes Elmhollow_Badgers Fernwick_Hares "
       "Kestrelby_Moles_of_\n"
       "showing 1 of 2 sets\n"},
      {{"--with", "1"},
       0,
       "largest size with teams 1: 2\n"
       "   1  8  Ashvale_Otters Hollowmere_Voles\n"
       "   1 10  Ashvale_Otters Juniper_Kites\n"
       "showing 2 of 2 sets\n"},
      {{"--with", "1,10", "--limit", "5"},
       0,
       "largest size with teams 1 10: 2\n"
       "   1 10  Ashvale_Otters Juniper_Kites\n"
       "showing 1 of 1 set\n"},
      {{"--with", "4,10"},
       1,
       "team 4 (Dunfell_Foxes) and team 10 (Juniper_Kites) meet\n"
       "no set of teams that never meet holds teams 4 10\n"},
      {{"--with", "1,2,4"},
       1,
       "team 1 (Ashvale_Otters) and team 2 (Brackwater_Owls) meet\n"
       "team 1 (Ashvale_Otters) and team 4 (Dunfell_Foxes) meet\n"
       "no set of teams that never meet holds teams 1 2 4\n"},
      {{"--with", "1,2", "--count"}, 1, "0 0\n"},
  };
  std::string dir = std::string(TESTDATA_DIR) + "/small";
  for (const bestcase &c : cases) {
    std::vector<std::string> args{"best"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    runresult r = runin(args, dir);
    std::string what = testing::PrintToString(c.args);
    EXPECT_EQ(r.out, c.out) << what;
    EXPECT_EQ(r.err, warning) << what;
    EXPECT_EQ(r.status, c.status) << what;
  }
  // --one: the size, then one of the sets, with or without --with; it
  // takes no --count or --limit.
  struct onecase {
    std::vector<std::string> args; // after "best --one"
    std::string head;
    std::string sets; // the lines of which one is shown
  };
  const onecase ones[] = {
      {{}, "largest size: 4\n", all},
      {{"--with", "1"},
       "largest size with teams 1: 2\n",
       "   1  8  Ashvale_Otters Hollowmere_Voles\n"
       "   1 10  Ashvale_Otters Juniper_Kites\n"},
  };
  for (const onecase &c : ones) {
    std::vector<std::string> args{"best", "--one"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    runresult r = runin(args, dir);
    std::string what = testing::PrintToString(c.args);
    ASSERT_EQ(r.out.compare(0, c.head.size(), c.head), 0) << what << r.out;
    std::string line = r.out.substr(c.head.size());
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << what << r.out;
    EXPECT_NE(c.sets.find(line), std::string::npos) << what << r.out;
    EXPECT_EQ(r.err, warning) << what;
    EXPECT_EQ(r.status, 0) << what;
  }
  for (const char *other : {"--count", "--limit=3"}) {
    runresult r = runin({"best", "--one", other}, dir);
    std::string name = std::string(other).substr(2, 5);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "teamplan: --one does not go with --" + name +
                         "\nTry 'teamplan best --help' for more "
                         "information.\n");
    EXPECT_EQ(r.status, 2);
  }
}

// Who meets whom in lg, for the oracle.
std::vector<std::vector<bool>> meetings(const league &lg) {
  std::size_t n = static_cast<std::size_t>(lg.n);
  std::vector<std::vector<bool>> meet(n, std::vector<bool>(n));
  for (int a = 0; a < lg.n; a++)
    for (int b = 0; b < lg.n; b++)
      meet[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
          a != b && plays(lg, a, b);
  return meet;
}

// Random leagues of up to 16 teams, some entries one-sided.
TEST(Best, AgreesWithBruteForce) {
  std::mt19937 rng(2024);
  for (int round = 0; round < 60; round++) {
    league lg;
    lg.n = 2 + round % 15;
    std::size_t n = static_cast<std::size_t>(lg.n);
    double density = (round % 5 + 1) / 6.0;
    std::uniform_real_distribution<double> coin(0, 1);
    lg.value.assign(n * n, 0);
    lg.name.assign(n, "T");
    for (std::size_t a = 0; a < n; a++)
      for (std::size_t b = a + 1; b < n; b++) {
        if (coin(rng) >= density) continue;
        // Most pairs are written in both rows, some in one row only.
        double side = coin(rng);
        if (side < 0.9) lg.value[a * n + b] = 3;
        if (side < 0.8 || side >= 0.9) lg.value[b * n + a] = 3;
      }
    std::uniform_int_distribution<int> team(0, lg.n - 1);
    std::vector<std::vector<int>> withs{
        {}, {team(rng)}, {team(rng), team(rng)}};
    if (withs[2][0] == withs[2][1]) withs[2].pop_back();
    for (const std::vector<int> &with : withs) {
      largest want = largestsets(meetings(lg), with);
      std::ostringstream out;
      int status = runbest(lg, with, 0, true, out);
      std::string what = "league " + std::to_string(round);
      if (want.count == 0) {
        EXPECT_EQ(out.str(), "0 0\n") << what;
        EXPECT_EQ(status, 1) << what;
      } else {
        EXPECT_EQ(out.str(), std::to_string(want.size) + " " +
                                 std::to_string(want.count) + "\n")
            << what;
        EXPECT_EQ(status, 0) << what;
      }
      // --one: the size and the line of one of the largest sets.
      searchoptions one;
      one.one = true;
      std::ostringstream oneout;
      int onestatus = runbest(lg, with, one, oneout, std::cerr);
      if (want.count == 0) {
        EXPECT_EQ(onestatus, 1) << what;
        continue;
      }
      EXPECT_EQ(onestatus, 0) << what;
      std::vector<int> picks = with;
      std::sort(picks.begin(), picks.end());
      std::string head = "largest size" +
                         (picks.empty() ? std::string()
                                        : " with teams " + teamnumbers(picks)) +
                         ": " + std::to_string(want.size) + "\n";
      std::string got = oneout.str();
      ASSERT_EQ(got.compare(0, head.size(), head), 0) << what << got;
      bool listed = false;
      for (const std::vector<int> &set : want.sets)
        listed = listed || got.substr(head.size()) == setline(lg, set) + "\n";
      EXPECT_TRUE(listed) << what << got;
    }
  }
}

// 140 teams in 70 meeting pairs: 2^70 largest sets, written in full.
TEST(Best, WritesCountsBeyondSixtyFourBits) {
  league lg;
  lg.n = 140;
  std::size_t n = 140;
  lg.value.assign(n * n, 0);
  lg.name.assign(n, "T");
  for (std::size_t a = 0; a < n; a += 2) lg.value[a * n + a + 1] = 1;
  std::ostringstream count;
  EXPECT_EQ(runbest(lg, {}, 0, true, count), 0);
  EXPECT_EQ(count.str(), "70 1180591620717411303424\n");
  std::ostringstream listed;
  EXPECT_EQ(runbest(lg, {3}, 1, false, listed), 0);
  std::string line = " ";
  for (int t = 1; t <= 140; t += 2) {
    int team = t == 3 ? 4 : t; // the pick replaces team 3 of its pair
    std::string number = std::to_string(team);
    line += std::string(4 - number.size(), ' ') + number;
  }
  line += " ";
  for (int t = 0; t < 70; t++) line += " T";
  EXPECT_EQ(listed.str(), "largest size with teams 4: 70\n" + line +
                              "\nshowing 1 of 590295810358705651712 sets\n");
}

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

namespace {

TEST(Best, RealSeasonsAgreeWithTheOracle) {
  std::vector<realseason> seasons = realseasonsintree();
  if (seasons.empty()) return;
  EXPECT_EQ(seasons.size(), 4u);
  for (const realseason &rs : seasons) {
    const std::string &season = rs.name, &dir = rs.dir;
    largest want = largestsets(rs.meet);
    runresult r = runteamplan({"best", "--count", dir});
    EXPECT_EQ(r.out, std::to_string(want.size) + " " +
                         std::to_string(want.count) + "\n")
        << season;
    EXPECT_EQ(r.status, 0) << season;
    EXPECT_EQ(r.err, "") << season;
  }
}

} // namespace
