// An import killed at every call of its replace, and the pair set right.
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "memorydisk.h"
#include "replacepair.h"
#include "season.h"
#include "seededdisk.h"
#include "tests/support/files.h"

namespace {
// The pair as it stands on d: "old", "new", "mixed" (a new numbers.dat
// beside the old teams.dat) or "other".
std::string pairstate(memorydisk &d, const std::string &oldn,
                      const std::string &oldt, const std::string &newn,
                      const std::string &newt, bool hadold) {
  auto at = [&](const char *f) {
    auto it = d.files.find(dir + "/" + f);
    return it == d.files.end() ? std::string("(none)") : *it->second;
  };
  std::string n = at("numbers.dat"), t = at("teams.dat");
  std::string on = hadold ? oldn : "(none)";
  if (n == on && t == oldt) return "old";
  if (n == newn && t == newt) return "new";
  if (n == newn && t == oldt) return "mixed";
  return "other: " + n.substr(0, 20) + " / " + t.substr(0, 20);
}

// An import killed at every call of its replace (every call from there on
// never happens, as after a SIGKILL or a power cut): a reader then says
// whether the pair may be mixed and names the old numbers.dat's copy; the
// next import's start finishes or undoes the replace, so the pair is whole
// and nothing is left but it; and an import after that replaces it.
TEST(Season, AnImportKilledAtEveryCallIsSetRight) {
  const std::string oldn = readwhole(clean + "/numbers.dat");
  const std::string oldt = readwhole(clean + "/teams.dat");
  const std::string newn =
      readwhole(std::string(CHECK_DIR) + "/several/numbers.dat");
  const std::string newt =
      readwhole(std::string(CHECK_DIR) + "/several/teams.dat");
  ASSERT_NE(oldn, newn);
  ASSERT_NE(oldt, newt);
  const std::string pnum = dir + "/numbers.dat", pteam = dir + "/teams.dat";
  struct start {
    const char *what;
    bool oldnumbers, others;
  } starts[] = {{"an old pair", true, false},
                {"an old teams.dat alone", false, false},
                {"another user's numbers.dat", true, true}};
  for (const start &st : starts) {
    memorydisk seed;
    seed.folders.insert(dir);
    if (st.oldnumbers) seed.files[pnum] = std::make_shared<std::string>(oldn);
    seed.files[pteam] = std::make_shared<std::string>(oldt);
    if (st.others) seed.others.insert(pnum);
    memorydisk cleandisk = seed;
    std::ostringstream cleanerr;
    ASSERT_EQ(writepair(cleandisk, dir, newn, pnum, newt, pteam, cleanerr),
              exitfine)
        << cleanerr.str();
    ASSERT_EQ(cleandisk.in(dir).size(), 2u);
    std::set<std::string> seen;
    for (long k = 1; k <= cleandisk.calls + 1; k++) {
      memorydisk d = seed;
      for (auto &f : d.files)
        f.second = std::make_shared<std::string>(*f.second);
      d.failat = k;
      d.onwards = true;
      std::ostringstream ignored;
      writepair(d, dir, newn, pnum, newt, pteam, ignored);
      d.failat = 0; // the next run's disk works
      std::string state = pairstate(d, oldn, oldt, newn, newt, st.oldnumbers);
      SCOPED_TRACE(std::string(st.what) + ", killed at call " +
                   std::to_string(k) + " (" +
                   (k <= cleandisk.calls
                        ? cleandisk.log[static_cast<std::size_t>(k - 1)]
                        : std::string("none")) +
                   "): " + state);
      seen.insert(state);
      ASSERT_TRUE(state == "old" || state == "new" || state == "mixed" ||
                  (state.compare(0, 6, "other:") == 0 && !st.oldnumbers) ||
                  (st.others && state.compare(0, 6, "other:") == 0));
      // A reader: check says whether the pair may be mixed, and where the
      // old numbers.dat is.
      season s;
      std::ostringstream rerr;
      ASSERT_TRUE(readforcheck(d, {dir, dir, 0}, s, rerr)) << rerr.str();
      EXPECT_EQ(s.mixed, state == "mixed") << s.stopped;
      if (state == "mixed") {
        EXPECT_NE(s.stopped.find("may not be one pair"), std::string::npos);
        std::string copy = st.oldnumbers ? "the old numbers.dat is kept as " +
                                               dir + "/numbers.dat."
                                         : "there was no numbers.dat before";
        EXPECT_NE(s.stopped.find(copy), std::string::npos) << s.stopped;
      }
      // A note that numbers.dat is still the old one is true (past both
      // renames it is the new one, whether or not the copy is left).
      if (s.stopped.find("numbers.dat is the old one") != std::string::npos) {
        EXPECT_TRUE(d.files.count(pnum) && *d.files[pnum] == oldn) << s.stopped;
      }
      // Any file besides the pair is the journal's or named by it.
      // The next import's start sets it right: the pair whole, alone.
      std::ostringstream serr;
      removestale(d, dir, dir + "/", serr);
      std::string after = pairstate(d, oldn, oldt, newn, newt, st.oldnumbers);
      EXPECT_TRUE(after == "old" || after == "new") << after << "\n"
                                                    << serr.str();
      if (state == "mixed") {
        EXPECT_EQ(after, "old");
      }
      if (state == "old" || state == "new") {
        EXPECT_EQ(after, state);
      }
      std::set<std::string> left;
      for (const auto &f : d.in(dir)) left.insert(f.first);
      std::set<std::string> pair{"teams.dat"};
      if (st.oldnumbers || after == "new") pair.insert("numbers.dat");
      EXPECT_EQ(left, pair) << serr.str();
      // And the import after it writes its pair.
      std::ostringstream werr;
      EXPECT_EQ(writepair(d, dir, oldn + "x", pnum, oldt + "x", pteam, werr),
                exitfine)
          << werr.str();
      EXPECT_EQ(d.in(dir).size(), 2u);
    }
    // The kills hit between the renames as well as before and after them.
    EXPECT_TRUE(seen.count("mixed")) << st.what;
    EXPECT_TRUE(seen.count("old")) << st.what;
    EXPECT_TRUE(seen.count("new")) << st.what;
  }
}
} // namespace
