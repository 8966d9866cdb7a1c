// Loading the table: row order, previous values kept, names emptied.
#include "readdata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <ios>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "team.h"
#include "tests/support/files.h"
#include "tests/support/folder.h"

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
  scratchfolder folder;
  const char *dir = folder.path.c_str();
  std::string numbers = folder.path + "/numbers.dat";
  std::string teams = folder.path + "/teams.dat";
  ASSERT_TRUE(writewhole(teams, values(30, "T")));
  std::istringstream fill(values(900, "5"));
  readnumbers(fill);

  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(dir), 0);
  std::ifstream instream;
  // A missing file is no error to tell: the table's rules cover it.
  // No numbers.dat: the 5s stay, the names are read.
  dataerrors why = readdata(instream);
  EXPECT_EQ(why.numbers, 0);
  EXPECT_EQ(why.teams, 0);
  EXPECT_FALSE(instream.is_open());
  EXPECT_EQ(teamarray[4].opponents[9], 5);
  EXPECT_STREQ(teamarray[30].name, "T");

  std::remove(teams.c_str());
  ASSERT_TRUE(writewhole(numbers, values(900, "0")));
  why = readdata(instream); // no teams.dat: every name empty, numbers read
  EXPECT_EQ(why.numbers, 0);
  EXPECT_EQ(why.teams, 0);
  EXPECT_EQ(teamarray[4].opponents[9], 0);
  EXPECT_STREQ(teamarray[30].name, "");
  EXPECT_FALSE(instream.is_open());

  ASSERT_EQ(chdir(cwd), 0);
}

// A file that gives its text in chunks and fails at a given read, as a
// failing disk does: by throwing, as the file buffers do, or by reporting
// the end with errno set.
struct failingfile : std::streambuf {
  std::string text;
  size_t chunk = 7, pos = 0;
  int failat = 0, reads = 0;
  bool throws = true;

  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (++reads == failat) {
      errno = EIO;
      if (throws)
        throw std::ios_base::failure(
            "read failed", std::error_code(EIO, std::system_category()));
      return traits_type::eof();
    }
    if (pos >= text.size()) return traits_type::eof();
    size_t n = std::min(chunk, text.size() - pos);
    setg(&text[pos], &text[pos], &text[pos] + n);
    pos += n;
    return traits_type::to_int_type(*gptr());
  }
};

// Numbers and names with distinct values, so that a cut shows in the table.
std::string numberstext() {
  std::string s;
  for (int i = 0; i < nteams * nteams; i++) s += std::to_string(i + 1) + " ";
  return s;
}
std::string namestext() {
  std::string s;
  for (int x = 1; x <= nteams; x++) s += "Team" + std::to_string(x) + "\n";
  return s;
}

// A read error part way is the end of the file there: the table is what
// the bytes delivered before it give, for every read that can fail.
TEST(ReadData, ReadErrorPartWayIsTheEndOfTheFileThere) {
  for (bool throws : {true, false}) {
    for (int k = 1;; k++) {
      SCOPED_TRACE(std::string(throws ? "throws" : "returns an error") +
                   " at read " + std::to_string(k));
      std::istringstream before(values(900, "-2"));
      readnumbers(before);
      std::istringstream oldnames(values(30, "Old"));
      readnames(oldnames);
      failingfile numbers, names;
      numbers.text = numberstext();
      names.text = namestext();
      numbers.failat = names.failat = k;
      numbers.throws = names.throws = throws;
      std::istream n(&numbers), t(&names);
      int nerror = readnumbers(n);
      int terror = readnames(t);
      team got[nteams + 1];
      std::memcpy(got, teamarray, sizeof got);

      // The same files cut where the error struck.
      std::istringstream again(values(900, "-2"));
      readnumbers(again);
      std::istringstream oldagain(values(30, "Old"));
      readnames(oldagain);
      size_t ncut =
          std::min(numbers.text.size(), static_cast<size_t>(k - 1) * 7);
      size_t tcut = std::min(names.text.size(), static_cast<size_t>(k - 1) * 7);
      std::istringstream shortn(numbers.text.substr(0, ncut));
      std::istringstream shortt(names.text.substr(0, tcut));
      readnumbers(shortn);
      readnames(shortt);
      EXPECT_EQ(std::memcmp(got, teamarray, sizeof got), 0);
      // The error is returned when the reading met it and it named itself
      // (a read that only ends, errno or not, is the end).
      if (ncut < numbers.text.size()) {
        EXPECT_EQ(nerror, throws ? EIO : 0);
      }
      if (tcut < names.text.size()) {
        EXPECT_EQ(terror, throws ? EIO : 0);
      }
      if (ncut == numbers.text.size() && tcut == names.text.size()) break;
    }
  }
}

// A folder where a data file should be reads as no file at all.
TEST(ReadData, FoldersAsDataFilesReadAsNothing) {
  scratchfolder folder;
  const char *dir = folder.path.c_str();
  std::string numbers = folder.path + "/numbers.dat";
  std::string teams = folder.path + "/teams.dat";
  ASSERT_EQ(mkdir(numbers.c_str(), 0700), 0);
  ASSERT_EQ(mkdir(teams.c_str(), 0700), 0);
  std::istringstream fill(values(900, "5"));
  readnumbers(fill);
  std::istringstream names(values(30, "T"));
  readnames(names);

  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(dir), 0);
  std::ifstream instream;
  dataerrors why = readdata(instream);
  ASSERT_EQ(chdir(cwd), 0);
  EXPECT_EQ(why.numbers, EISDIR);
  EXPECT_EQ(why.teams, EISDIR);
  EXPECT_FALSE(instream.is_open());
  for (int x = 1; x <= nteams; x++) {
    EXPECT_EQ(teamarray[x].index, x);
    EXPECT_EQ(teamarray[x].opponents[x % nteams + 1], 5) << x;
    EXPECT_STREQ(teamarray[x].name, "") << x;
  }
}

} // namespace
