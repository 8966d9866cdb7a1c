// An import whose games stop being readable at every possible point (each
// read in turn fails, as a failing disk's would), and one whose file calls
// fail at every possible point, once or from then on, on a disk in memory.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <ios>
#include <map>
#include <sstream>
#include <string>
#include <system_error>

#include "import.h"
#include "season/memorydisk.h"
#include "tests/support/folder.h"

namespace fs = std::filesystem;

namespace {
// Gives its text a few bytes per read and throws, as a file buffer does
// on a failed read(2), at read number failat (1-based; 0: never).
struct failingbuf : std::streambuf {
  std::string text;
  std::size_t chunk = 5;
  int failat = 0;
  int reads = 0;
  std::size_t at = 0;

  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (++reads == failat)
      throw std::ios_base::failure(
          "read failed", std::error_code(EIO, std::system_category()));
    if (at >= text.size()) return traits_type::eof();
    std::size_t n = std::min(chunk, text.size() - at);
    char *p = &text[at];
    at += n;
    setg(p, p, p + n);
    return traits_type::to_int_type(*gptr());
  }
};

// What one in-process import did.
struct outcome {
  int status;
  std::string out, err;
};

// Imports games into dir in-process through the disk d, replacing what is
// there when `force`.
outcome importfrom(std::streambuf &games, const std::string &dir,
                   bool force = false, disk &d = realdisk()) {
  importoptions o;
  o.games = "games.csv";
  o.dir = dir;
  o.force = force;
  std::ostringstream out, err;
  std::string usage;
  outcome r{importgames(&games, "games.csv", o, out, err, usage, d), "", ""};
  EXPECT_EQ(usage, "");
  r.out = out.str();
  r.err = err.str();
  return r;
}
} // namespace

TEST(ImportFault, EveryReadFailingInTurn) {
  const std::string csv = "\xef\xbb\xbf"
                          "Date,Home,Away\r\n"
                          "2024-01-01,\"Bears, North\",Lions\r\n"
                          "2024-01-02,Lions,\"Tigers \"\"T\"\"\"\r\n"
                          "\r\n"
                          "2024-01-03,Tigers,Bears, North\r\n";
  scratchfolder scratch;
  const std::string &dir = scratch.path;
  // Without a fault the import works, so each failure below is the read's.
  failingbuf clean;
  clean.text = csv;
  outcome ok = importfrom(clean, dir);
  ASSERT_EQ(ok.status, 0) << ok.err;
  int reads = clean.reads;
  ASSERT_GT(reads, 20);
  fs::remove(dir + "/numbers.dat");
  fs::remove(dir + "/teams.dat");

  for (int k = 1; k <= reads; k++) {
    failingbuf games;
    games.text = csv;
    games.failat = k;
    outcome r = importfrom(games, dir);
    EXPECT_EQ(r.status, 2) << "read " << k;
    EXPECT_EQ(r.err, "teamplan: cannot read games.csv: Input/output error\n")
        << "read " << k;
    EXPECT_EQ(r.out, "") << "read " << k;
    EXPECT_TRUE(fs::is_empty(dir)) << "read " << k << ": something written";
    EXPECT_EQ(games.reads, k) << "read again after the error";
  }
}

namespace {
// What an import through the memory disk d did, replacing what is there.
outcome importon(memorydisk &d, const std::string &dir,
                 const std::string &csv) {
  std::stringbuf games(csv);
  return importfrom(games, dir, true, d);
}

// A data file's contents in a folder's files, "(none)" when missing.
std::string fileof(const std::map<std::string, std::string> &files,
                   const char *name) {
  auto f = files.find(name);
  return f == files.end() ? "(none)" : f->second;
}
} // namespace

