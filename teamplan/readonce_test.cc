// Each data file is opened once per command and read from that one open:
// a pipe or a FIFO is read once and right, and a reader never sees one
// file of an old pair beside one of a new pair while imports replace it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <set>
#include <string>

#include "tests/support/files.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"

namespace {

const std::string season = SEASON_DIR;

TEST(ReadOnce, APipeOrAFifoIsReadOnce) {
  scratchfolder dir;
  ASSERT_TRUE(
      writewhole(dir.path + "/teams.dat", readwhole(season + "/teams.dat")));
  ASSERT_TRUE(
      writewhole(dir.path + "/n.dat", readwhole(season + "/numbers.dat")));
  runsetup in;
  in.dir = dir.path;
  in.seconds = 30;
  const std::string tp = shellquote(teamplanexe());
  // numbers.dat is standard input, a pipe: its size and its values come
  // from one read of it.
  runresult piped = runshell("ln -s /dev/stdin numbers.dat && cat n.dat | " +
                                 tp + " best --count",
                             in);
  EXPECT_EQ(piped.out, "6 6\n");
  EXPECT_EQ(piped.err, "");
  EXPECT_EQ(piped.status, 0);
  // A FIFO with one writer: opened once, so check ends.
  runresult fifo = runshell("rm numbers.dat && mkfifo numbers.dat && "
                            "(cat n.dat > numbers.dat &) && " +
                                tp + " check",
                            in);
  EXPECT_FALSE(fifo.timedout);
  EXPECT_EQ(fifo.out, "numbers.dat and teams.dat are fine: 30 teams, 212 "
                      "pairs meet, 223 never meet\n");
  EXPECT_EQ(fifo.status, 0);
}

// Two seasons whose files do not fit each other: 30 teams called aN and
// 31 called bN, so that any mix of the two makes check find problems.
std::string games(char prefix, int teams) {
  std::string csv = "Home,Away\n";
  for (int i = 0; i < teams; i++)
    for (int j = i + 1; j < teams; j++)
      if ((i + j) % 3 == 0)
        csv += prefix + std::to_string(i) + "," + prefix + std::to_string(j) +
               "\n";
  return csv;
}

TEST(ReadOnce, ReadersNeverMixAPairThatImportsReplace) {
  scratchfolder dir;
  ASSERT_TRUE(writewhole(dir.path + "/a.csv", games('a', 30)));
  ASSERT_TRUE(writewhole(dir.path + "/b.csv", games('b', 31)));
  runsetup in;
  in.dir = dir.path;
  in.seconds = 120;
  const std::string tp = shellquote(teamplanexe());
  ASSERT_EQ(runshell(tp + " import a.csv >/dev/null", in).status, 0);
  std::set<std::string> fine;
  for (const char *csv : {"a.csv", "b.csv"}) {
    runshell(tp + " import --force " + csv + " >/dev/null", in);
    fine.insert(runshell(tp + " check 2>&1", in).out);
  }
  ASSERT_EQ(fine.size(), 2u);
  // Imports swap the pair back and forth while checks read it.
  runresult r = runshell(
      "(i=0; while [ $i -lt 60 ]; do " + tp + " import --force a.csv; " + tp +
          " import --force b.csv; i=$((i+1)); done >/dev/null 2>&1) & "
          "i=0; while [ $i -lt 150 ]; do " +
          tp + " check 2>&1; echo --; i=$((i+1)); done; wait",
      in);
  ASSERT_FALSE(r.timedout);
  std::size_t checks = 0, from = 0;
  for (std::size_t end; (end = r.out.find("--\n", from)) != std::string::npos;
       from = end + 3, checks++) {
    std::string seen = r.out.substr(from, end - from);
    EXPECT_TRUE(fine.count(seen)) << seen;
  }
  EXPECT_EQ(checks, 150u);
}

} // namespace
