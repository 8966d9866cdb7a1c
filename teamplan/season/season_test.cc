// The season's folder on a disk in memory: every call of a reader's load
// (the folder, the lock, each open, read and seek of either data file)
// failing in turn, once or from then on; each run either reads the whole
// league or says which file or folder it cannot read, never a part.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "memorydisk.h"
#include "season.h"
#include "support/files.h"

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
          bool harmless = call.compare(0, 7, "unlock ") == 0 ||
                          (l.forcheck && call.compare(0, 5, "open ") == 0);
          EXPECT_EQ(r.ok, harmless);
          if (!harmless) {
            EXPECT_EQ(r.err, messagefor(call));
          }
          EXPECT_EQ(cannotopen, l.forcheck && call.compare(0, 5, "open ") == 0);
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
}
} // namespace
