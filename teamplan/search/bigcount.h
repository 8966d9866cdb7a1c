// An unsigned whole number of any size, for counting sets: the counts of a
// search can pass 2^64 (the 500-team sets of 1000 teams that never meet).
#ifndef TEAMPLAN_SEARCH_BIGCOUNT_H
#define TEAMPLAN_SEARCH_BIGCOUNT_H

#include <cstdint>
#include <string>
#include <vector>

// A count in base 2^32, least significant word first, with no zero words
// at the top (zero is the empty vector).
struct bigcount {
  std::vector<uint32_t> words; // the digits in base 2^32
};

// Adds a small amount to c.
inline void addto(bigcount &c, uint64_t amount) {
  std::size_t i = 0;
  while (amount != 0) {
    if (i == c.words.size()) c.words.push_back(0);
    uint64_t sum = uint64_t{c.words[i]} + (amount & 0xffffffffu);
    c.words[i] = static_cast<uint32_t>(sum);
    amount = (amount >> 32) + (sum >> 32);
    i++;
  }
}

// Adds b to a.
inline void addto(bigcount &a, const bigcount &b) {
  uint64_t carry = 0;
  for (std::size_t i = 0; i < b.words.size() || carry != 0; i++) {
    if (i == a.words.size()) a.words.push_back(0);
    uint64_t sum = uint64_t{a.words[i]} + carry;
    if (i < b.words.size()) sum += b.words[i];
    a.words[i] = static_cast<uint32_t>(sum);
    carry = sum >> 32;
  }
}

// Multiplies c by a small factor.
inline void multiply(bigcount &c, uint32_t factor) {
  uint64_t carry = 0;
  for (uint32_t &w : c.words) {
    uint64_t product = uint64_t{w} * factor + carry;
    w = static_cast<uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) c.words.push_back(static_cast<uint32_t>(carry));
  if (factor == 0) c.words.clear();
}

// Divides c by a small non-zero divisor; returns the remainder.
inline uint32_t divide(bigcount &c, uint32_t divisor) {
  uint64_t rest = 0;
  for (std::size_t i = c.words.size(); i-- > 0;) {
    uint64_t part = (rest << 32) | c.words[i];
    c.words[i] = static_cast<uint32_t>(part / divisor);
    rest = part % divisor;
  }
  while (!c.words.empty() && c.words.back() == 0) c.words.pop_back();
  return static_cast<uint32_t>(rest);
}

// The count n choose k.
inline bigcount choose(uint32_t n, uint32_t k) {
  bigcount c;
  if (k > n) return c;
  if (k > n - k) k = n - k;
  addto(c, 1);
  // After step i, c is (n choose i+1): each division is exact.
  for (uint32_t i = 0; i < k; i++) {
    multiply(c, n - i);
    divide(c, i + 1);
  }
  return c;
}

// True when c is zero.
inline bool iszero(const bigcount &c) {
  return c.words.empty();
}

// c in decimal.
inline std::string decimal(bigcount c) {
  if (iszero(c)) return "0";
  std::string digits;
  // Nine decimal digits at a time.
  while (!iszero(c)) {
    uint32_t part = divide(c, 1000000000u);
    for (int i = 0; i < 9; i++) {
      digits += static_cast<char>('0' + part % 10);
      part /= 10;
      if (iszero(c) && part == 0) break;
    }
  }
  return std::string(digits.rbegin(), digits.rend());
}

#endif
