// Where teamplan page writes (a file or pipe, no terminal); usage errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pagefixture.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"
#include "tests/support/terminal.h"

namespace {
// The page has to be the same bytes from -o and from a pipe. At a terminal it is refused with
// status 2 unless -o names a file, and then standard output being a terminal does not matter.
TEST(Page, GoesToItsFileOrAPipeButNeverToATerminal) {
  scratchfolder scratch;
  std::string file = scratch.path + "/page.html";
  std::string page = makepage({example}, file);
  runresult piped = runteamplan({"page", example});
  EXPECT_EQ(piped.status, 0);
  // Comparing inside EXPECT_TRUE keeps a failure from printing two whole pages.
  EXPECT_TRUE(piped.out == page);
  ranterminal shown = runonterminal({"page", example}, scratch.path, 0, 0,
                                    standardout::terminal);
  EXPECT_EQ(shown.status, 2);
  EXPECT_NE(shown.seen.find("teamplan: the page is HTML for a browser, not for "
                            "a terminal: write it to a file with -o FILE"),
            std::string::npos)
      << shown.seen;
  EXPECT_EQ(shown.seen.find("<html"), std::string::npos);
  ranterminal written =
      runonterminal({"page", example, "-o", scratch.path + "/t.html"},
                    scratch.path, 0, 0, standardout::terminal);
  EXPECT_EQ(written.status, 0) << written.seen;
  EXPECT_TRUE(readwhole(scratch.path + "/t.html") == page);
  // Three ways to fail: the parent folder is missing, the path is itself a folder, and /dev/full,
  // which Linux opens but fails on writing with no space left.
  struct {
    std::string to, reason;
  } failures[] = {
      {scratch.path + "/no/such/folder/page.html", "No such file or directory"},
      {scratch.path, "it is a folder"},
      {"/dev/full", "No space left on device"},
  };
  for (const auto &f : failures) {
    runresult r = runteamplan({"page", example, "-o", f.to});
    EXPECT_EQ(r.status, 2) << f.to;
    EXPECT_EQ(r.err, "teamplan: cannot write " + f.to + ": " + f.reason + "\n")
        << f.to;
  }
}

// Each bad command line has to end with status 2, nothing on standard output and an error that
// begins with the given words; rfind from position 0 matches at the start only, so the rest of the
// message is free to change.
TEST(Page, UsageErrors) {
  struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"page", example, "--with", "31"}, "--with: "},
      {{"page", example, "--with", "7,,4"}, "--with needs team numbers"},
      {{"page", example, "--time", "soon"}, "--time needs a number of seconds"},
      {{"page", example, example}, "too many folders"},
      {{"page", example, "--teams", "1"}, "--teams needs a number from 2"},
  };
  for (const auto &c : cases) {
    runresult r = runteamplan(c.args);
    EXPECT_EQ(r.status, 2) << c.args.back();
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("teamplan: " + c.err, 0), 0u) << r.err;
  }
}

} // namespace
