// The season's folder on a disk in memory: every call of a reader's load
// (the folder, the lock, each open, read and seek of either data file)
// failing in turn, once or from then on; each run either reads the whole
// league or says which file or folder it cannot read, never a part.
#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "memorydisk.h"
#include "replacepair.h"
#include "season.h"
#include "tests/support/files.h"

namespace {

const std::string clean = std::string(CHECK_DIR) + "/clean";
const std::string dir = "/season";

// A disk holding the clean 30-team pair in /season.
memorydisk seeded() {
  memorydisk d;
  d.folders.insert(dir);
  for (const char *f : {"numbers.dat", "teams.dat"})
    d.files[dir + "/" + f] =
        std::make_shared<std::string>(readwhole(clean + "/" + f));
  d.chunk = 50; // some 40 reads of the two files
  return d;
}

// One reader's load: how it reads and with what size.
struct load {
  const char *what;
  bool forcheck;
  int teams;
};

// What one load did.
struct loaded {
  bool ok;
  season s;
  std::string err;
};

loaded run(memorydisk &d, const load &l) {
  loaded r;
  std::ostringstream err;
  seasonfolder f{dir, dir, l.teams};
  r.ok = l.forcheck ? readforcheck(d, f, r.s, err) : loadseason(d, f, r.s, err);
  r.err = err.str();
  return r;
}

// The message for a call that failed with EIO: for a call on a data file,
// that it cannot be read; for the lock, that the folder cannot be locked.
std::string messagefor(const std::string &call) {
  const std::string eio = std::strerror(EIO);
  if (call.compare(0, 5, "lock ") == 0)
    return "teamplan: cannot lock the folder " + dir + ": " + eio + "\n";
  if (call.compare(0, 7, "folder ") == 0)
    return "teamplan: cannot read " + dir + ": " + eio + "\n";
  std::string path = call.substr(call.find(' ') + 1);
  return "teamplan: cannot read " + path + ": " + eio + "\n";
}

TEST(Season, EveryCallOfALoadFailingInTurn) {
  const load loads[] = {{"check", true, 0},
                        {"check --teams 30", true, 30},
                        {"grid", false, 0},
                        {"grid --teams 30", false, 30}};
  for (const load &l : loads) {
    memorydisk cleandisk = seeded();
    loaded whole = run(cleandisk, l);
    ASSERT_TRUE(whole.ok) << whole.err;
    ASSERT_EQ(whole.err, "");
    ASSERT_EQ(whole.s.lg.nread, 900);
    ASSERT_EQ(whole.s.lg.nnames, 30);
    ASSERT_GT(cleandisk.calls, 20);
    for (bool onwards : {false, true})
      for (long k = 1; k <= cleandisk.calls; k++) {
        const std::string &call =
            cleandisk.log[static_cast<std::size_t>(k - 1)];
        SCOPED_TRACE(std::string(l.what) +
                     (onwards ? ", from call " : ", call ") +
                     std::to_string(k) + " (" + call + ") failing");
        memorydisk d = seeded();
        d.failat = k;
        d.onwards = onwards;
        loaded r = run(d, l);
        bool cannotopen = false;
        for (const finding &f : r.s.found)
          cannotopen = cannotopen ||
                       f.text.find("cannot open it (" +
                                   std::string(std::strerror(EIO)) + ")") == 0;
        if (r.ok) {
          // The whole league, or (check only) a file that could not be
          // opened read as teampick reads it, as missing, and said.
          EXPECT_EQ(r.err, "");
          if (cannotopen) {
            EXPECT_TRUE(l.forcheck);
          } else {
            EXPECT_EQ(r.s.lg.value, whole.s.lg.value);
            EXPECT_EQ(r.s.lg.name, whole.s.lg.name);
            EXPECT_EQ(r.s.found.size(), whole.s.found.size());
          }
        }
        if (!onwards) {
          // Once both files are read, a lock that cannot be let go keeps
          // nothing from being shown; check goes on past a file it cannot
          // open; any other failure is said, and nothing is shown.
          bool opendata = call.compare(0, 5, "open ") == 0 &&
                          call.compare(call.size() - 4, 4, ".dat") == 0;
          bool harmless =
              call.compare(0, 7, "unlock ") == 0 || (l.forcheck && opendata);
          EXPECT_EQ(r.ok, harmless);
          if (!harmless) {
            EXPECT_EQ(r.err, messagefor(call));
          }
          EXPECT_EQ(cannotopen, l.forcheck && opendata);
        } else if (!r.ok) {
          // The failure said is of a call at or after the first that failed.
          bool known = false;
          for (long j = k; j <= cleandisk.calls; j++)
            known =
                known ||
                r.err ==
                    messagefor(cleandisk.log[static_cast<std::size_t>(j - 1)]);
          EXPECT_TRUE(known) << r.err;
        }
      }
  }
}

// A folder that is missing or a file: the one wording of what cannot be
// read, from every kind of load.
TEST(Season, AFolderThatIsNotThereOrAFile) {
  for (bool forcheck : {false, true}) {
    memorydisk d = seeded();
    for (const std::string &named :
         {std::string("/none"), dir + "/teams.dat"}) {
      season s;
      std::ostringstream err;
      seasonfolder f{named, named, 0};
      bool ok =
          forcheck ? readforcheck(d, f, s, err) : loadseason(d, f, s, err);
      EXPECT_FALSE(ok);
      EXPECT_EQ(err.str(), "teamplan: cannot read " + named + ": " +
                               (named == "/none" ? std::strerror(ENOENT)
                                                 : "it is not a folder") +
                               "\n");
    }
  }
}

} // namespace

