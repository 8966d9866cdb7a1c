// Under a file size limit (ulimit -f) a write past it fails with EFBIG:
// both programs report it as any failed write instead of being killed by
// SIGXFSZ, and import leaves nothing behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/support/files.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;

namespace {

TEST(FileSize, TeampickReportsTheFailedWrite) {
  scratchfolder scratch;
  runsetup setup;
  setup.dir = SEASON_DIR;
  setup.input = "1\n2\n3\n5\ny\nn\nn\n";
  setup.outto = scratch.path + "/out.txt";
  setup.filesize = 100;
  setup.seconds = 60;
  runresult r = runprogram({teampickexe()}, setup);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "teampick: cannot write output: File too large\n");
  EXPECT_EQ(readwhole(setup.outto).size(), 100u);
}

TEST(FileSize, ImportSaysNothingWrittenAndLeavesNothing) {
  scratchfolder scratch;
  std::string csv = "Home,Away\n";
  for (int i = 0; i < 30; i++)
    for (int j = 0; j < 30; j++)
      if (i != j)
        csv += "Team" + std::to_string(i) + ",Team" + std::to_string(j) + "\n";
  ASSERT_TRUE(writewhole(scratch.path + "/games.csv", csv));
  fs::create_directory(scratch.path + "/out");
  runsetup setup;
  setup.dir = scratch.path;
  setup.filesize = 1000; // the games fit, numbers.dat (1800 bytes) does not
  setup.seconds = 60;
  runresult r = runteamplan({"import", "games.csv", "-o", "out"}, setup);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "teamplan: cannot write out/numbers.dat: File too large; "
                   "nothing written\n");
  EXPECT_TRUE(fs::is_empty(scratch.path + "/out"));
}

} // namespace
