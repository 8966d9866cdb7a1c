// An exact count of any size: how many largest sets a league has, or how
// many sets play the fewest games (both pass 2^64 on large leagues).
#ifndef TEAMPLAN_SEARCH_BIGCOUNT_H
#define TEAMPLAN_SEARCH_BIGCOUNT_H

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace search {

// A non-negative integer in base 2^32, lowest digit first, no leading
// zero digits (zero has none).
class bigcount {
public:
  bigcount() = default;
  bigcount(unsigned long long v); // NOLINT: counts mix freely with numbers

  bigcount &operator+=(const bigcount &b);
  bigcount &operator+=(unsigned long long v); // without allocating
  bigcount &operator*=(const bigcount &b);
  bigcount &operator++() { return *this += 1; }
  bigcount operator++(int) {
    bigcount was = *this;
    *this += 1;
    return was;
  }

  // The decimal digits, in full.
  std::string text() const;
  // True when the count is below 2^64 (value() then gives it).
  bool small() const { return digits.size() <= 2; }
  // The count modulo 2^64.
  unsigned long long value() const;
  // True when the count is zero.
  bool zero() const { return digits.empty(); }
  // Divides by a small non-zero divisor and returns the remainder.
  uint32_t divideby(uint32_t divisor);

  friend bool operator==(const bigcount &a, const bigcount &b) {
    return a.digits == b.digits;
  }
  friend bool operator<(const bigcount &a, const bigcount &b);

private:
  std::vector<uint32_t> digits;
};

inline bool operator!=(const bigcount &a, const bigcount &b) {
  return !(a == b);
}
inline bool operator>(const bigcount &a, const bigcount &b) {
  return b < a;
}
inline bool operator<=(const bigcount &a, const bigcount &b) {
  return !(b < a);
}
inline bool operator>=(const bigcount &a, const bigcount &b) {
  return !(a < b);
}
inline bigcount operator+(bigcount a, const bigcount &b) {
  return a += b;
}
inline bigcount operator*(bigcount a, const bigcount &b) {
  return a *= b;
}

// The count n choose k, exact at any size (0 when k > n).
bigcount choose(uint32_t n, uint32_t k);

// Writes the decimal digits.
std::ostream &operator<<(std::ostream &out, const bigcount &c);

} // namespace search

#endif
