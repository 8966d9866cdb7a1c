// check's whole output on one edit of the clean season (the tables' case).
#include <gtest/gtest.h>

#include <string>

#include "checkedit.h"
#include "tests/support/files.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"

namespace {

// Runs check on the clean season after one case's edit, written to a scratch folder so the fixture
// itself stays as it is. The whole output is compared, so an extra finding fails a case as surely
// as a missing one.
TEST_P(CheckEdit, WritesExactlyWhatIsExpected) {
  const editcase &c = GetParam();
  std::string clean = std::string(CHECK_DIR) + "/clean";
  season s{readwhole(clean + "/numbers.dat"), readwhole(clean + "/teams.dat")};
  c.edit(s);
  scratchfolder dir;
  ASSERT_TRUE(writewhole(dir.path + "/numbers.dat", s.numbers));
  ASSERT_TRUE(writewhole(dir.path + "/teams.dat", s.teams));
  std::string want;
  for (const std::string &line : c.lines) want += line + "\n";
  runsetup in;
  in.dir = dir.path;
  runresult r = runteamplan({"check"}, in);
  EXPECT_EQ(r.out, want);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, c.status);
}

} // namespace
