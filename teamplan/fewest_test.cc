// teamplan fewest through the real executable: whole outputs on a 6-team
// league with one-sided and negative entries, the example season, and the
// usage errors of K and --with that need a league (the others are in
// usage_test.cc's table); fewest's row of the table of searches stopped by
// --time and Ctrl+C and of the progress line (stopsearch_test.cc).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>

#include "fewest.h"
#include "stopsearch_test.h"
#include "tests/support/child.h"
#include "tests/support/folder.h"
#include "tests/support/leaguefolder.h"
#include "tests/support/oracle.h"
#include "tests/support/run.h"
#include "tests/support/terminal.h"

namespace {

struct fewestcase {
  std::vector<std::string> args; // after "fewest"
  int status;
  std::string out;
  std::string err;
};

// Runs each case in dir and compares everything it leaves.
void runcases(const std::vector<fewestcase> &cases, const std::string &dir) {
  runsetup in;
  in.dir = dir;
  for (const fewestcase &c : cases) {
    std::vector<std::string> args{"fewest"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    runresult r = runteamplan(args, in);
    std::string what = testing::PrintToString(args);
    EXPECT_EQ(r.out, c.out) << what;
    EXPECT_EQ(r.err, c.err) << what;
    EXPECT_EQ(r.status, c.status) << what;
  }
}

const std::string hint = "Try 'teamplan fewest --help' for more information.\n";

// Random small leagues as teampick reads them, with one-sided, negative
// and unequal entries, against a brute force over every set of teams that
// reads the games from the entries on its own.
TEST(FewestCommand, ReadsTheGamesFromTheEntries) {
  std::mt19937 random(29);
  for (int round = 0; round < 200; round++) {
    league lg;
    lg.n = 2 + static_cast<int>(random() % 10);
    std::size_t n = static_cast<std::size_t>(lg.n);
    lg.value.assign(n * n, 0);
    for (short &v : lg.value) {
      unsigned kind = static_cast<unsigned>(random() % 10);
      if (kind >= 6) v = static_cast<short>(1 + random() % 5);
      if (kind == 5)
        v = static_cast<short>(-1 - static_cast<int>(random() % 3));
    }
    lg.name.assign(n, "");
    std::vector<int> with;
    if (random() % 2) with.push_back(static_cast<int>(random() % n));
    for (int k = std::max<int>(1, static_cast<int>(with.size())); k <= lg.n;
         k++) {
      // Every k-set holding `with`.
      long long fewest = -1, count = 0;
      eachksubset(lg.n, k, [&](const std::vector<int> &set) {
        if (!with.empty() &&
            std::find(set.begin(), set.end(), with[0]) == set.end())
          return;
        long long games = 0;
        for (std::size_t i = 0; i < set.size(); i++)
          for (std::size_t j = i + 1; j < set.size(); j++) {
            std::size_t a = static_cast<std::size_t>(set[i]),
                        b = static_cast<std::size_t>(set[j]);
            short ab = lg.value[a * n + b], ba = lg.value[b * n + a];
            long long one = ab > 0 ? ab : ab < 0 ? 1 : 0;
            long long other = ba > 0 ? ba : ba < 0 ? 1 : 0;
            games += std::max(one, other);
          }
        if (fewest < 0 || games < fewest) {
          fewest = games;
          count = 0;
        }
        if (games == fewest) count++;
      });
      search::fewestrequest request;
      request.k = k;
      request.with = with;
      search::fewestresult f = search::findfewest(leaguegames(lg), request);
      std::string what = std::to_string(round) + " k " + std::to_string(k);
      EXPECT_EQ(static_cast<long long>(f.games), fewest) << what;
      EXPECT_EQ(f.count.text(), std::to_string(count)) << what;
    }
  }
}

// testdata/fewest: 1-2 play 2 games, 2-3 3 and 4-6 4 (both rows); only
// 1's row says 1-5 (1 game) and only 6's says 5-6 (2); 3's row says -1 for
// 3-4, which is 1 game.
TEST(FewestCommand, WritesTheSetsOfASmallLeague) {
  runcases(
      {
          {{"3"},
           0,
           "fewest games among 3 teams: 0\n"
           "  1 3 6  Ash Cedar Fir\n"
           "  2 4 5  Birch Dogwood Elm\n"
           "showing 2 of 2 sets\n",
           ""},
          {{"4"},
           0,
           "fewest games among 4 teams: 2\n"
           "  1 3 4 5  Ash Cedar Dogwood Elm  1-5: 1, 3-4: 1\n"
           "showing 1 of 1 set\n",
           ""},
          {{"3", "--with", "2"},
           0,
           "fewest games among 3 teams with teams 2: 0\n"
           "  2 4 5  Birch Dogwood Elm\n"
           "showing 1 of 1 set\n",
           ""},
          {{"2", "--with", "4", "--with=3,4"},
           0,
           "fewest games among 2 teams with teams 3 4: 1\n"
           "  3 4  Cedar Dogwood  3-4: 1\n"
           "showing 1 of 1 set\n",
           ""},
          {{"--limit", "1", "3", "--with", "6,5"},
           0,
           "fewest games among 3 teams with teams 5 6: 2\n"
           "  2 5 6  Birch Elm Fir  5-6: 2\n"
           "showing 1 of 2 sets\n",
           ""},
          {{"1", "--limit=0"},
           0,
           "fewest games among 1 team: 0\nshowing 0 of 6 sets\n",
           ""},
          {{"3", "--count"}, 0, "0 2\n", ""},
          {{"6", "--count"}, 0, "13 1\n", ""},
          {{"5", "--count", "--with", "2,6"}, 0, "8 1\n", ""},
          {{"7"},
           2,
           "",
           "teamplan: K must be from 1 to 6, the number of teams, not 7\n" +
               hint},
          {{"2", "--with", "1,2,3"},
           2,
           "",
           "teamplan: --with gives 3 teams, more than K (2)\n" + hint},
      },
      std::string(TESTDATA_DIR) + "/fewest");
}

TEST(FewestCommand, WritesTheSetsOfTheExampleSeason) {
  runcases(
      {
          {{"8", "--limit", "3"},
           0,
           "fewest games among 8 teams: 6\n"
           "   4  7 10 11 14 20 24 29  Dunfell_Foxes Glenbrook_Stoats "
           "Juniper_Kites Kestrelby_Moles Northwold_Rooks Thornbury_Plovers "
           "Yarrowdale_Lynxes Driftmoor_Crakes  4-20: 2, 7-14: 2, 7-29: 2\n"
           "showing 1 of 1 set\n",
           ""},
          {{"4", "--with", "2,5", "--limit", "2"},
           0,
           "fewest games among 4 teams with teams 2 5: 0\n"
           "   2  5  6 17  Brackwater_Owls Elmhollow_Badgers Fernwick_Hares "
           "Quillby_Weasels\n"
           "   2  5  6 27  Brackwater_Owls Elmhollow_Badgers Fernwick_Hares "
           "Birchcombe_Bison\n"
           "showing 2 of 11 sets\n",
           ""},
          // The README's example, with teams by name.
          {{"7", "--with", "dunfell_foxes,glenbrook_stoats", "--limit", "1"},
           0,
           "fewest games among 7 teams with teams 4 7: 4\n"
           "   4  7 10 11 14 20 24  Dunfell_Foxes Glenbrook_Stoats "
           "Juniper_Kites Kestrelby_Moles Northwold_Rooks Thornbury_Plovers "
           "Yarrowdale_Lynxes  4-20: 2, 7-14: 2\n"
           "showing 1 of 3 sets\n",
           ""},
          // The largest sets that never meet have 6 teams, as best says.
          {{"6", "--count"}, 0, "0 6\n", ""},
      },
      std::string(TESTDATA_DIR) + "/../../examples/season");
}

// Stopped at once, the first line says that no bound is proven yet where
// the bound is still no more than the games every set plays (0, or the
// games among the --with teams), and gives a bound that says something.
TEST(FewestCommand, AStopAtOnceSaysNoBoundIsProvenYet) {
  // 100 teams, each two meeting with a chance of one in twenty: half of
  // them play a few games, and the first bound is 0.
  std::mt19937 random(7);
  const std::size_t n = 100;
  std::vector<std::vector<int>> games(n, std::vector<int>(n, 0));
  for (std::size_t a = 0; a < n; a++)
    for (std::size_t b = a + 1; b < n; b++)
      if (random() % 20 == 0) games[a][b] = games[b][a] = 1;
  std::string dir = leaguefolder(games);
  runresult listed = runteamplan({"fewest", "50", "--time", "0", dir});
  runresult counted =
      runteamplan({"fewest", "50", "--count", "--time", "0", dir});
  runresult with = runteamplan(
      {"fewest", "50", "--time", "0", "--limit", "1", "--with", "1,2", dir});
  std::filesystem::remove_all(dir);
  const std::string nobound = " \\(not proven: no bound proven yet\\)\n";
  EXPECT_EQ(listed.status, 3);
  EXPECT_TRUE(std::regex_search(
      listed.out,
      std::regex("^fewest games found among 50 teams: [1-9][0-9]*" + nobound)))
      << listed.out;
  EXPECT_EQ(counted.status, 3);
  EXPECT_EQ(counted.out, "");
  EXPECT_TRUE(std::regex_match(
      counted.err,
      std::regex("teamplan: fewest games found among 50 teams: [1-9][0-9]*" +
                 nobound)))
      << counted.err;
  EXPECT_EQ(with.status, 3);
  EXPECT_TRUE(std::regex_search(
      with.out, std::regex("^fewest games found among 50 teams with teams 1 "
                           "2: [1-9][0-9]*" +
                           nobound)))
      << with.out;
  // On the example season the first bound says something.
  runcases({{{"12", "--time", "0", "--count"},
             3,
             "",
             "teamplan: fewest games found among 12 teams: 44 (not proven: no "
             "set plays fewer than 6 games)\n"}},
           std::string(TESTDATA_DIR) + "/../../examples/season");
}

// The same runs with and without a --time they need not reach give the
// same output.
TEST(FewestCommand, ATimeLimitNotReachedChangesNothing) {
  const std::vector<std::vector<std::string>> runs = {
      {"8", "--limit", "3"},
      {"4", "--with", "2,5", "--limit", "2"},
      {"6", "--count"},
      {"30", "--limit", "1"},
  };
  runsetup in;
  in.dir = std::string(TESTDATA_DIR) + "/../../examples/season";
  for (const std::vector<std::string> &run : runs) {
    std::vector<std::string> args{"fewest"};
    args.insert(args.end(), run.begin(), run.end());
    runresult plain = runteamplan(args, in);
    args.insert(args.end(), {"--time", "1000", "--quiet"});
    runresult timed = runteamplan(args, in);
    std::string what = testing::PrintToString(args);
    EXPECT_EQ(plain.status, 0) << what;
    EXPECT_EQ(timed.out, plain.out) << what;
    EXPECT_EQ(timed.err, plain.err) << what;
    EXPECT_EQ(timed.status, plain.status) << what;
  }
}

// A league too big to search through in seconds for 60 teams: 200 teams,
// 12 rounds of random pairings, a pair drawn twice playing 2 games, in a
// scratch folder. `games` gets the games of each two teams.
std::string hardleague(std::vector<std::vector<int>> &games) {
  const std::size_t n = 200;
  std::mt19937 rng(200);
  games.assign(n, std::vector<int>(n, 0));
  std::vector<std::size_t> order(n);
  for (std::size_t i = 0; i < n; i++) order[i] = i;
  for (int round = 0; round < 12; round++) {
    std::shuffle(order.begin(), order.end(), rng);
    for (std::size_t i = 0; i < n; i += 2) {
      games[order[i]][order[i + 1]]++;
      games[order[i + 1]][order[i]]++;
    }
  }
  return leaguefolder(games);
}

// The first line of a search stopped before its proof, for K teams, with
// what comes between "teams" and the colon: games found and bound.
std::string stoppedheader(int k, const std::string &with) {
  return "fewest games found among " + std::to_string(k) + " teams" + with +
         ": ([0-9]+) \\(not proven: (no set plays fewer than ([0-9]+) "
         "games|no bound proven yet)\\)\n";
}
std::regex stopped(int k, const std::string &with) {
  return std::regex(stoppedheader(k, with));
}

// Checks the rest of a fewest listing on the hard league for k teams,
// up to a line that starts with "showing " (left in `line`): 1 to `limit`
// sets in order, each line exactly as the league makes it: its k teams
// ascending, their names, the pairs that meet with their games, which add
// up to `found`. How many sets there were.
std::size_t checksets(std::istream &lines, int k, const std::vector<int> &with,
                      std::size_t limit,
                      const std::vector<std::vector<int>> &games, long found,
                      std::string *line = nullptr) {
  std::string text;
  std::string &at = line ? *line : text;
  std::vector<std::vector<int>> sets;
  while (std::getline(lines, at) && at.compare(0, 8, "showing ") != 0) {
    std::istringstream words(at);
    std::vector<int> set;
    int team;
    for (int i = 0; i < k && words >> team; i++) set.push_back(team);
    EXPECT_EQ(static_cast<int>(set.size()), k) << at;
    for (int w : with)
      EXPECT_NE(std::find(set.begin(), set.end(), w), set.end()) << at;
    std::string expected = " ";
    for (int t : set) {
      std::string number = std::to_string(t);
      expected += std::string(4 - number.size(), ' ') + number;
    }
    expected += ' ';
    for (int t : set) expected += " T" + std::to_string(t);
    long total = 0;
    std::string pairs;
    for (std::size_t i = 0; i < set.size(); i++)
      for (std::size_t j = i + 1; j < set.size(); j++) {
        int g = games[static_cast<std::size_t>(set[i] - 1)]
                     [static_cast<std::size_t>(set[j] - 1)];
        if (g == 0) continue;
        total += g;
        pairs += (pairs.empty() ? "  " : ", ") + std::to_string(set[i]) + "-" +
                 std::to_string(set[j]) + ": " + std::to_string(g);
      }
    EXPECT_EQ(at, expected + pairs);
    EXPECT_TRUE(std::is_sorted(set.begin(), set.end())) << at;
    EXPECT_EQ(std::adjacent_find(set.begin(), set.end()), set.end()) << at;
    EXPECT_EQ(total, found) << at;
    sets.push_back(set);
  }
  EXPECT_GE(sets.size(), 1u);
  EXPECT_LE(sets.size(), limit);
  EXPECT_TRUE(std::is_sorted(sets.begin(), sets.end()));
  EXPECT_EQ(std::adjacent_find(sets.begin(), sets.end()), sets.end());
  return sets.size();
}

// Checks that `out` is a stopped search's output on the hard league for
// k teams holding `with`: the header with a bound no more than the games
// found, then 1 to `limit` sets in order, each line exactly as the league
// makes it: its k teams ascending, their names, the pairs that meet with
// their games, which add up to the games found.
void checkstopped(const std::string &out, int k, const std::vector<int> &with,
                  std::size_t limit,
                  const std::vector<std::vector<int>> &games) {
  std::string shown;
  for (int w : with) shown += " " + std::to_string(w);
  std::smatch m;
  std::string head = out.substr(0, out.find('\n') + 1);
  ASSERT_TRUE(std::regex_match(
      head, m, stopped(k, with.empty() ? "" : " with teams" + shown)))
      << out;
  // No bound proven: none above the games among the with teams, which
  // every set plays.
  long among = 0;
  for (std::size_t i = 0; i < with.size(); i++)
    for (std::size_t j = i + 1; j < with.size(); j++)
      among += games[static_cast<std::size_t>(with[i] - 1)]
                    [static_cast<std::size_t>(with[j] - 1)];
  long found = std::stol(m[1]), lower = m[3].matched ? std::stol(m[3]) : among;
  if (m[3].matched) {
    EXPECT_GT(lower, among) << "a bound that says nothing";
  }
  EXPECT_GE(found, lower);
  std::istringstream lines(out.substr(head.size()));
  std::string last;
  checksets(lines, k, with, limit, games, found, &last);
  EXPECT_EQ(last, "") << "a stopped search's list has no last line";
}
} // namespace

// Checks fewest 3's listing of 1000 teams with no games, cut short: the
// header, sets in order, and the line that says the list was cut.
static void checklisting(const std::string &out, std::size_t limit) {
  std::istringstream lines(out);
  std::string line;
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line, "fewest games among 3 teams: 0");
  std::vector<int> last;
  std::size_t sets = 0;
  while (std::getline(lines, line) && line.compare(0, 8, "showing ") != 0) {
    std::istringstream words(line);
    std::vector<int> set(3);
    for (int &t : set) words >> t;
    EXPECT_TRUE(last < set) << line;
    last = set;
    sets++;
  }
  EXPECT_GT(sets, 0u);
  EXPECT_LT(sets, limit);
  EXPECT_EQ(line,
            "showing " + std::to_string(sets) +
                " of 166167000 sets, stopped before the rest were listed");
  EXPECT_FALSE(std::getline(lines, line));
}

