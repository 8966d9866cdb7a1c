// The conflict graph: who meets whom, one bitset row per team.
#include "graph.h"

#include <cstddef>

namespace search {

graph makegraph(int n) {
  graph g;
  g.n = n;
  // Rounds up: 64 teams take one word a row, 65 take two.
  g.words = (n + 63) / 64;
  g.bits.assign(static_cast<size_t>(n) * static_cast<size_t>(g.words), 0);
  return g;
}

bool meets(const graph &g, int a, int b) {
  // For b = 70 this is word 1 of row a, bit 6.
  size_t i = static_cast<size_t>(a) * static_cast<size_t>(g.words) +
             static_cast<size_t>(b / 64);
  return (g.bits[i] >> (b % 64)) & 1;
}

const uint64_t *graphrow(const graph &g, int v) {
  // Points into g.bits, so resizing that vector can leave it dangling.
  return &g.bits[static_cast<size_t>(v) * static_cast<size_t>(g.words)];
}

} // namespace search
