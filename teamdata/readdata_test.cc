// Loading the table: row order, previous values kept, names emptied.
#include "readdata.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "team.h"

namespace {

std::string values(int count, const char *v) {
  std::string s;
  for (int i = 0; i < count; i++) s += std::string(v) + " ";
  return s;
}

TEST(ReadNumbers, FillsRowsInOrderAndNumbersTheTeams) {
  std::string text;
  for (int x = 1; x <= nteams; x++)
    for (int y = 1; y <= nteams; y++)
      text += std::to_string(x * 100 + y) + "\n";
  std::istringstream in(text);
  readnumbers(in);
  for (int x = 1; x <= nteams; x++) {
    EXPECT_EQ(teamarray[x].index, x);
    for (int y = 1; y <= nteams; y++)
      EXPECT_EQ(teamarray[x].opponents[y], x * 100 + y);
  }
  EXPECT_EQ(teamarray[0].index, 0);
  EXPECT_EQ(teamarray[0].opponents[1], 0);
}

TEST(ReadNumbers, EntriesFromTheFailureOnKeepTheirValues) {
  std::istringstream all(values(900, "7"));
  readnumbers(all);
  // 31 values, then a token that is not a number: entries from row 2,
  // column 2 on keep the 7s; the index fields are still set.
  std::istringstream bad(values(31, "0") + "x " + values(100, "0"));
  for (int x = 1; x <= nteams; x++) teamarray[x].index = 0;
  readnumbers(bad);
  EXPECT_EQ(teamarray[1].opponents[30], 0);
  EXPECT_EQ(teamarray[2].opponents[1], 0);
  EXPECT_EQ(teamarray[2].opponents[2], 7);
  EXPECT_EQ(teamarray[30].opponents[30], 7);
  for (int x = 1; x <= nteams; x++) EXPECT_EQ(teamarray[x].index, x);
}

TEST(ReadNames, ShortFileEmptiesTheRest) {
  std::istringstream full(values(30, "Name"));
  readnames(full);
  std::istringstream few("Otters\r\nOwls Herons\x1a"
                         "Foxes");
  readnames(few);
  EXPECT_STREQ(teamarray[1].name, "Otters");
  EXPECT_STREQ(teamarray[2].name, "Owls");
  EXPECT_STREQ(teamarray[3].name, "Herons");
  for (int x = 4; x <= nteams; x++) EXPECT_STREQ(teamarray[x].name, "") << x;
  EXPECT_STREQ(teamarray[0].name, "");
}

// readdata on real files: each file's failure is its own.
TEST(ReadData, MissingFilesAreIndependentAndStreamEndsClosed) {
  char dir[] = "/tmp/readdata.XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  std::string numbers = std::string(dir) + "/numbers.dat";
  std::string teams = std::string(dir) + "/teams.dat";
  std::FILE *f = std::fopen(teams.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs(values(30, "T").c_str(), f);
  std::fclose(f);
  std::istringstream fill(values(900, "5"));
  readnumbers(fill);

  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(dir), 0);
  std::ifstream instream;
  readdata(instream); // no numbers.dat: the 5s stay, the names are read
  EXPECT_FALSE(instream.is_open());
  EXPECT_EQ(teamarray[4].opponents[9], 5);
  EXPECT_STREQ(teamarray[30].name, "T");

  std::remove(teams.c_str());
  f = std::fopen(numbers.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs(values(900, "0").c_str(), f);
  std::fclose(f);
  readdata(instream); // no teams.dat: every name empty, numbers read
  EXPECT_EQ(teamarray[4].opponents[9], 0);
  EXPECT_STREQ(teamarray[30].name, "");
  EXPECT_FALSE(instream.is_open());

  ASSERT_EQ(chdir(cwd), 0);
  std::remove(numbers.c_str());
  rmdir(dir);
}

} // namespace
