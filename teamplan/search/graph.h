// The conflict graph both searches of teamplan best read: who meets whom.
#ifndef TEAMPLAN_SEARCH_GRAPH_H
#define TEAMPLAN_SEARCH_GRAPH_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace search {

// A league's conflict graph over teams 0..n-1: bit u of row v is set when
// v and u meet. Kept symmetric by addedge.
struct graph {
  int n = 0;                  // number of teams
  int words = 0;              // 64-bit words per row
  std::vector<uint64_t> bits; // n rows of `words` words
};

// An empty graph of n teams.
graph makegraph(int n);

// Records that a and b meet (both rows); a == b is ignored. Inline: a
// league's graph is built by one call per meeting pair.
inline void addedge(graph &g, int a, int b) {
  if (a == b) return;
  const auto w = static_cast<std::size_t>(g.words);
  const auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);
  g.bits[ua * w + ub / 64] |= uint64_t{1} << (ub % 64);
  g.bits[ub * w + ua / 64] |= uint64_t{1} << (ua % 64);
}

// True when a and b meet.
bool meets(const graph &g, int a, int b);

// Team v's row: bit u set when v and u meet.
const uint64_t *graphrow(const graph &g, int v);

} // namespace search

#endif
