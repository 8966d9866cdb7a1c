// teamplan grid: the whole picture of a small league, its width for 30
// teams, and the colour path.
#include <gtest/gtest.h>

#include <sstream>

#include "grid.h"
#include "tests/support/files.h"
#include "tests/support/run.h"

namespace {

// A 12-team league with one one-sided entry (row 4 says it plays 10) and a
// name that is cut; not a terminal, so no colour.
TEST(Grid, DrawsASmallLeague) {
  std::string dir = std::string(TESTDATA_DIR) + "/small";
  runsetup in;
  in.dir = dir;
  runresult r = runteamplan({"grid"}, in);
  EXPECT_EQ(r.out, readwhole(dir + "/grid.expected"));
  EXPECT_EQ(r.err, "teamplan: warning: the data files have 1 problem; run "
                   "'teamplan check' for details\n");
  EXPECT_EQ(r.status, 0);
}

TEST(Grid, ThirtyTeamsFitInEightyColumns) {
  runsetup in;
  in.dir = std::string(CHECK_DIR) + "/clean";
  runresult r = runteamplan({"grid"}, in);
  ASSERT_EQ(r.status, 0);
  std::istringstream lines(r.out);
  int rows = 0;
  for (std::string line; std::getline(lines, line); rows++)
    EXPECT_LE(line.size(), 80u) << line;
  EXPECT_EQ(rows, 2 + 30 + 1); // two header lines, the teams, the legend
}

// Three teams: 1 and 2 meet, only 1's row says it plays 3, 3 has no name.
TEST(Grid, ColourMarksRunsOfMarks) {
  league lg;
  lg.n = 3;
  lg.value = {0, 1, 1, 1, 0, 0, 0, 0, 0};
  lg.name = {"A", "B", ""};
  std::ostringstream out;
  writegrid(lg, out, true);
  EXPECT_EQ(out.str(),
            "  123\n"
            "1  \x1b[36m#\x1b[0m\x1b[1;33m>\x1b[0m A\n"
            "2 \x1b[36m#\x1b[0m \x1b[2m.\x1b[0m B\n"
            "3 \x1b[1;33m<\x1b[0m\x1b[2m.\x1b[0m \n"
            "# meet  . never meet  > only the row says they meet  < only the "
            "column says so\n");
}

} // namespace
