// Arithmetic of exact counts: adding, multiplying, dividing by a small
// number, binomials, writing in decimal.
#include "bigcount.h"

#include <algorithm>

namespace search {

// Zero stores no digit at all, the form that zero(), == and < depend on.
bigcount::bigcount(unsigned long long v) {
  while (v) {
    digits.push_back(static_cast<uint32_t>(v));
    v >>= 32;
  }
}

bigcount &bigcount::operator+=(const bigcount &b) {
  // Only ever grows, so adding a count to itself works as well.
  if (digits.size() < b.digits.size()) digits.resize(b.digits.size(), 0);
  uint64_t carry = 0;
  for (size_t i = 0; i < digits.size(); i++) {
    uint64_t sum = carry + digits[i] + (i < b.digits.size() ? b.digits[i] : 0);
    digits[i] = static_cast<uint32_t>(sum);
    carry = sum >> 32;
    // Past b's last digit only a carry can change anything.
    if (!carry && i >= b.digits.size()) break;
  }
  if (carry) digits.push_back(static_cast<uint32_t>(carry));
  return *this;
}

// v holds both what is left to add and the carry. Adding 1 to the single digit 0xffffffff leaves 0
// there and makes v 1, which becomes a new digit.
bigcount &bigcount::operator+=(unsigned long long v) {
  for (size_t i = 0; v; i++) {
    if (i == digits.size()) digits.push_back(0);
    uint64_t sum = (v & 0xffffffffu) + digits[i];
    digits[i] = static_cast<uint32_t>(sum);
    v = (v >> 32) + (sum >> 32);
  }
  return *this;
}

bigcount &bigcount::operator*=(const bigcount &b) {
  if (digits.empty() || b.digits.empty()) {
    digits.clear();
    return *this;
  }
  // A separate buffer, because the old digits are read until the end and b may be this same count.
  std::vector<uint32_t> product(digits.size() + b.digits.size(), 0);
  for (size_t i = 0; i < digits.size(); i++) {
    uint64_t carry = 0;
    for (size_t j = 0; j < b.digits.size(); j++) {
      // Cannot overflow: the largest product plus two largest digits is exactly 2^64 - 1.
      uint64_t t = uint64_t{digits[i]} * b.digits[j] + product[i + j] + carry;
      product[i + j] = static_cast<uint32_t>(t);
      carry = t >> 32;
    }
    for (size_t k = i + b.digits.size(); carry; k++) {
      uint64_t t = uint64_t{product[k]} + carry;
      product[k] = static_cast<uint32_t>(t);
      carry = t >> 32;
    }
  }
  while (!product.empty() && product.back() == 0) product.pop_back();
  digits.swap(product);
  return *this;
}

unsigned long long bigcount::value() const {
  unsigned long long v = 0;
  // Digits above the second are ignored, which gives the remainder modulo 2^64.
  if (digits.size() > 1) v = uint64_t{digits[1]} << 32;
  if (!digits.empty()) v |= digits[0];
  return v;
}

// Long division from the highest digit down. The remainder stays below the divisor, so each
// quotient fits in 32 bits.
uint32_t bigcount::divideby(uint32_t divisor) {
  uint64_t remainder = 0;
  for (size_t i = digits.size(); i-- > 0;) {
    uint64_t cur = (remainder << 32) | digits[i];
    digits[i] = static_cast<uint32_t>(cur / divisor);
    remainder = cur % divisor;
  }
  while (!digits.empty() && digits.back() == 0) digits.pop_back();
  return static_cast<uint32_t>(remainder);
}

bigcount choose(uint32_t n, uint32_t k) {
  if (k > n) return 0;
  // Both choices give the same count, and the smaller takes fewer steps: 30 choose 28 needs only
  // two.
  if (k > n - k) k = n - k;
  bigcount c = 1;
  // After step i, c is (n choose i+1): each division is exact.
  for (uint32_t i = 0; i < k; i++) {
    // Multiplying must come first. For 5 choose 2, c goes 1, 5, 20, then 10.
    c *= n - i;
    c.divideby(i + 1);
  }
  return c;
}

std::string bigcount::text() const {
  if (digits.empty()) return "0";
  // Repeated division by 10^9 gives nine decimal digits at a time.
  bigcount rest = *this;
  std::vector<uint32_t> chunks;
  while (!rest.zero()) chunks.push_back(rest.divideby(1000000000u));
  // The last chunk is the highest and is written without padding. The others need their zeros:
  // 5000000012 has the chunks 12 and 5, and 12 is written as 000000012.
  std::string s = std::to_string(chunks.back());
  for (size_t i = chunks.size() - 1; i-- > 0;) {
    std::string part = std::to_string(chunks[i]);
    s += std::string(9 - part.size(), '0') + part;
  }
  return s;
}

bool operator<(const bigcount &a, const bigcount &b) {
  // With no leading zeros, more digits means a larger count; equal lengths are compared from the
  // highest digit down.
  if (a.digits.size() != b.digits.size())
    return a.digits.size() < b.digits.size();
  return std::lexicographical_compare(a.digits.rbegin(), a.digits.rend(),
                                      b.digits.rbegin(), b.digits.rend());
}

std::ostream &operator<<(std::ostream &out, const bigcount &c) {
  return out << c.text();
}

} // namespace search
