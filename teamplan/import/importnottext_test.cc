// Tests of input that is no list of games at all: bytes that are not text
// end the reading with one error, and a file of faults is told in a
// bounded number of lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

// teamplan import ARGS in dir, killed should it hang.
static runresult runimport(const std::string &dir,
                           std::vector<std::string> args) {
  runsetup in;
  in.dir = dir;
  in.seconds = 60;
  args.insert(args.begin(), "import");
  return runteamplan(args, in);
}

// ASCII text as UTF-16LE.
static std::string utf16le(const std::string &ascii) {
  std::string wide;
  for (char c : ascii) wide += std::string(1, c) + '\0';
  return wide;
}

// What ends the reading, and nothing is written: zero bytes (the whole of
// /dev/zero, or a few inside a row, or U+0000 in UTF-16) and a line that
// never ends.
TEST(ImportNotText, EndsWithOneError) {
  const std::string none = "teamplan: 1 error; nothing written\n";
  const std::string nul = "byte 0x00: the file is not text (a list of games "
                          "holds no zero bytes); reading stops here\n";
  struct {
    const char *name;
    std::string text; // the games file g.csv, unless the name is a path
    std::string err;
  } cases[] = {
      {"/dev/zero", "", "/dev/zero:1:1: " + nul + none},
      {"zeros inside a row, the rows before it good",
       "home,away\nA,B\nC,D\0\0\0E,F\nG,H\n"s, "g.csv:3:4: " + nul + none},
      {"zeros inside a quoted field", "home,away\n\"A\0\0"s,
       "g.csv:2:3: " + nul + none},
      {"a fault before the zero byte is told first",
       "home,away\n\"A\"x\0,B\nC,D\n"s,
       "g.csv:2:4: unexpected 'x' after a closing quote (a quote inside a "
       "quoted field is written twice: \"\")\n"
       "g.csv:2:5: " +
           nul + "teamplan: 2 errors; nothing written\n"},
      {"U+0000 in UTF-16", "\xff\xfe" + utf16le("home,away\nA,"s + '\0'),
       "g.csv:2:3: " + nul + none},
      {"no line end within 1 MB after a record too long",
       "home,away\nA,B\n" + std::string(3 * 1024 * 1024, 'x'),
       "g.csv:3:1: record longer than 1048576 bytes\n"
       "g.csv:3:2097155: no line end within 1048576 bytes: the file is not "
       "text; reading stops here\n"
       "teamplan: 2 errors; nothing written\n"},
  };
  for (const auto &c : cases) {
    scratchfolder dir;
    std::string games = c.name[0] == '/' ? c.name : "g.csv";
    if (games == "g.csv") {
      ASSERT_TRUE(writewhole(fs::path(dir.path) / games, c.text));
    }
    runresult r = runimport(dir.path, {games, "-o", "out"});
    EXPECT_EQ(r.status, 1) << c.name;
    EXPECT_EQ(r.err, c.err) << c.name;
    EXPECT_EQ(r.out, "") << c.name;
    EXPECT_FALSE(fs::exists(fs::path(dir.path) / "out")) << c.name;
  }
}

// A file of faults gets its first 50 lines and a count of the rest, then
// the errors found after the reading, each group capped on its own.
TEST(ImportNotText, RepeatedErrorsAreCapped) {
  scratchfolder dir;
  // One long quoted field that never closes: past 1 MB the reading goes
  // on at the next line, inside it, where every row names one team twice.
  std::string csv = "home,away\nP,Q\nR,\"";
  for (int i = 0; i < 300000; i++) csv += "A,A\n";
  for (int i = 0; i < 40000; i++) csv += "B,C\n";
  ASSERT_TRUE(writewhole(fs::path(dir.path) / "g.csv", csv));
  runresult r = runimport(dir.path, {"g.csv", "-o", "out"});
  EXPECT_EQ(r.status, 1);
  std::string want = "g.csv:3:3: quoted field runs past 1048576 bytes: is "
                     "its closing quote missing?\n";
  // The A rows are lines 3 to 300002; the bound falls inside line 262146
  // (the record's first 2 bytes count too), and the reading goes on at
  // the line after it.
  for (int line = 262147; line < 262147 + 49; line++)
    want += "g.csv:" + std::to_string(line) +
            ":3: home and away are the same team, 'A'\n";
  want += "g.csv: and " + std::to_string(300002 - 262147 + 1 - 49) +
          " more errors\n"
          "g.csv: 'B' and 'C' meet 40000 times; teampick reads counts only "
          "up to 32767\n"
          "teamplan: " +
          std::to_string(300002 - 262147 + 1 + 2) +
          " errors; nothing written\n";
  EXPECT_EQ(r.err, want);
  EXPECT_FALSE(fs::exists(fs::path(dir.path) / "out"));
}

// A --names file that is not text says it is a list of names, not games.
TEST(ImportNotText, ANamesFileSaysWhatItIs) {
  scratchfolder dir;
  ASSERT_TRUE(
      writewhole(fs::path(dir.path) / "g.csv", "home,away\nA,B\nC,D\n"));
  ASSERT_TRUE(
      writewhole(fs::path(dir.path) / "names.csv", "A,Ash\nC\0,Cedar\n"s));
  runresult r =
      runimport(dir.path, {"g.csv", "-o", "out", "--names", "names.csv"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "names.csv:2:2: byte 0x00: the file is not text (a list "
                   "of names holds no zero bytes); reading stops here\n"
                   "teamplan: 1 error; nothing written\n");
  EXPECT_FALSE(fs::exists(fs::path(dir.path) / "out"));
}
