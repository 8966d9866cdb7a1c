// teamplan best's whole outputs on a small league, and counts past 64 bits.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "bestfixture.h"
#include "tests/support/run.h"

namespace {

// One run of best and all it must give; the error output is not a field because the same warning
// is expected in each case.
struct bestcase {
  std::vector<std::string> args; // after "best"
  int status;
  std::string out;
};

// The one-sided entry is the one problem counted here. It is a warning only: it goes to the error
// output and leaves the exit status to the search's result.
const char *warning = "teamplan: warning: the data files have 1 problem; run "
                      "'teamplan check' for details\n";

// The 12-team league in testdata/small: its one-sided entry (4 plays 10)
// counts as meeting.
TEST(Best, WritesTheSetsOfASmallLeague) {
  // The six largest sets in the order best lists them, by team numbers compared from the left. The
  // --limit 2 case cuts this text just before its third line, so a change to that line's numbers
  // must be made in both places.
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
  // Beside the limits, the cases fix how picks are read: lists add up and repeats drop out, so 6
  // with 4,4 is headed "teams 4 6", and 12,4 counts the same sets as 4,12. Picks that meet give
  // status 1 and name each meeting pair, except under --count, which writes only "0 0".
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
    // A wrong heading ends the test, as the substr that follows needs at least that many
    // characters.
    ASSERT_EQ(r.out.compare(0, c.head.size(), c.head), 0) << what << r.out;
    std::string line = r.out.substr(c.head.size());
    // Exactly one line may follow the heading. This also stops an empty rest from passing the next
    // check, since an empty string is found in any string.
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << what << r.out;
    EXPECT_NE(c.sets.find(line), std::string::npos) << what << r.out;
    EXPECT_EQ(r.err, warning) << what;
    EXPECT_EQ(r.status, 0) << what;
  }
  for (const char *other : {"--count", "--limit=3"}) {
    runresult r = runin({"best", "--one", other}, dir);
    // Skips the two dashes and takes five letters, giving "count" and "limit" without its "=3".
    // Both names happen to have five; an option of another length would need another cut.
    std::string name = std::string(other).substr(2, 5);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "teamplan: --one does not go with --" + name +
                         "\nTry 'teamplan best --help' for more "
                         "information.\n");
    EXPECT_EQ(r.status, 2);
  }
}

// 140 teams in 70 meeting pairs: 2^70 largest sets, written in full.
TEST(Best, WritesCountsBeyondSixtyFourBits) {
  league lg;
  lg.n = 140;
  std::size_t n = 140;
  lg.value.assign(n * n, 0);
  lg.name.assign(n, "T");
  // Writes each pair in one row only: teams 1 and 2, 3 and 4, up to 139 and 140. A largest set
  // takes one team from each of the 70 pairs, so there are 2 to the power 70 of them, more than an
  // unsigned 64-bit counter holds.
  for (std::size_t a = 0; a < n; a += 2) lg.value[a * n + a + 1] = 1;
  std::ostringstream count;
  EXPECT_EQ(runbest(lg, {}, 0, true, count), 0);
  EXPECT_EQ(count.str(), "70 1180591620717411303424\n");
  std::ostringstream listed;
  // Picks are zero-based here, so 3 is the team shown as 4. It settles one pair and leaves 69
  // free, hence the 2 to the power 69 sets in the last line.
  EXPECT_EQ(runbest(lg, {3}, 1, false, listed), 0);
  std::string line = " ";
  for (int t = 1; t <= 140; t += 2) {
    // The first set in order takes the lower team of each pair: 1, then 4 for the pick, then 5, 7
    // and so on to 139.
    int team = t == 3 ? 4 : t; // the pick replaces team 3 of its pair
    // Numbers are right-aligned in four columns, one more than the three digits of 140; the small
    // league's two-digit numbers take three.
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
} // namespace
