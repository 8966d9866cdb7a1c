// An import whose games stop being readable at every possible point:
// each read in turn fails, as a failing disk's would.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <ios>
#include <string>
#include <system_error>

#include "import.h"
#include "support/folder.h"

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

// A C stream's whole contents.
std::string contents(std::FILE *f) {
  std::string s;
  std::rewind(f);
  for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
  return s;
}

// What one in-process import did.
struct outcome {
  int status;
  std::string out, err;
};

outcome importfrom(failingbuf &games, const std::string &dir) {
  importoptions o;
  o.games = "games.csv";
  o.dir = dir;
  std::FILE *out = std::tmpfile();
  std::FILE *err = std::tmpfile();
  std::string usage;
  outcome r{importgames(&games, "games.csv", o, out, err, usage), "", ""};
  EXPECT_EQ(usage, "");
  r.out = contents(out);
  r.err = contents(err);
  std::fclose(out);
  std::fclose(err);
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
