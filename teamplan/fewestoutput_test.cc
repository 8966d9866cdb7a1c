// teamplan fewest's whole outputs and the usage errors that need a league.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "fewest.h"
#include "fewestfixture.h"
#include "tests/support/oracle.h"
#include "tests/support/run.h"

namespace {

// Random small leagues as teampick reads them, with one-sided, negative
// and unequal entries, against a brute force over every set of teams that
// reads the games from the entries on its own.
TEST(FewestCommand, ReadsTheGamesFromTheEntries) {
  // The fixed seed gives the same leagues on each run, so the round and k in a failure message are
  // enough to find the case again.
  std::mt19937 random(29);
  for (int round = 0; round < 200; round++) {
    league lg;
    // 2 to 11 teams: at most 2048 subsets over all k, few enough to try each one in 200 rounds.
    lg.n = 2 + static_cast<int>(random() % 10);
    std::size_t n = static_cast<std::size_t>(lg.n);
    lg.value.assign(n * n, 0);
    for (short &v : lg.value) {
      // Of ten kinds, 0 to 4 leave the entry 0, 5 makes it -1 to -3 and 6 to 9 make it 1 to 5. A
      // team's entry against itself is filled too; the brute force never reads it, so findfewest
      // has to ignore it to agree.
      unsigned kind = static_cast<unsigned>(random() % 10);
      if (kind >= 6) v = static_cast<short>(1 + random() % 5);
      // The cast to int comes before the subtraction, which would otherwise be done in unsigned
      // arithmetic.
      if (kind == 5)
        v = static_cast<short>(-1 - static_cast<int>(random() % 3));
    }
    lg.name.assign(n, "");
    std::vector<int> with;
    // Teams count from 0 here, as indexes into lg.value, while the command line and its output
    // count from 1.
    if (random() % 2) with.push_back(static_cast<int>(random() % n));
    // Both ends matter: at k = 1 there are no pairs, so each set plays 0 games and the count is n,
    // or 1 with a required team; at k = n the one set is the whole league.
    for (int k = std::max<int>(1, static_cast<int>(with.size())); k <= lg.n;
         k++) {
      // Every k-set holding `with`.
      long long fewest = -1, count = 0;
      eachksubset(lg.n, k, [&](const std::vector<int> &set) {
        // This return leaves only the lambda, skipping one set that lacks the required team.
        if (!with.empty() &&
            std::find(set.begin(), set.end(), with[0]) == set.end())
          return;
        long long games = 0;
        for (std::size_t i = 0; i < set.size(); i++)
          for (std::size_t j = i + 1; j < set.size(); j++) {
            std::size_t a = static_cast<std::size_t>(set[i]),
                        b = static_cast<std::size_t>(set[j]);
            short ab = lg.value[a * n + b], ba = lg.value[b * n + a];
            // A positive entry counts as that many games and a negative one as a single game,
            // whatever its size. The two directions describe the same games, so the larger is
            // taken, not the sum: 3 and -2 make 3, 0 and -3 make 1, 2 and 2 make 2.
            long long one = ab > 0 ? ab : ab < 0 ? 1 : 0;
            long long other = ba > 0 ? ba : ba < 0 ? 1 : 0;
            games += std::max(one, other);
          }
        // -1 stands for no set seen yet. A new fewest resets the count before the line below
        // counts this same set: totals of 4, 2, 2 leave fewest 2 and count 2.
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
  // With all 6 teams the games add up to 2 + 3 + 4 + 1 + 2 + 1 = 13. For 5 teams holding 2 and 6,
  // leaving out team 4 saves the most, 4 + 1, hence 8 games and one set. The cases also pin down
  // that repeated --with options merge, sorted and without duplicates, that --limit 0 still counts
  // the sets, and that "set" or "sets" follows the total, not the number shown.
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

// Unlike the small league, this one has two-digit team numbers, so the expected lines also fix the
// padding of the number column. Names given to --with match whatever their case and show up as
// numbers in the header: dunfell_foxes is 4 and glenbrook_stoats 7. The pairs listed must add up
// to the header's games, as 4-20, 7-14 and 7-29 at 2 each give 6 for 8 teams.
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

} // namespace
