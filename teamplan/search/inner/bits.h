// Bitset primitives over rows of 64-bit words: the search's sets of teams.
#ifndef TEAMPLAN_SEARCH_INNER_BITS_H
#define TEAMPLAN_SEARCH_INNER_BITS_H

#include <cstddef>
#include <cstdint>

namespace search {

// One 64-bit word of a set of teams.
using bitword = uint64_t;

// v as an index into per-team vectors.
inline size_t toindex(int v) {
  return static_cast<size_t>(v);
}

// Bits set in x, by shifts and one multiply: the build targets plain
// x86-64, where __builtin_popcountll is a library call, slower than this.
inline int bitcount(bitword x) {
  x = x - ((x >> 1) & 0x5555555555555555ULL);
  x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
  x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
  return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

// Teams in the set a of w words.
inline int countteams(const bitword *a, int w) {
  int c = 0;
  for (int i = 0; i < w; i++) c += bitcount(a[i]);
  return c;
}

// Teams in both a and b.
inline int countcommon(const bitword *a, const bitword *b, int w) {
  int c = 0;
  for (int i = 0; i < w; i++) c += bitcount(a[i] & b[i]);
  return c;
}

// True when a holds no team.
inline bool noteams(const bitword *a, int w) {
  for (int i = 0; i < w; i++)
    if (a[i]) return false;
  return true;
}

// Puts team v into a.
inline void addbit(bitword *a, int v) {
  a[v >> 6] |= bitword{1} << (v & 63);
}

// Takes team v out of a.
inline void dropbit(bitword *a, int v) {
  a[v >> 6] &= ~(bitword{1} << (v & 63));
}

// True when team v is in a.
inline bool hasbit(const bitword *a, int v) {
  return (a[v >> 6] >> (v & 63)) & 1;
}

// The lowest team of a from word i on, or -1.
inline int lowest(const bitword *a, int w, int i = 0) {
  for (; i < w; i++)
    if (a[i]) return i * 64 + __builtin_ctzll(a[i]);
  return -1;
}

// Calls f(v) for every team v of a, in ascending order.
template <class F> inline void eachbit(const bitword *a, int w, F f) {
  for (int i = 0; i < w; i++)
    for (bitword m = a[i]; m; m &= m - 1) f(i * 64 + __builtin_ctzll(m));
}

// Calls f(v) for every team v in both a and b, in ascending order.
template <class F>
inline void eachcommon(const bitword *a, const bitword *b, int w, F f) {
  for (int i = 0; i < w; i++)
    for (bitword m = a[i] & b[i]; m; m &= m - 1) f(i * 64 + __builtin_ctzll(m));
}

} // namespace search

#endif
