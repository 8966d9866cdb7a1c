// The closed forms of the count apart: a graph of lone pairs is (1 + 2x)^e,
// and up to four picks the count follows by inclusion and exclusion over
// the small patterns of pairs that meet (paths, stars, triangles, 4-cycles,
// triangles with a tail, diamonds, K4s), each counted over the rows.
#include <algorithm>
#include <cstddef>

#include "apartcounter.h"
#include "bits.h"

namespace search {

namespace {

// The bits of word x above team t (all of them when t is below the word).
uint64_t above(int t, std::size_t x) {
  int low = static_cast<int>(x * 64);
  if (t < low) return ~uint64_t{0};
  if (t >= low + 63) return 0;
  return ~uint64_t{0} << (t - low + 1);
}

} // namespace

pairpatterns apartcounter::pairsof(const uint64_t *core, int r) {
  pairpatterns p;
  int w = static_cast<int>(words);
  eachbit(core, w, [&](int v) { cornersat[toindex(v)] = 0; });
  eachbit(core, w, [&](int v) {
    const uint64_t *rv = row(v);
    uint64_t dv = static_cast<uint64_t>(degree[static_cast<std::size_t>(v)]);
    p.paths += dv * (dv - 1) / 2;
    p.stars += dv * (dv - 1) * (dv - 2) / 6;
    eachcommon(rv, core, w, [&](int u) {
      if (u < v) return;
      const uint64_t *ru = row(u);
      uint64_t du = static_cast<uint64_t>(degree[static_cast<std::size_t>(u)]);
      uint64_t shared = 0;
      for (std::size_t x = 0; x < words; x++) {
        uint64_t both = rv[x] & ru[x] & core[x];
        shared += static_cast<uint64_t>(bitcount(both));
        if (r < 4) continue;
        // K4s: v < u < y < z, all meeting.
        for (uint64_t b = both & above(u, x); b != 0; b &= b - 1) {
          int y = static_cast<int>(x * 64) + __builtin_ctzll(b);
          const uint64_t *ry = row(y);
          for (std::size_t z = x; z < words; z++)
            p.cliques += static_cast<uint64_t>(
                bitcount(rv[z] & ru[z] & ry[z] & core[z] & above(y, z)));
        }
      }
      p.corners += shared;
      cornersat[static_cast<std::size_t>(v)] += shared;
      cornersat[static_cast<std::size_t>(u)] += shared;
      p.diamonds += shared * (shared - 1) / 2;
      p.longpaths += (dv - 1) * (du - 1);
    });
  });
  return p;
}

void apartcounter::ringsof(const uint64_t *core, pairpatterns &p) {
  int w = static_cast<int>(words);
  // 4-cycles: pairs of teams with two common opponents, each cycle from its
  // two diagonals.
  eachbit(core, w, [&](int v) {
    touched.clear();
    eachcommon(row(v), core, w, [&](int x) {
      eachcommon(row(x), core, w, [&](int y) {
        if (y <= v) return;
        if (shared2[static_cast<std::size_t>(y)]++ == 0) touched.push_back(y);
      });
    });
    for (int y : touched) {
      uint64_t k = static_cast<uint64_t>(shared2[static_cast<std::size_t>(y)]);
      p.cycles += k * (k - 1) / 2;
      shared2[static_cast<std::size_t>(y)] = 0;
    }
    // Triangles at v (each from its two pairs at v), with a tail.
    uint64_t at = cornersat[static_cast<std::size_t>(v)] / 2;
    p.tails +=
        at * (static_cast<uint64_t>(degree[static_cast<std::size_t>(v)]) - 2);
  });
  p.cycles /= 2;
}

bool apartcounter::closed(const uint64_t *core, int m, uint64_t e, int most,
                          int r, widecount *out) {
  if (most <= 1) { // lone pairs: (1 + 2x)^e
    widecount power = 1;
    for (int j = 0; j <= r; j++) {
      out[j] = times(choose(static_cast<int>(e), j), power);
      power = times(power, 2);
    }
    return true;
  }
  if (r > 4 || (r >= 3 && m > patternteams)) return false;
  out[0] = 1;
  if (r >= 1) out[1] = static_cast<widecount>(m);
  if (r >= 2) out[2] = choose(m, 2) - e;
  if (r < 3) return true;
  pairpatterns p = pairsof(core, r);
  widecount triangles = p.corners / 3; // each from its three pairs
  widecount ee = e, mm = static_cast<widecount>(m);
  out[3] = choose(m, 3) - (ee * (mm - 2) - p.paths + triangles);
  if (r < 4) return true;
  p.longpaths -= p.corners; // three paths in each triangle
  ringsof(core, p);
  widecount matchings = ee * (ee - 1) / 2 - p.paths; // two pairs, four teams
  // By inclusion and exclusion over the sets of pairs on at most four
  // teams: each set of pairs F counts (-1)^|F| times the 4-sets holding its
  // teams.
  widecount plus = choose(m, 4) + p.paths * (mm - 3) + matchings +
                   widecount{p.cycles} + p.tails + p.cliques;
  widecount minus = ee * choose(m - 2, 2) + triangles * (mm - 3) +
                    widecount{p.longpaths} + p.stars + p.diamonds;
  out[4] = plus - minus;
  return true;
}

} // namespace search