namespace {
// An output file written through a disk in memory whose every call fails
// in turn, once (EIO, or a short write) or from then on (ENOSPC): it is the
// new text or the old, and anything else left is named.
TEST(Season, AnOutputIsWholeOrNotWritten) {
  const std::string out = "/out/page.html";
  struct mode {
    const char *what;
    int error;
    bool onwards, shortwrite;
  } modes[] = {{"EIO once", EIO, false, false},
               {"a short write", EIO, false, true},
               {"ENOSPC from then on", ENOSPC, true, false}};
  const std::string text(500, 'n');
  readfiles none;
  none.dir = dir;
  for (bool old : {false, true}) {
    memorydisk seed;
    seed.folders.insert("/out");
    if (old) seed.files[out] = std::make_shared<std::string>("old");
    memorydisk cleandisk = seed;
    std::ostringstream cleanerr;
    ASSERT_EQ(writeoutput(cleandisk, none, out, text, cleanerr), exitfine);
    ASSERT_EQ(cleandisk.in("/out").size(), 1u);
    ASSERT_EQ(*cleandisk.files[out], text);
    for (const mode &m : modes)
      for (long k = 1; k <= cleandisk.calls; k++) {
        memorydisk d = seed;
        if (old) d.files[out] = std::make_shared<std::string>("old");
        d.failat = k;
        d.error = m.error;
        d.onwards = m.onwards;
        d.shortwrite = m.shortwrite;
        std::ostringstream err;
        exitstatus status = writeoutput(d, none, out, text, err);
        SCOPED_TRACE(std::string(m.what) + " at call " + std::to_string(k) +
                     " (" + cleandisk.log[static_cast<std::size_t>(k - 1)] +
                     "): " + err.str());
        auto left = d.in("/out");
        if (status == exitfine) {
          EXPECT_EQ(left["page.html"], text);
        } else {
          EXPECT_EQ(status, exitusage);
          EXPECT_NE(err.str().find("teamplan: cannot write " + out + ": "),
                    std::string::npos);
          if (old) {
            EXPECT_EQ(left["page.html"], "old");
          } else {
            EXPECT_EQ(left.count("page.html"), 0u);
          }
        }
        for (const auto &f : left)
          if (f.first != "page.html") {
            EXPECT_NE(err.str().find("/out/" + f.first), std::string::npos)
                << f.first << " left unnamed";
          }
      }
  }
}

// The files read are refused as outputs by their identity too: a second
// name of numbers.dat in another folder.
TEST(Season, AnOutputThatIsAFileReadIsRefused) {
  memorydisk d = seeded();
  season s;
  std::ostringstream err;
  ASSERT_TRUE(loadseason(d, {dir, dir, 0}, s, err));
  d.folders.insert("/elsewhere");
  d.files["/elsewhere/n"] = d.files[dir + "/numbers.dat"];
  std::ostringstream out;
  EXPECT_EQ(writeoutput(d, s.reads, "/elsewhere/n", "new", out), exitusage);
  EXPECT_EQ(out.str(), "teamplan: cannot write /elsewhere/n: it is " + dir +
                           "/numbers.dat, one of the files this command "
                           "reads\n");
  EXPECT_EQ(*d.files[dir + "/numbers.dat"], readwhole(clean + "/numbers.dat"));
  // And by path the folder's own files, there or not.
  for (const char *name :
       {".teamplan-import.lock", ".teamplan-import.journal"}) {
    std::ostringstream said;
    EXPECT_EQ(writeoutput(d, s.reads, dir + "/" + name, "new", said),
              exitusage);
    EXPECT_EQ(said.str(), "teamplan: cannot write " + dir + "/" + name +
                              ": it is one of the files this command reads\n");
    EXPECT_EQ(d.files.count(dir + "/" + name), 0u);
  }
}
} // namespace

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

