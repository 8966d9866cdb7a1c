// Fuzz target: the largest-set search on small leagues made from the
// bytes, against a brute force over every subset of teams, alone and on
// several workers, with and without teams that must be in every set.
//
// Byte 0: the number of teams (1 to 16); byte 1: how many sets to keep
// (0 to 7); byte 2: up to two `with` teams (low and high nibble, 15 means
// none; an out-of-range one names no team); then one bit per pair of
// teams, row by row, set when they meet (missing bits are clear).
#include <algorithm>
#include <cstdint>
#include <vector>

#include "membuf.h"
#include "search/largest.h"

using namespace search;

namespace {
// The search asked in `mode` on `threads` workers (0: the cores) once
// `alonenodes` nodes were spent.
largestresult ask(const graph &g, const std::vector<int> &with,
                  std::size_t limit, largestmode mode, int threads,
                  unsigned long long alonenodes) {
  largestrequest request;
  request.with = with;
  request.limit = limit;
  request.mode = mode;
  request.threads = threads;
  request.alonenodes = alonenodes;
  return findlargest(g, request);
}

// What the brute force finds: the largest size, how many sets have it and
// all of them in lexicographic order.
struct plain {
  int size = 0;
  unsigned long long count = 0;
  std::vector<std::vector<int>> sets;
};
} // namespace

static plain bruteforce(const graph &g, const std::vector<int> &with) {
  plain p;
  uint32_t need = 0;
  for (int t : with) {
    if (t < 0 || t >= g.n) return p;
    need |= 1u << t;
  }
  for (int a = 0; a < g.n; a++)
    for (int b = 0; b < g.n; b++)
      if ((need >> a & 1) && (need >> b & 1) && meets(g, a, b)) return p;
  std::vector<uint32_t> best;
  for (uint32_t s = 0; s < (1u << g.n); s++) {
    if ((s & need) != need) continue;
    bool ok = true;
    for (int a = 0; a < g.n && ok; a++)
      if (s >> a & 1)
        for (int b = a + 1; b < g.n && ok; b++)
          if ((s >> b & 1) && meets(g, a, b)) ok = false;
    if (!ok) continue;
    int size = __builtin_popcount(s);
    if (size > p.size) {
      p.size = size;
      best.clear();
    }
    if (size == p.size) best.push_back(s);
  }
  for (uint32_t s : best) {
    std::vector<int> set;
    for (int a = 0; a < g.n; a++)
      if (s >> a & 1) set.push_back(a);
    p.sets.push_back(set);
  }
  std::sort(p.sets.begin(), p.sets.end());
  p.count = p.sets.size();
  return p;
}

// A set of g's teams, ascending, no two of which meet, holding `with`.
static bool valid(const graph &g, const std::vector<int> &set,
                  const std::vector<int> &with) {
  if (!std::is_sorted(set.begin(), set.end())) return false;
  if (std::adjacent_find(set.begin(), set.end()) != set.end()) return false;
  for (int t : set)
    if (t < 0 || t >= g.n) return false;
  for (int t : with)
    if (!std::binary_search(set.begin(), set.end(), t)) return false;
  for (std::size_t i = 0; i < set.size(); i++)
    for (std::size_t j = i + 1; j < set.size(); j++)
      if (meets(g, set[i], set[j])) return false;
  return true;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 3) return 0;
  int n = 1 + data[0] % 16;
  std::size_t limit = data[1] % 8;
  std::vector<int> with;
  for (int t : {data[2] & 15, data[2] >> 4})
    if (t != 15) with.push_back(t < n ? t : n + t);
  graph g = makegraph(n);
  std::size_t bit = 0;
  for (int a = 0; a < n; a++)
    for (int b = a + 1; b < n; b++, bit++) {
      std::size_t byte = 3 + bit / 8;
      if (byte < size && (data[byte] >> (bit % 8) & 1)) addedge(g, a, b);
    }

  plain want = bruteforce(g, with);
  std::vector<std::vector<int>> first(
      want.sets.begin(),
      want.sets.begin() +
          static_cast<std::ptrdiff_t>(std::min(limit, want.sets.size())));
  // One worker, several sharing the search from its root (a node budget of
  // 0), and the entry points the tool uses.
  for (int run = 0; run < 4; run++) {
    const largestmode count = largestmode::count;
    largestresult got = run == 0   ? ask(g, with, limit, count, 1, 0)
                        : run == 1 ? ask(g, with, limit, count, 3, 0)
                        : run == 2 ? ask(g, with, limit, count, 2, 1)
                                   : ask(g, with, limit, count, 0, 2000);
    check(got.size == want.size);
    check(got.count == bigcount(want.count));
    check(got.sets == first);
  }
  for (int threads : {1, 3}) {
    largestresult got = ask(g, with, 0, largestmode::oneset, threads, 0);
    check(got.size == want.size);
    if (want.count == 0) {
      check(got.sets.empty() || got.sets[0].empty());
    } else {
      check(got.sets.size() == 1);
      check(static_cast<int>(got.sets[0].size()) == want.size);
      check(valid(g, got.sets[0], with));
    }
  }
  largestresult alone = ask(g, with, 0, largestmode::oneset, 0, 2000);
  check(alone.size == want.size);
  return 0;
}