// The fewest row of the stopped-search table (stopsearch_test.cc): 60 of
// the hard league's 200 teams, its stopped outputs checked against the
// games of each two teams, and 1000 teams that play no games for the
// listing: every 3 of them play 0, 166167000 sets (listing a million
// takes seconds even in an optimized build).
stopcommand fewestrow() {
  stopcommand c;
  c.name = "Fewest";
  c.words = {"fewest", "60"};
  c.hardleague = [] {
    auto games = std::make_shared<std::vector<std::vector<int>>>();
    auto league = std::make_unique<stopleague>();
    league->dir = hardleague(*games);
    league->checkstopped = [games](const std::string &out, std::size_t limit) {
      checkstopped(out, 60, {}, limit, *games);
    };
    league->moretimecases = [games, dir = league->dir] {
      runresult with = runteamplan({"fewest", "60", dir, "--with", "T7,2",
                                    "--time", ".3", "--limit", "2"});
      EXPECT_EQ(with.status, 3);
      EXPECT_EQ(with.err, "");
      checkstopped(with.out, 60, {2, 7}, 2, *games);
      // At once, still with the set the first guess found.
      runresult now = runteamplan({"fewest", "60", "--time", "0", dir});
      EXPECT_EQ(now.status, 3);
      EXPECT_EQ(now.err, "");
      checkstopped(now.out, 60, {}, 20, *games);
      // 7 teams of this league that play no game among themselves are
      // found at once, so the fewest games are known when the count is
      // stopped.
      runresult known =
          runteamplan({"fewest", "7", "--count", "--time=0", dir});
      EXPECT_EQ(known.status, 3);
      EXPECT_EQ(known.out, "");
      EXPECT_EQ(known.err, "teamplan: fewest games among 7 teams: 0 (stopped "
                           "before every such set was counted)\n");
      // Listed, the first line says the games as proven and the last one
      // that the count was stopped.
      runresult listed = runteamplan({"fewest", "7", "--time=0", dir});
      EXPECT_EQ(listed.status, 3);
      EXPECT_EQ(listed.err, "");
      std::istringstream lines(listed.out);
      std::string line;
      std::getline(lines, line);
      EXPECT_EQ(line, "fewest games among 7 teams: 0");
      std::size_t sets = checksets(lines, 7, {}, 20, *games, 0, &line);
      EXPECT_EQ(line, "showing " + std::to_string(sets) +
                          (sets == 1 ? " set" : " sets") +
                          ", stopped before every such set was counted")
          << listed.out;
      EXPECT_FALSE(std::getline(lines, line));
    };
    return league;
  };
  c.listtime = "0.3";
  c.counttime = "0.3";
  c.countheader = stoppedheader(60, "");
  c.progress =
      // Before the first set is found (a slow machine, a sanitizer build)
      // the line says "fewest found ?".
      "(\rsearching: [0-9]+\\.[0-9] s, fewest found ([0-9]+|\\?), no set under "
      "[0-9]+, [0-9]+ nodes/s *)+\r *\r"
      "teamplan: fewest games found among 60 teams: [0-9]+ \\(not proven: "
      "(no set plays fewer than [0-9]+ games|no bound proven yet)\\)\r\n";
  c.listwords = {"fewest", "3"};
  c.longlisting = [] {
    auto league = std::make_unique<stopleague>();
    league->dir = leaguefolder(
        std::vector<std::vector<int>>(1000, std::vector<int>(1000)));
    league->checkstopped = [](const std::string &out, std::size_t limit) {
      checklisting(out, limit);
    };
    return league;
  };
  return c;
}

