// teamplan best: whole outputs on a small league, sizes and counts against
// a brute force over all subsets, and the real seasons against a plain
// enumeration.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "best.h"
#include "testrun.h"

namespace {

struct bestcase {
  std::vector<std::string> args; // after "best"
  int status;
  std::string out;
};

const char *warning = "teamplan: warning: the data files have 1 problem; run "
                      "'teamplan check' for details\n";

// The 12-team league in testdata/small: its one-sided entry (4 plays 10)
// counts as meeting.
TEST(best, writesthesetsofasmallleague) {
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
    ran r = runtool(args, dir);
    std::string what = testing::PrintToString(c.args);
    EXPECT_EQ(r.out, c.out) << what;
    EXPECT_EQ(r.err, warning) << what;
    EXPECT_EQ(r.status, c.status) << what;
  }
}

// Largest size and count by trying every subset; sets must hold `with`.
struct tally {
  int size = 0;
  unsigned long long count = 0;
};
tally bruteforce(const league &lg, unsigned with) {
  tally t;
  unsigned n = static_cast<unsigned>(lg.n);
  for (unsigned s = 0; s < (1u << n); s++) {
    if ((s & with) != with) continue;
    bool ok = true;
    for (int a = 0; a < lg.n && ok; a++)
      for (int b = a + 1; b < lg.n && ok; b++)
        if ((s >> a & 1) && (s >> b & 1) && plays(lg, a, b)) ok = false;
    if (!ok) continue;
    int size = __builtin_popcount(s);
    if (size > t.size) t = tally{size, 0};
    if (size == t.size) t.count++;
  }
  return t;
}

// Random leagues of up to 16 teams, some entries one-sided.
TEST(best, agreeswithbruteforce) {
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
      unsigned mask = 0;
      for (int w : with) mask |= 1u << w;
      tally want = bruteforce(lg, mask);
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
    }
  }
}

// 140 teams in 70 meeting pairs: 2^70 largest sets, written in full.
TEST(best, writescountsbeyondsixtyfourbits) {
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

// Every set of teams of which no two meet, by plain recursion, tallied by
// size.
void enumerate(const std::vector<std::vector<bool>> &meet, int from,
               std::vector<int> &chosen, tally &t) {
  int size = static_cast<int>(chosen.size());
  if (size > t.size) t = tally{size, 0};
  if (size == t.size) t.count++;
  for (int v = from; v < static_cast<int>(meet.size()); v++) {
    bool ok = true;
    for (int c : chosen)
      if (meet[static_cast<std::size_t>(c)][static_cast<std::size_t>(v)])
        ok = false;
    if (!ok) continue;
    chosen.push_back(v);
    enumerate(meet, v + 1, chosen, t);
    chosen.pop_back();
  }
}

TEST(best, realseasonsagreewithaplainenumeration) {
  std::string root = std::string(SHARED_DIR) + "/realdata";
  if (!std::filesystem::is_directory(root))
    GTEST_SKIP() << "no real seasons at " << root;
  std::vector<realseason> seasons = realseasons(root);
  if (seasons.empty()) GTEST_SKIP() << "no real seasons at " << root;
  EXPECT_EQ(seasons.size(), 4u);
  for (const realseason &rs : seasons) {
    const std::string &season = rs.name, &dir = rs.dir;
    std::vector<std::vector<bool>> meet = rs.meet;
    std::vector<int> chosen;
    tally t;
    enumerate(meet, 0, chosen, t);
    ran r = runtool({"best", "--count", dir});
    EXPECT_EQ(r.out,
              std::to_string(t.size) + " " + std::to_string(t.count) + "\n")
        << season;
    EXPECT_EQ(r.status, 0) << season;
    EXPECT_EQ(r.err, "") << season;
  }
}

} // namespace
