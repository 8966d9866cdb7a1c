// The plain counter the fewest search's zero-game counts are measured
// against: the K-sets of a league's teams no two of which meet (either
// entry of numbers.dat not 0), by a recursion over bitsets that closes the
// last two picks as (m choose 2) less the pairs that meet among the m
// candidates. It shares no code with the search.
// Usage: plaincount DIR K   -> "COUNT MILLISECONDS"
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

__extension__ typedef unsigned __int128 wide;

int n = 0, words = 0;
std::vector<uint64_t> rows; // bit u of row v: v and u meet

// Bits set in x by shifts and a multiply (faster than the library call
// __builtin_popcountll is on plain x86-64).
int bits(uint64_t x) {
  x = x - ((x >> 1) & 0x5555555555555555ULL);
  x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
  x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
  return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

int ones(const uint64_t *a, const uint64_t *b) {
  int c = 0;
  for (int i = 0; i < words; i++) c += bits(a[i] & b[i]);
  return c;
}

// The r-sets of `set` no two of which meet.
wide count(const std::vector<uint64_t> &set, int r) {
  int m = 0;
  for (uint64_t x : set) m += bits(x);
  if (r == 1) return static_cast<wide>(m);
  if (r == 2) {
    wide twice = 0;
    for (int i = 0; i < words; i++)
      for (uint64_t b = set[static_cast<std::size_t>(i)]; b; b &= b - 1) {
        int v = i * 64 + __builtin_ctzll(b);
        twice += static_cast<wide>(
            ones(&rows[static_cast<std::size_t>(v * words)], set.data()));
      }
    return static_cast<wide>(m) * static_cast<wide>(m - 1) / 2 - twice / 2;
  }
  wide total = 0;
  std::vector<uint64_t> rest = set, next(set.size());
  for (int i = 0; i < words; i++)
    while (rest[static_cast<std::size_t>(i)]) {
      int v = i * 64 + __builtin_ctzll(rest[static_cast<std::size_t>(i)]);
      rest[static_cast<std::size_t>(i)] &=
          rest[static_cast<std::size_t>(i)] - 1;
      const uint64_t *row = &rows[static_cast<std::size_t>(v * words)];
      for (int j = 0; j < words; j++)
        next[static_cast<std::size_t>(j)] =
            rest[static_cast<std::size_t>(j)] & ~row[j];
      total += count(next, r - 1);
    }
  return total;
}

std::string decimal(wide v) {
  std::string s;
  do {
    s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    v /= 10;
  } while (v != 0);
  return s;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: plaincount DIR K\n");
    return 2;
  }
  std::ifstream in(std::string(argv[1]) + "/numbers.dat");
  std::vector<long> value;
  for (long v; in >> v;) value.push_back(v);
  while (static_cast<std::size_t>(n + 1) * static_cast<std::size_t>(n + 1) <=
         value.size())
    n++;
  int k = std::atoi(argv[2]);
  if (n == 0 ||
      static_cast<std::size_t>(n) * static_cast<std::size_t>(n) !=
          value.size() ||
      k < 1 || k > n) {
    std::fprintf(stderr, "plaincount: cannot read %s/numbers.dat or bad K\n",
                 argv[1]);
    return 1;
  }
  words = (n + 63) / 64;
  rows.assign(static_cast<std::size_t>(n * words), 0);
  for (int a = 0; a < n; a++)
    for (int b = 0; b < n; b++)
      if (a != b && (value[static_cast<std::size_t>(a * n + b)] != 0 ||
                     value[static_cast<std::size_t>(b * n + a)] != 0))
        rows[static_cast<std::size_t>(a * words + b / 64)] |= uint64_t{1}
                                                              << (b % 64);
  std::vector<uint64_t> all(static_cast<std::size_t>(words), 0);
  for (int v = 0; v < n; v++)
    all[static_cast<std::size_t>(v / 64)] |= uint64_t{1} << (v % 64);
  auto start = std::chrono::steady_clock::now();
  wide ways = k == 1 ? static_cast<wide>(n) : count(all, k);
  double ms = std::chrono::duration<double, std::milli>(
                  std::chrono::steady_clock::now() - start)
                  .count();
  std::printf("%s %.0f\n", decimal(ways).c_str(), ms);
  return 0;
}