// A count that runs on long after the proof (every 9 of the hard league's
// 200 teams that play no game: minutes on one thread): the first line of
// the listing comes as soon as the fewest games are proven, while
// teamplan is still counting; a Ctrl+C then ends the list with the sets
// met so far and a last line that says the count was stopped.
TEST(FewestCommand, FirstLineComesOnceProvenWhileTheSetsAreCounted) {
  std::vector<std::vector<int>> games;
  std::string dir = hardleague(games);
  int pipeout[2];
  ASSERT_EQ(pipe(pipeout), 0);
  int none = open("/dev/null", O_RDWR);
  ASSERT_GE(none, 0);
  childsetup setup;
  setup.env = {"TEAMPLAN_THREADS=1"};
  setup.in = setup.err = none;
  setup.out = pipeout[1];
  pid_t pid =
      startchild(setup, {teamplanexe(), "fewest", "9", "--limit", "3", dir});
  close(pipeout[1]);
  close(none);
  ASSERT_GT(pid, 0);
  // The first line, waited for up to a minute (a guard, not a measure).
  std::string out;
  pollfd ready = {pipeout[0], POLLIN, 0};
  char buffer[4096];
  while (out.find('\n') == std::string::npos && poll(&ready, 1, 60000) > 0) {
    ssize_t got = read(pipeout[0], buffer, sizeof buffer);
    if (got <= 0) break;
    out.append(buffer, static_cast<std::size_t>(got));
  }
  EXPECT_NE(out.find('\n'), std::string::npos) << "no line before the Ctrl+C";
  int state = 0;
  EXPECT_EQ(waitpid(pid, &state, WNOHANG), 0) << "teamplan ended first";
  kill(pid, SIGINT);
  out += readtoend(pipeout[0]);
  close(pipeout[0]);
  EXPECT_EQ(waitchild(pid), 3);
  std::istringstream lines(out);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "fewest games among 9 teams: 0") << out;
  std::size_t sets = checksets(lines, 9, {}, 3, games, 0, &line);
  EXPECT_EQ(line, "showing " + std::to_string(sets) +
                      (sets == 1 ? " set" : " sets") +
                      ", stopped before every such set was counted")
      << out;
  EXPECT_FALSE(std::getline(lines, line));
  // A full disk, met by that first line while the count runs: the reason
  // is told as for any failed write.
  if (std::filesystem::exists("/dev/full")) {
    runsetup full;
    full.outto = "/dev/full";
    full.env = {"TEAMPLAN_THREADS=1"};
    runresult r = runteamplan({"fewest", "9", "--time", "1", dir}, full);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "teamplan: cannot write the output: No space left on "
                     "device\n");
  }
  std::filesystem::remove_all(dir);
}

