// bigcount against 128-bit sums and products and 2^k written in full.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "search/bigcount.h"
#include "shapesfixture.h"

using namespace search;

namespace {

__extension__ typedef unsigned __int128 wide; // an oracle for 64-bit products

TEST(BigCount, AddsMultipliesAndWritesInFull) {
  std::mt19937_64 rng(7);
  for (int round = 0; round < 2000; round++) {
    // The shift of 0 to 63 varies the operands' lengths, so short values and sums that carry past
    // 64 bits can both turn up.
    unsigned long long a = rng() >> (rng() % 64), b = rng() >> (rng() % 64);
    // Widened before the operation: the same sum or product taken in 64 bits could wrap, while
    // both results fit in 128.
    wide sum = static_cast<wide>(a) + b;
    wide product = static_cast<wide>(a) * b;
    auto text = [](wide v) {
      std::string s;
      // The body runs once even for 0, which gives "0" and not an empty string.
      do {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
      } while (v);
      return s;
    };
    EXPECT_EQ((bigcount(a) + bigcount(b)).text(), text(sum)) << a << "+" << b;
    EXPECT_EQ((bigcount(a) * bigcount(b)).text(), text(product))
        << a << "*" << b;
    bigcount c = a;
    c += b;
    EXPECT_EQ(c.text(), text(sum));
    EXPECT_EQ(bigcount(a) < bigcount(b), a < b);
    EXPECT_EQ(bigcount(a) == bigcount(b), a == b);
  }
  EXPECT_EQ(bigcount().text(), "0");
  EXPECT_EQ((bigcount(0) * bigcount(5)).text(), "0");
  bigcount power = 1;
  // Powers from 2^128 on no longer fit in wide, so powerof2 gives the expected digits.
  for (int k = 1; k <= 600; k++) {
    power *= 2;
    ASSERT_EQ(power.text(), powerof2(k)) << k;
  }
  // Adding 1 across every digit carries to a new one.
  bigcount below = 1;
  // Ends at 2^128, a one followed by 128 zero bits.
  for (int k = 0; k < 128; k++) below *= 2;
  bigcount one = 1;
  bigcount allones = below;
  allones += ~0ULL; // 2^128 + 2^64 - 1
  EXPECT_EQ((allones + one).text(),
            (below + bigcount(~0ULL) + bigcount(1)).text());
  EXPECT_FALSE(below.small());
  EXPECT_TRUE(bigcount(~0ULL).small());
  EXPECT_EQ(bigcount(~0ULL).value(), ~0ULL);
}

} // namespace