// Every file call of an import with --force fails in turn: once (with
// EIO, EINTR or a short write) or from then on (ENOSPC, EACCES), over an
// old pair, no old pair, or an old numbers.dat of another user's. Each run
// leaves the old pair or the new one and says which; any other state (only
// when failures persist) is told exactly, with the moved-aside copy's path
// and how to get the old pair back; every other file left is named.
TEST(ImportFault, EveryFileCallFailingInTurn) {
  scratchfolder scratch; // a folder's name; it and its files are in d
  const std::string dir = scratch.path;
  const std::string pnum = dir + "/numbers.dat", pteam = dir + "/teams.dat";
  const std::string csv = "Home,Away\nA,B\nB,C\n";
  struct start {
    const char *what;
    bool oldpair, others;
  } starts[] = {{"an old pair", true, false},
                {"no old pair", false, false},
                {"another user's numbers.dat", true, true}};
  struct mode {
    const char *what;
    int error;
    bool onwards, shortwrite;
    const char *only; // the calls that fail, "" for all
  } modes[] = {{"EIO once", EIO, false, false, ""},
               {"EINTR once", EINTR, false, false, ""},
               {"a short write", EIO, false, true, ""},
               {"ENOSPC from then on", ENOSPC, true, false, ""},
               {"EACCES from then on", EACCES, true, false, ""},
               {"renames failing from then on", EACCES, true, false, "rename"},
               {"removals failing from then on", EBUSY, true, false, "remove"}};
  for (const start &st : starts) {
    memorydisk seeded;
    seeded.folders.insert(dir);
    if (st.oldpair) {
      seeded.files[pnum] = std::make_shared<std::string>("old numbers\n");
      seeded.files[pteam] = std::make_shared<std::string>("old teams\n");
    }
    if (st.others) seeded.others.insert(pnum);
    memorydisk clean = seeded;
    outcome ok = importon(clean, dir, csv);
    ASSERT_EQ(ok.status, 0) << ok.err;
    const std::map<std::string, std::string> newpair = clean.in(dir);
    ASSERT_EQ(newpair.size(), 2u);
    const std::map<std::string, std::string> oldpair = seeded.in(dir);
    for (const mode &m : modes)
      for (long k = 1; k <= clean.calls; k++) {
        // The output folder's own calls, which find it there, fail in
        // ImportDisk's tests.
        const std::string &call = clean.log[static_cast<std::size_t>(k - 1)];
        if (call == "folder " + dir || call == "stat " + dir) continue;
        memorydisk d = seeded;
        for (auto &f : d.files)
          f.second = std::make_shared<std::string>(*f.second);
        d.failat = k;
        d.error = m.error;
        d.onwards = m.onwards;
        d.shortwrite = m.shortwrite;
        d.only = m.only;
        outcome r = importon(d, dir, csv);
        std::map<std::string, std::string> left = d.in(dir);
        SCOPED_TRACE(std::string(st.what) + ", " + m.what + " at call " +
                     std::to_string(k) + " (" +
                     clean.log[static_cast<std::size_t>(k - 1)] +
                     "): " + r.err);
        if (r.status == 0) {
          EXPECT_EQ(left, newpair);
          continue;
        }
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        std::string numbers = fileof(left, "numbers.dat"),
                    teams = fileof(left, "teams.dat");
        bool isold = numbers == fileof(oldpair, "numbers.dat") &&
                     teams == fileof(oldpair, "teams.dat");
        bool isnew = numbers == fileof(newpair, "numbers.dat") &&
                     teams == fileof(newpair, "teams.dat");
        if (r.err.find("; nothing written\n") != std::string::npos) {
          EXPECT_TRUE(isold);
        } else if (r.err.compare(0, 15, "teamplan: wrote") == 0) {
          EXPECT_TRUE(isnew);
        } else {
          EXPECT_TRUE(m.onwards);
        }
        if (!m.onwards) {
          EXPECT_TRUE(isold || isnew);
        }
        // Only when nothing at all can be changed any more is a mixed pair
        // left, and then said.
        if (!isold && !isnew && numbers != "(none)" && teams != "(none)") {
          EXPECT_NE(r.err.find("do not match"), std::string::npos);
          EXPECT_STREQ(m.only, "");
        }
        if (!isold && !isnew && numbers == "(none)" && st.oldpair) {
          EXPECT_NE(r.err.find("to get the old pair back"), std::string::npos);
        }
        for (const auto &f : left) {
          if (f.first == "numbers.dat" || f.first == "teams.dat") continue;
          EXPECT_NE(r.err.find(dir + "/" + f.first), std::string::npos)
              << f.first << " left behind unnamed";
          // A copy of the old numbers.dat holds it.
          if (f.first.compare(f.first.size() - 4, 4, ".old") == 0) {
            EXPECT_EQ(f.second, "old numbers\n");
          }
        }
      }
  }
}
