// The command line: help, version, and a table of bad arguments with the
// exit status and the whole error output each one gets.
#include <gtest/gtest.h>

#include <filesystem>

#include "help.h"
#include "testrun.h"

namespace {

// Runs the teamplan executable through runtool() and compares what it prints and its exit status
// with exact text. Two tests and the unreadable-input test walk a table of argument lists, one run
// for each row. Another test measures the help texts in this process without running anything, and
// the last sends the output to a device that refuses writes. Requests that succeed must end with 0
// and a silent error stream, failures with 2.
TEST(usage, helpandversion) {
  // Error text and status are the same for these rows, so only the output is listed. The last row
  // shows that --help wins over a bad value given before it: --limit x alone would be a usage
  // error.
  struct {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {{"--help"}, helpmain},
      {{"-h"}, helpmain},
      {{"--version"}, "teamplan 1.0.0\n"},
      {{"check", "--help"}, helpfor("check")},
      {{"grid", "-h"}, helpfor("grid")},
      {{"best", "--limit", "x", "--help"}, helpfor("best")},
  };
  for (const auto &c : cases) {
    ran r = runtool(c.args);
    // Names the row in a failure message, as the loop goes on after a failed EXPECT.
    std::string what = testing::PrintToString(c.args);
    EXPECT_EQ(r.out, c.out) << what;
    EXPECT_EQ(r.err, "") << what;
    EXPECT_EQ(r.status, 0) << what;
  }
}

// Every help line fits in 80 columns.
TEST(usage, helpfitsineightycolumns) {
  // The range's type is deduced from the braces, so helpmain and helpfor() must both give C
  // strings.
  for (const char *text : {helpmain, helpfor("check"), helpfor("grid"),
                           helpfor("best"), helpfor("fewest")}) {
    std::string s = text;
    std::size_t from = 0, end;
    // Each turn measures the bytes from `from` up to the next newline, the newline not counted, so
    // a line of exactly 80 passes.
    while ((end = s.find('\n', from)) != std::string::npos) {
      EXPECT_LE(end - from, 80u) << s.substr(from, end - from);
      // Steps over the newline; without the + 1 the same one would be found again forever.
      from = end + 1;
    }
  }
}

// Each row is refused with status 2 and nothing on standard output.
TEST(usage, badargumentsareusageerrors) {
  std::string small = std::string(TESTDATA_DIR) + "/small";
  // The ending when no command was recognised; once one is, in() names that command instead.
  std::string hint = "Try 'teamplan --help' for more information.\n";
  auto in = [](const char *command) {
    return std::string("Try 'teamplan ") + command +
           " --help' for more information.\n";
  };
  // Number rows sit just outside their ranges: 1 and 1001 for 2 to 1000, -1 and 1000001 for 0 to
  // 1000000. +30 is refused for its sign, though 30 is in range.
  struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{},
       "teamplan: missing command (check, grid, best, fewest or import)\n" +
           hint},
      {{"plan"}, "teamplan: unknown command 'plan'\n" + hint},
      {{"--verbose"}, "teamplan: unknown option '--verbose'\n" + hint},
      {{"check", "--with", "3"},
       "teamplan: unknown option '--with' for check\n" + in("check")},
      {{"grid", "--count"},
       "teamplan: unknown option '--count' for grid\n" + in("grid")},
      {{"best", "-x"}, "teamplan: unknown option '-x' for best\n" + in("best")},
      {{"check", "--teams"}, "teamplan: --teams needs a value\n" + in("check")},
      {{"check", "--teams", "1"},
       "teamplan: --teams needs a number from 2 to 1000, not '1'\n" +
           in("check")},
      {{"grid", "--teams=1001"},
       "teamplan: --teams needs a number from 2 to 1000, not '1001'\n" +
           in("grid")},
      {{"best", "--teams", "+30"},
       "teamplan: --teams needs a number from 2 to 1000, not '+30'\n" +
           in("best")},
      {{"best", "--limit", "-1"},
       "teamplan: --limit needs a number from 0 to 1000000, not '-1'\n" +
           in("best")},
      {{"best", "--limit", "1000001"},
       "teamplan: --limit needs a number from 0 to 1000000, not '1000001'\n" +
           in("best")},
      {{"best", "--with"}, "teamplan: --with needs a value\n" + in("best")},
      {{"best", "--with", "3,,4"},
       "teamplan: --with needs team numbers separated by commas, such as "
       "3,7,12, not '3,,4'\n" +
           in("best")},
      {{"best", "--with", "0"},
       "teamplan: --with needs team numbers separated by commas, such as "
       "3,7,12, not '0'\n" +
           in("best")},
      {{"best", "--with="},
       "teamplan: --with needs team numbers separated by commas, such as "
       "3,7,12, not ''\n" +
           in("best")},
      {{"best", "--count=yes"},
       "teamplan: --count takes no value\n" + in("best")},
      {{"check", "a", "b"}, "teamplan: too many folders: 'b'\n" + in("check")},
      {{"check", ""}, "teamplan: the folder name is empty\n" + in("check")},
      {{"best", small, "--with", "13"},
       "teamplan: warning: the data files in " + small +
           " have 1 problem; run 'teamplan check " + small +
           "' for details\n"
           "teamplan: --with: there is no team 13 in a league of 12 teams\n" +
           in("best")},
  };
  for (const auto &c : cases) {
    ran r = runtool(c.args);
    std::string what = testing::PrintToString(c.args);
    EXPECT_EQ(r.err, c.err) << what;
    EXPECT_EQ(r.out, "") << what;
    EXPECT_EQ(r.status, 2) << what;
  }
}

// Folders and files that cannot be read end with status 2 and no hint.
TEST(usage, unreadablefoldersandfiles) {
  std::string empty = scratch();
  // A name inside a folder just made, so nothing can exist there.
  std::string missing = empty + "/none";
  struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"check", missing},
       "teamplan: " + missing + ": No such file or directory\n"},
      {{"best", missing},
       "teamplan: " + missing + ": No such file or directory\n"},
      {{"grid", empty},
       "teamplan: " + empty +
           "/numbers.dat: cannot open it (No such file or directory)\n"},
  };
  for (const auto &c : cases) {
    ran r = runtool(c.args);
    std::string what = testing::PrintToString(c.args);
    EXPECT_EQ(r.err, c.err) << what;
    EXPECT_EQ(r.out, "") << what;
    EXPECT_EQ(r.status, 2) << what;
  }
  // A failed EXPECT does not leave the test, so the folder is removed after failures too.
  std::filesystem::remove_all(empty);
}

// A full disk is an error, not a silent success.
TEST(usage, writeerrorsfail) {
  // On Linux, writes to this device fail with ENOSPC; systems without it skip the test.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // Standard output goes to the device instead of being captured, so r.out is not checked.
  ran r = runtool({"--help"}, "", "/dev/full");
  EXPECT_EQ(r.err, "teamplan: cannot write the output: No space left on "
                   "device\n");
  EXPECT_EQ(r.status, 2);
}

} // namespace
