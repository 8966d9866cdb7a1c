// The command line's help and version, and a write to a full disk.
#include <gtest/gtest.h>

#include <filesystem>

#include "commands.h"
#include "tests/support/run.h"

namespace {

// Runs teamplan for its help and version and compares the output with helpfor(), where an empty
// name gives the general help. A second test sends that help to a device that refuses writes and
// expects an error.
TEST(Usage, HelpAndVersion) {
  // Rows with --help beside a bad option or value still expect help and status 0.
  struct {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {{"--help"}, helpfor("")},
      {{"-h"}, helpfor("")},
      {{"--version"}, "teamplan 1.0.0\n"},
      {{"check", "--help"}, helpfor("check")},
      {{"grid", "-h"}, helpfor("grid")},
      {{"best", "--limit", "x", "--help"}, helpfor("best")},
      {{"fewest", "3", "--help", "--with=x"}, helpfor("fewest")},
      {{"help"}, helpfor("")},
      {{"help", "import"}, helpfor("import")},
      {{"help", "help"}, helpfor("help")},
  };
  for (const auto &c : cases) {
    runresult r = runteamplan(c.args);
    std::string what = testing::PrintToString(c.args);
    EXPECT_EQ(r.out, c.out) << what;
    EXPECT_EQ(r.err, "") << what;
    EXPECT_EQ(r.status, 0) << what;
  }
}

// A full disk is an error, not a silent success.
TEST(Usage, WriteErrorsFail) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  runsetup full;
  // Standard output goes here, so the failure shows only in the error text and status.
  full.outto = "/dev/full";
  runresult r = runteamplan({"--help"}, full);
  EXPECT_EQ(r.err, "teamplan: cannot write the output: No space left on "
                   "device\n");
  EXPECT_EQ(r.status, 2);
}

} // namespace
