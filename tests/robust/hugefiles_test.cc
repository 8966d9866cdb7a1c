// Huge data files in bounded memory: a teams.dat whose first name is one
// 512 MiB word and a numbers.dat whose first value has 512 MiB of digits.
// The files are made in a temporary folder for the test and removed after.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "sanitized.h"
#include "teamdata/readdata.h"
#include "teamdata/team.h"
#include "tests/support/files.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"

namespace {

// Under a sanitizer (sanitized.h) the files are not even made.

const long hugesize = 512L << 20;
// The address-space limit the program runs under: far below either file.
const long aslimit = 64L << 20;
// 512 MiB of nines is 10^n - 1 with n >= 16, so modulo 65536 it is
// 65535: stored as -1. The name keeps its first 19 bytes.
const char *const keptvalue = "-1";
const char *const keptname = "Abcdefghijklmnopqrs";
// Four picks, two offers (y, n), and no second run.
const char *const session = "1\n2\n3\n5\ny\nn\nn\n";

// Writes head, then n copies of fill, then tail.
bool writehuge(const std::string &path, const std::string &head, char fill,
               long n, const std::string &tail) {
  FILE *f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  std::string chunk(1 << 20, fill);
  bool ok = std::fwrite(head.data(), 1, head.size(), f) == head.size();
  for (long left = n; ok && left > 0; left -= static_cast<long>(chunk.size())) {
    size_t k =
        static_cast<size_t>(std::min(left, static_cast<long>(chunk.size())));
    ok = std::fwrite(chunk.data(), 1, k, f) == k;
  }
  ok = ok && std::fwrite(tail.data(), 1, tail.size(), f) == tail.size();
  return std::fclose(f) == 0 && ok;
}

class HugeFiles : public ::testing::Test {
protected:
  // huge: the generated files; small: the same season with the huge value
  // and name written as what the program keeps of them.
  static std::string root, huge, small;

  static void SetUpTestSuite() {
    if (sanitized) return;
    try {
      root = freshfolder();
    } catch (const std::exception &) {
      return;
    }
    huge = root + "/huge";
    small = root + "/small";
    std::string numbers = readwhole(std::string(SEASON_DIR) + "/numbers.dat");
    std::string teams = readwhole(std::string(SEASON_DIR) + "/teams.dat");
    // Everything after each file's first value or name.
    size_t v = numbers.find_first_of(" \t\r\n");
    size_t w = teams.find_first_of(" \t\r\n");
    if (mkdir(huge.c_str(), 0700) != 0 || mkdir(small.c_str(), 0700) != 0 ||
        v == std::string::npos || w == std::string::npos ||
        !writehuge(huge + "/numbers.dat", "", '9', hugesize,
                   numbers.substr(v)) ||
        !writehuge(huge + "/teams.dat", keptname, 'x',
                   hugesize - static_cast<long>(std::strlen(keptname)),
                   teams.substr(w)) ||
        !writewhole(small + "/numbers.dat", keptvalue + numbers.substr(v)) ||
        !writewhole(small + "/teams.dat", keptname + teams.substr(w))) {
      TearDownTestSuite();
    }
  }

  static void TearDownTestSuite() {
    if (root.empty()) return;
    for (const std::string &d : {huge, small}) {
      unlink((d + "/numbers.dat").c_str());
      unlink((d + "/teams.dat").c_str());
      rmdir(d.c_str());
    }
    rmdir(root.c_str());
    root.clear();
  }

  void SetUp() override {
    if (sanitized)
      GTEST_SKIP() << "sanitizer builds reserve terabytes of address space "
                      "and cannot run under an address-space limit";
    if (root.empty()) GTEST_SKIP() << "could not write 1 GiB of test files";
  }
};

std::string HugeFiles::root, HugeFiles::huge, HugeFiles::small;

TEST_F(HugeFiles, LimitIsInForce) {
  runsetup setup;
  setup.dir = root;
  setup.addressspace = aslimit;
  runresult r = runshell("ulimit -v", setup);
  EXPECT_EQ(r.out, std::to_string(aslimit / 1024) + "\n");
}

TEST_F(HugeFiles, RunUnderTheLimitAsOnTheValuesKept) {
  runresult expected = runteampick(small, session, aslimit);
  ASSERT_EQ(expected.status, 0) << "the limit stops even a small season";
  ASSERT_NE(expected.out.find(keptname), std::string::npos);
  runresult r = runteampick(huge, session, aslimit);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, expected.out);
}

TEST_F(HugeFiles, TableHoldsTheValueModulo65536AndTheCutName) {
  std::ifstream numbers(huge + "/numbers.dat", std::ios::binary);
  std::ifstream teams(huge + "/teams.dat", std::ios::binary);
  readnumbers(numbers);
  readnames(teams);
  static team loaded[nteams + 1];
  std::memcpy(loaded, teamarray, sizeof loaded);
  EXPECT_EQ(loaded[1].opponents[1], -1);
  EXPECT_STREQ(loaded[1].name, keptname);
  std::ifstream numbers2(small + "/numbers.dat", std::ios::binary);
  std::ifstream teams2(small + "/teams.dat", std::ios::binary);
  readnumbers(numbers2);
  readnames(teams2);
  EXPECT_EQ(std::memcmp(loaded, teamarray, sizeof loaded), 0)
      << "the rest of the files was not read the same";
}

} // namespace