// Both outputs on one terminal: the first line comes between progress
// lines, never inside one (a progress line shown before it is erased
// first), and the progress line goes on after it while the sets are
// counted, until a Ctrl+C. Sets, then the last line, as through a pipe.
TEST(FewestCommand, FirstLineAndProgressShareATerminal) {
  std::vector<std::vector<int>> games;
  std::string dir = hardleague(games);
  ranterminal r = runonterminal({"fewest", "9", "--limit", "3", dir}, dir, 1,
                                3.5, standardout::terminal);
  EXPECT_EQ(r.status, 3);
  const std::string progress =
      "\rsearching: [0-9]+\\.[0-9] s, [^\r\n]*, [0-9]+ nodes/s *";
  const std::string set = "( +[0-9]+){9}  (T[0-9]+ ?){9}\r\n";
  EXPECT_TRUE(std::regex_match(
      r.seen,
      std::regex("((" + progress + ")+\r *\r)?" +
                 "fewest games among 9 teams: 0\r\n"
                 "(\rsearching: [0-9]+\\.[0-9] s, fewest 0 proven, counting "
                 "the sets, [0-9]+ nodes/s *)+\r *\r"
                 "(" +
                 set +
                 "){1,3}"
                 "showing [1-3] sets?, stopped before every such set was "
                 "counted\r\n")))
      << r.seen;
  std::filesystem::remove_all(dir);
}
