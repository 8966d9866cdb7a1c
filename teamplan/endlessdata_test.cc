// A data file that never ends (a device such as /dev/zero, a FIFO whose
// writer goes on forever) is read up to a cap and said to be unreadable:
// no command reads it forever.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/files.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"

namespace {

const std::string season = SEASON_DIR;

struct endless {
  const char *name;  // the case's name
  const char *file;  // the data file that never ends
  const char *setup; // shell words that make it so, in the season's folder
};

// Each endless file with the season's other file, as every reader meets it.
class EndlessData : public ::testing::TestWithParam<endless> {};

TEST_P(EndlessData, EveryReaderEndsWithAMessage) {
  const endless &e = GetParam();
  const std::string tp = shellquote(teamplanexe());
  for (const char *command : {"check", "grid", "best", "fewest 4", "page"}) {
    SCOPED_TRACE(std::string(e.file) + " (" + e.setup + "), " + command);
    scratchfolder dir;
    for (const char *name : {"numbers.dat", "teams.dat"}) {
      if (std::string(name) == e.file) continue;
      ASSERT_TRUE(
          writewhole(dir.path + "/" + name, readwhole(season + "/" + name)));
    }
    runsetup in;
    in.dir = dir.path;
    in.seconds = guardof(30);
    runresult r =
        runshell(std::string(e.setup) + " && " + tp + " " + command, in);
    EXPECT_FALSE(r.timedout);
    EXPECT_EQ(r.err, std::string("teamplan: cannot read ") + e.file +
                         ": it is not a plain file and goes on past 64 MiB\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EndlessData,
    ::testing::Values(
        endless{"ZeroNumbers", "numbers.dat", "ln -s /dev/zero numbers.dat"},
        endless{"ZeroTeams", "teams.dat", "ln -s /dev/zero teams.dat"},
        // Endless words, then one endless word kept for the replay.
        endless{"FifoValues", "numbers.dat",
                "mkfifo numbers.dat && (yes 1 >numbers.dat 2>/dev/null &)"},
        endless{"FifoNames", "teams.dat",
                "mkfifo teams.dat && (yes Abc >teams.dat 2>/dev/null &)"},
        endless{"FifoOneWord", "numbers.dat",
                "mkfifo numbers.dat && (cat /dev/zero "
                ">numbers.dat 2>/dev/null &)"}),
    [](const ::testing::TestParamInfo<endless> &p) { return p.param.name; });

// Through a FIFO, the largest league reads as from its plain file.
TEST(EndlessData, TheLargestLeagueReadsWhole) {
  scratchfolder dir;
  std::string numbers, teams;
  for (int a = 0; a < 1000; a++) {
    for (int b = 0; b < 1000; b++)
      numbers +=
          (b ? "   " : "") + std::to_string((a * b) % 7 == 1 ? -32768 : 0);
    numbers += "\r\n";
    teams += "T" + std::to_string(a) + "\n";
  }
  ASSERT_GT(numbers.size(), 4000000u);
  ASSERT_TRUE(writewhole(dir.path + "/n.dat", numbers));
  ASSERT_TRUE(writewhole(dir.path + "/numbers.dat", numbers));
  ASSERT_TRUE(writewhole(dir.path + "/teams.dat", teams));
  runsetup in;
  in.dir = dir.path;
  in.seconds = guardof(60);
  const std::string tp = shellquote(teamplanexe());
  runresult plain = runshell(tp + " check", in);
  runresult fifo = runshell("rm numbers.dat && mkfifo numbers.dat && "
                            "(cat n.dat >numbers.dat &) && " +
                                tp + " check",
                            in);
  EXPECT_FALSE(fifo.timedout);
  EXPECT_NE(plain.out, "");
  EXPECT_EQ(fifo.out, plain.out);
  EXPECT_EQ(fifo.err, plain.err);
  EXPECT_EQ(fifo.status, plain.status);
}

} // namespace
