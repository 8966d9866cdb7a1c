// A reader's load with each call failing in turn: all read, or which not.
#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <string>

#include "memorydisk.h"
#include "season.h"
#include "seededdisk.h"
#include "tests/support/files.h"

namespace {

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
          // A data file that no reader but check goes on without is named
          // first, before any file it never asked for (as in a folder it
          // may not search, where every open fails).
          bool opendata = call.compare(0, 5, "open ") == 0 &&
                          call.compare(call.size() - 4, 4, ".dat") == 0;
          if (opendata && !l.forcheck) {
            EXPECT_EQ(r.err, messagefor(call));
          }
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
