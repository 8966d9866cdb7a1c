// The count apart on a core of at most 64 teams, relabelled 0..m-1 so that
// a set is one word and a row one word: no loop over words, no scattered
// rows, and 64-bit coefficients (no graph on 64 teams has more than 64
// choose 32 < 2^63 sets of one size) without overflow checks. The rules are
// those of poly (lone teams out, closed forms, parts, the pivot), and two
// more on parts: a path or a ring is closed without a node of its own, and
// a tree is counted from its leaves up.
#include <algorithm>
#include <cstddef>

#include "apartcounter.h"
#include "bits.h"

namespace search {

namespace {

// Bit v of a small set.
uint64_t bitof(int v) {
  return uint64_t{1} << v;
}

// The bits above v.
uint64_t abovebit(int v) {
  return ~uint64_t{1} << v;
}

// The lowest team of a small set that is not empty.
int lowbit(uint64_t set) {
  return __builtin_ctzll(set);
}

} // namespace

void apartcounter::makesmall(const uint64_t *core) {
  int w = static_cast<int>(words), i = 0;
  eachbit(core, w, [&](int v) { local[toindex(v)] = i++; });
  i = 0;
  eachbit(core, w, [&](int v) {
    uint64_t r = 0;
    eachcommon(row(v), core, w, [&](int u) { r |= bitof(local[toindex(u)]); });
    small[static_cast<std::size_t>(i++)] = r;
  });
}

void apartcounter::smallpoly(uint64_t set, int r, uint64_t *out,
                             std::size_t d) {
  if (d > 0) tick(); // the root is poly's node, handed over
  for (int j = 0; j <= r; j++) out[j] = 0;
  out[0] = 1;
  if (r == 0 || overflow) return;
  uint64_t core = set, twice = 0;
  int lone = 0, m = 0, most = 0, pick = -1;
  for (uint64_t b = set; b != 0; b &= b - 1) {
    int v = lowbit(b);
    int opponents = bitcount(small[static_cast<std::size_t>(v)] & set);
    smalldegree[static_cast<std::size_t>(v)] = opponents;
    if (opponents == 0) {
      lone++;
      core &= ~bitof(v);
      continue;
    }
    m++;
    twice += static_cast<uint64_t>(opponents);
    if (opponents > most) {
      most = opponents;
      pick = v;
    }
  }
  uint64_t *inner = smallscratch(d);
  for (int j = 0; j <= r; j++) inner[j] = 0;
  inner[0] = 1;
  bool ended =
      m == 0 ||
      (most == 2 ? smallchains(core, r, inner)
                 : smallclosed(core, m, twice / 2, most, r, inner)) ||
      (twice < 2 * static_cast<uint64_t>(m) && smallparts(core, r, inner, d));
  if (!ended) smallpivot(core, pick, r, inner, d);
  // The lone teams back in: times (1 + x)^lone.
  if (lone == 0) {
    for (int j = 0; j <= r; j++) out[j] = inner[j];
    return;
  }
  for (int j = 0; j <= r; j++) {
    uint64_t sum = 0;
    for (int a = 0; a <= j; a++) sum += inner[a] * smallchoose(lone, j - a);
    out[j] = sum;
  }
}

void apartcounter::smallpivot(uint64_t core, int pick, int r, uint64_t *inner,
                              std::size_t d) {
  uint64_t left = core & ~bitof(pick);
  uint64_t right = left & ~small[static_cast<std::size_t>(pick)];
  std::size_t width = static_cast<std::size_t>(picks + 1);
  uint64_t *without = inner + width, *with = inner + 2 * width;
  smallpoly(left, r, without, d + 1);
  smallpoly(right, r - 1, with, d + 1);
  inner[0] = without[0];
  for (int j = 1; j <= r; j++) inner[j] = without[j] + with[j - 1];
}

uint64_t apartcounter::smallreach(uint64_t &rest) {
  uint64_t part = 0, frontier = rest & (~rest + 1);
  rest &= ~frontier;
  while (frontier != 0) {
    part |= frontier;
    uint64_t next = 0;
    for (uint64_t b = frontier; b != 0; b &= b - 1)
      next |= small[static_cast<std::size_t>(lowbit(b))];
    frontier = next & rest;
    rest &= ~frontier;
  }
  return part;
}

void apartcounter::smallmultiply(uint64_t *inner, const uint64_t *got, int upto,
                                 int r) {
  // From the top down, each coefficient reads only those below it.
  for (int j = r; j >= 0; j--) {
    uint64_t sum = 0;
    for (int a = 0; a <= j && a <= upto; a++) sum += got[a] * inner[j - a];
    inner[j] = sum;
  }
}

bool apartcounter::smallparts(uint64_t core, int r, uint64_t *inner,
                              std::size_t d) {
  uint64_t rest = core;
  uint64_t part = smallreach(rest);
  if (rest == 0) // connected: a tree is counted at once
    return smallshape(core, std::min(r, bitcount(core)), inner);
  std::size_t width = static_cast<std::size_t>(picks + 1);
  uint64_t *got = inner + width;
  for (;;) {
    int upto = std::min(r, bitcount(part));
    if (!smallshape(part, upto, got)) smallpoly(part, upto, got, d + 1);
    smallmultiply(inner, got, upto, r);
    if (rest == 0) return true;
    part = smallreach(rest);
  }
}

bool apartcounter::smallshape(uint64_t part, int upto, uint64_t *got) {
  int k = bitcount(part), ends = 0, most = 0, twice = 0;
  for (uint64_t b = part; b != 0; b &= b - 1) {
    int opponents = smalldegree[static_cast<std::size_t>(lowbit(b))];
    most = std::max(most, opponents);
    twice += opponents;
    ends += opponents == 1;
  }
  if (most > 2) return twice == 2 * (k - 1) && smalltree(part, upto, got);
  // A path of k teams: the j-sets that skip a team between any two,
  // k - j + 1 choose j; a ring: those without its first team, and those
  // with it (and neither of its neighbours).
  got[0] = 1;
  for (int j = 1; j <= upto; j++)
    got[j] = ends > 0 ? smallchoose(k - j + 1, j)
                      : smallchoose(k - j, j) + smallchoose(k - j - 1, j - 1);
  return true;
}

bool apartcounter::smalltree(uint64_t part, int upto, uint64_t *got) {
  // The teams in the order they are reached from the lowest, each after
  // the one it was reached from.
  int reached = 0;
  uint64_t seen = part & (~part + 1), frontier = seen;
  treeorder[reached++] = lowbit(seen);
  while (frontier != 0) {
    uint64_t next = 0;
    for (uint64_t b = frontier; b != 0; b &= b - 1) {
      int v = lowbit(b);
      uint64_t below = small[static_cast<std::size_t>(v)] & part & ~seen;
      seen |= below;
      next |= below;
      for (uint64_t c = below; c != 0; c &= c - 1) {
        treeparent[static_cast<std::size_t>(lowbit(c))] = v;
        treeorder[reached++] = lowbit(c);
      }
    }
    frontier = next;
  }
  if (seen != part) return false;
  // Each team's sets below it without it (out) and with it (in), up to
  // `length` picks: leaves first, each team's into its parent's as
  // out(p) * (out(v) + in(v)) and in(p) * out(v).
  std::size_t width = static_cast<std::size_t>(picks + 1);
  for (int i = 0; i < reached; i++) {
    std::size_t v = static_cast<std::size_t>(treeorder[i]);
    uint64_t *out = treepolys.data() + 2 * v * width, *in = out + width;
    for (int j = 0; j <= upto; j++) out[j] = in[j] = 0;
    out[0] = 1;
    if (upto > 0) in[1] = 1;
    treelength[v] = 1;
  }
  for (int i = reached - 1; i > 0; i--) {
    std::size_t v = static_cast<std::size_t>(treeorder[i]);
    std::size_t p = static_cast<std::size_t>(treeparent[v]);
    const uint64_t *outv = treepolys.data() + 2 * v * width,
                   *inv = outv + width;
    uint64_t *outp = treepolys.data() + 2 * p * width, *inp = outp + width;
    int lv = treelength[v], lp = treelength[p];
    int length = std::min(upto, lv + lp);
    // From the top down, each coefficient reads only those below it.
    for (int j = length; j >= 0; j--) {
      uint64_t o = 0, n = 0;
      for (int a = std::max(0, j - lv); a <= j && a <= lp; a++) {
        o += outp[a] * (outv[j - a] + inv[j - a]);
        n += inp[a] * outv[j - a];
      }
      outp[j] = o;
      inp[j] = n;
    }
    treelength[p] = length;
  }
  std::size_t root = static_cast<std::size_t>(treeorder[0]);
  const uint64_t *out = treepolys.data() + 2 * root * width, *in = out + width;
  for (int j = 0; j <= upto; j++) got[j] = out[j] + in[j];
  return true;
}

bool apartcounter::smallchains(uint64_t core, int r, uint64_t *inner) {
  std::size_t width = static_cast<std::size_t>(picks + 1);
  uint64_t *got = inner + width;
  uint64_t rest = core;
  while (rest != 0) {
    uint64_t part = smallreach(rest);
    int upto = std::min(r, bitcount(part));
    smallshape(part, upto, got);
    smallmultiply(inner, got, upto, r);
  }
  return true;
}

bool apartcounter::smallclosed(uint64_t core, int m, uint64_t e, int most,
                               int r, uint64_t *out) {
  int edges = static_cast<int>(e);
  if (most <= 1) { // lone pairs: (1 + 2x)^e
    for (int j = 0; j <= r; j++) out[j] = smallchoose(edges, j) << j;
    return true;
  }
  if (r > 4) return false;
  out[1] = static_cast<uint64_t>(m);
  if (r >= 2) out[2] = smallchoose(m, 2) - e;
  if (r < 3) return true;
  // The patterns of pairs that meet, each counted over the rows.
  uint64_t paths = 0, corners = 0, stars = 0, longpaths = 0, diamonds = 0,
           cliques = 0, tails = 0, cycles = 0;
  for (uint64_t b = core; b != 0; b &= b - 1) {
    int v = lowbit(b);
    uint64_t rv = small[static_cast<std::size_t>(v)] & core;
    uint64_t dv =
        static_cast<uint64_t>(smalldegree[static_cast<std::size_t>(v)]);
    paths += dv * (dv - 1) / 2;
    stars += dv * (dv - 1) * (dv - 2) / 6;
    for (uint64_t c = rv & abovebit(v); c != 0; c &= c - 1) {
      int u = lowbit(c);
      uint64_t both = rv & small[static_cast<std::size_t>(u)];
      uint64_t shared = static_cast<uint64_t>(bitcount(both));
      uint64_t du =
          static_cast<uint64_t>(smalldegree[static_cast<std::size_t>(u)]);
      corners += shared;
      diamonds += shared * (shared - 1) / 2;
      longpaths += (dv - 1) * (du - 1);
      // Each triangle at v has dv - 2 tails there: from the pair's side,
      // half of each end's (a triangle has two pairs at each team).
      tails += shared * (dv + du - 4);
      if (r < 4) continue;
      // K4s: v < u < y < z, all meeting.
      for (uint64_t y = both & abovebit(u); y != 0; y &= y - 1)
        cliques += static_cast<uint64_t>(
            bitcount(both & small[static_cast<std::size_t>(lowbit(y))] &
                     abovebit(lowbit(y))));
    }
    if (r < 4) continue;
    // 4-cycles through v and a team y above it, across from each other:
    // two of their common opponents each, every cycle from both diagonals.
    uint64_t reached = 0;
    for (uint64_t c = rv; c != 0; c &= c - 1)
      reached |= small[static_cast<std::size_t>(lowbit(c))];
    for (uint64_t y = reached & core & abovebit(v); y != 0; y &= y - 1) {
      uint64_t k = static_cast<uint64_t>(
          bitcount(rv & small[static_cast<std::size_t>(lowbit(y))]));
      cycles += k * (k - 1) / 2;
    }
  }
  cycles /= 2;
  tails /= 2;
  uint64_t triangles = corners / 3, mm = static_cast<uint64_t>(m);
  out[3] = smallchoose(m, 3) - (e * (mm - 2) - paths + triangles);
  if (r < 4) return true;
  longpaths -= corners;                         // three paths in each triangle
  uint64_t matchings = e * (e - 1) / 2 - paths; // two pairs, four teams
  // By inclusion and exclusion over the sets of pairs on at most four
  // teams: each set of pairs F counts (-1)^|F| times the 4-sets holding its
  // teams.
  uint64_t plus = smallchoose(m, 4) + paths * (mm - 3) + matchings + cycles +
                  tails + cliques;
  uint64_t minus = e * smallchoose(m - 2, 2) + triangles * (mm - 3) +
                   longpaths + stars + diamonds;
  out[4] = plus - minus;
  return true;
}

} // namespace search