namespace {
// How many whitespace-separated words of text start before byte `before`.
long long wordsbefore(const std::string &text, std::size_t before) {
  long long n = 0;
  for (std::size_t i = 0; i < before && i < text.size(); i++)
    if (!std::isspace(static_cast<unsigned char>(text[i])) &&
        (i == 0 || std::isspace(static_cast<unsigned char>(text[i - 1]))))
      n++;
  return n;
}

// The league's read cut at every byte of either file through the disk
// (a read a byte, the k-th failing): check's load says which file it
// cannot read, and the items before the failed read are those of the
// whole read (the one a failed read cut short only begun).
TEST(Season, AReadFailingAtEveryByteOfEitherFile) {
  for (const char *file : {"numbers.dat", "teams.dat"}) {
    const std::string path = dir + "/" + file;
    const std::string text = readwhole(clean + "/" + file);
    memorydisk cleandisk = seeded();
    cleandisk.chunk = 1;
    season whole;
    std::ostringstream ignored;
    ASSERT_TRUE(readforcheck(cleandisk, {dir, dir, 30}, whole, ignored));
    std::vector<long> reads; // the calls that read file, in order
    for (std::size_t i = 0; i < cleandisk.log.size(); i++)
      if (cleandisk.log[i] == "read " + path)
        reads.push_back(static_cast<long>(i) + 1);
    // Each byte, then the end (asked for again past it).
    ASSERT_GT(reads.size(), text.size());
    for (std::size_t k = 0; k < reads.size(); k++) {
      SCOPED_TRACE(std::string(file) + ", byte " + std::to_string(k));
      memorydisk d = seeded();
      d.chunk = 1;
      d.failat = reads[k];
      season s;
      std::ostringstream err;
      EXPECT_FALSE(readforcheck(d, {dir, dir, 30}, s, err));
      EXPECT_EQ(err.str(), "teamplan: cannot read " + path + ": " +
                               std::strerror(EIO) + "\n");
      long long read = wordsbefore(text, std::min(k, text.size()));
      bool numbers = file[0] == 'n';
      ASSERT_EQ(numbers ? s.lg.nread : s.lg.nnames, read);
      for (long long i = 0; i < read - 1; i++) {
        if (numbers) {
          ASSERT_EQ(s.lg.value[static_cast<std::size_t>(i)],
                    whole.lg.value[static_cast<std::size_t>(i)]);
        } else {
          ASSERT_EQ(s.lg.name[static_cast<std::size_t>(i)],
                    whole.lg.name[static_cast<std::size_t>(i)]);
        }
      }
    }
  }
}
} // namespace
