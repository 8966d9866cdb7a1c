// The count of the r-sets no two of which meet, as the coefficients up to r
// of the teams' independence polynomial: teams that meet none of the others
// are taken out and multiplied back as (1 + x)^i, closed forms
// (apartclosed.cc) end the recursion where they can, and otherwise the team
// that meets the most others is left out or taken: P(G) = P(G - v) + x P(G -
// v - its opponents). The coefficients are 128-bit; a count past that gives
// up. A core of at most 64 teams is counted on one word (apartsmall.cc).
#include "apartcount.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "apartcounter.h"
#include "bits.h"

namespace search {

namespace {

// A 128-bit count as a bigcount.
bigcount asbigcount(widecount v) {
  bigcount high(static_cast<unsigned long long>(v >> 64));
  high *= bigcount(uint64_t{1} << 32);
  high *= bigcount(uint64_t{1} << 32);
  return high + bigcount(static_cast<unsigned long long>(v));
}

} // namespace

void apartcounter::makebinomials(int most) {
  std::size_t width = static_cast<std::size_t>(picks + 1);
  binomial.assign((static_cast<std::size_t>(most) + 1) * width, 0);
  for (int n = 0; n <= most; n++) {
    std::size_t at = static_cast<std::size_t>(n) * width;
    binomial[at] = 1;
    for (int j = 1; j <= picks && j <= n; j++) {
      widecount above = binomial[at - width + static_cast<std::size_t>(j)];
      widecount left = binomial[at - width + static_cast<std::size_t>(j - 1)];
      widecount s;
      binomial[at + static_cast<std::size_t>(j)] =
          above == past || left == past ||
                  __builtin_add_overflow(above, left, &s)
              ? past
              : s;
    }
  }
}

void apartcounter::reserve(std::size_t d) {
  while (sets.size() <= d) {
    sets.emplace_back(3 * words, 0);
    polys.emplace_back(3 * static_cast<std::size_t>(picks + 1), 0);
  }
}

void apartcounter::tick() {
  nodes++;
  if (stops.over(1)) overflow = stopped = true;
}

void apartcounter::poly(const uint64_t *set, int r, widecount *out,
                        std::size_t d) {
  tick();
  for (int j = 0; j <= r; j++) out[j] = 0;
  out[0] = 1;
  if (r == 0 || overflow) return;
  reserve(d);
  uint64_t *core = sets[d].data();
  int w = static_cast<int>(words);
  int lone = 0, m = 0, most = 0, pick = -1;
  uint64_t twice = 0;
  for (std::size_t x = 0; x < words; x++) core[x] = set[x];
  eachbit(set, w, [&](int v) {
    int opponents = countcommon(row(v), set, w);
    degree[static_cast<std::size_t>(v)] = opponents;
    if (opponents == 0) {
      lone++;
      dropbit(core, v);
      return;
    }
    m++;
    twice += static_cast<uint64_t>(opponents);
    if (opponents > most) {
      most = opponents;
      pick = v;
    }
  });
  widecount *inner = polys[d].data();
  for (int j = 0; j <= r; j++) inner[j] = 0;
  inner[0] = 1;
  // Parts are looked for only with fewer pairs than teams, where the core
  // seldom holds together: elsewhere the walk costs more than the parts
  // save (R100-k12, K = 8: 5 % fewer instructions than looking always).
  if (m > 0 && m <= smallmost) {
    makesmall(core);
    smallpoly(m == 64 ? ~uint64_t{0} : (uint64_t{1} << m) - 1, r,
              smallout.data(), 0);
    for (int j = 0; j <= r; j++) inner[j] = smallout[toindex(j)];
  }
  bool ended =
      m == 0 || m <= smallmost ||
      (most == 2 ? chains(core, r, inner, d)
                 : closed(core, m, twice / 2, most, r, inner)) ||
      (twice < 2 * static_cast<uint64_t>(m) && byparts(core, r, inner, d));
  if (!ended) pivot(core, pick, r, inner, d);
  // The lone teams back in: times (1 + x)^lone.
  for (int j = 0; j <= r; j++) {
    widecount sum = 0;
    for (int a = 0; a <= j; a++)
      sum = add(sum, times(inner[a], choose(lone, j - a)));
    out[j] = sum;
  }
}

void apartcounter::pivot(const uint64_t *core, int pick, int r,
                         widecount *inner, std::size_t d) {
  uint64_t *left = sets[d].data() + words, *right = left + words;
  const uint64_t *rv = row(pick);
  for (std::size_t x = 0; x < words; x++) {
    left[x] = core[x];
    right[x] = core[x] & ~rv[x];
  }
  dropbit(left, pick);
  dropbit(right, pick);
  std::size_t width = static_cast<std::size_t>(picks + 1);
  widecount *without = inner + width, *with = inner + 2 * width;
  poly(left, r, without, d + 1);
  poly(right, r - 1, with, d + 1);
  inner[0] = without[0];
  for (int j = 1; j <= r; j++) inner[j] = add(without[j], with[j - 1]);
}

bool apartcounter::byparts(const uint64_t *core, int r, widecount *inner,
                           std::size_t d) {
  uint64_t *part = sets[d].data() + words, *rest = part + words;
  int w = static_cast<int>(words);
  for (std::size_t x = 0; x < words; x++) rest[x] = core[x];
  std::size_t width = static_cast<std::size_t>(picks + 1);
  widecount *got = inner + width, *product = inner + 2 * width;
  bool first = true;
  while (!noteams(rest, w)) {
    int size = reach(rest, part);
    if (first && noteams(rest, w)) return false; // connected
    first = false;
    int upto = std::min(r, size);
    poly(part, upto, got, d + 1);
    multiply(inner, got, upto, r, product);
  }
  return true;
}

void apartcounter::multiply(widecount *inner, const widecount *got, int upto,
                            int r, widecount *product) {
  for (int j = 0; j <= r; j++) {
    widecount sum = 0;
    for (int a = 0; a <= j && a <= upto; a++)
      sum = add(sum, times(got[a], inner[j - a]));
    product[j] = sum;
  }
  for (int j = 0; j <= r; j++) inner[j] = product[j];
}

bool apartcounter::chains(const uint64_t *core, int r, widecount *inner,
                          std::size_t d) {
  uint64_t *part = sets[d].data() + words, *rest = part + words;
  int w = static_cast<int>(words);
  for (std::size_t x = 0; x < words; x++) rest[x] = core[x];
  std::size_t width = static_cast<std::size_t>(picks + 1);
  widecount *got = inner + width, *product = inner + 2 * width;
  while (!noteams(rest, w)) {
    int k = reach(rest, part), ends = 0;
    eachbit(part, w, [&](int v) { ends += degree[toindex(v)] == 1; });
    // A path of k teams: the j-sets that skip a team between any two,
    // k - j + 1 choose j; a ring: those without its first team, and those
    // with it (and neither of its neighbours).
    int upto = std::min(r, k);
    got[0] = 1;
    for (int j = 1; j <= upto; j++)
      got[j] = ends > 0 ? choose(k - j + 1, j)
                        : add(choose(k - j, j), choose(k - j - 1, j - 1));
    multiply(inner, got, upto, r, product);
  }
  return true;
}

int apartcounter::reach(uint64_t *rest, uint64_t *part) {
  int w = static_cast<int>(words);
  uint64_t *frontier = spread.data(), *next = frontier + words;
  for (std::size_t x = 0; x < words; x++) part[x] = frontier[x] = 0;
  int seed = lowest(rest, w);
  addbit(frontier, seed);
  dropbit(rest, seed);
  while (!noteams(frontier, w)) {
    for (std::size_t x = 0; x < words; x++) next[x] = 0;
    eachbit(frontier, w, [&](int v) {
      const uint64_t *rv = row(v);
      for (std::size_t x = 0; x < words; x++) {
        uint64_t fresh = rv[x] & rest[x];
        next[x] |= fresh;
        rest[x] &= ~fresh;
      }
    });
    for (std::size_t x = 0; x < words; x++) {
      part[x] |= frontier[x];
      frontier[x] = next[x];
    }
  }
  return countteams(part, w);
}

void makecounter(apartcounter &counter, const uint64_t *meets, int words, int r,
                 int m, searchcontrol *control) {
  counter.meets = meets;
  counter.stops = walkwatch(control);
  counter.nodes = 0;
  counter.overflow = counter.stopped = false;
  // The tables and scratch depend on the picks, the words and the teams
  // alone: a counter kept from a count of as many picks and words, and at
  // least as many teams, keeps them (a walk counts many times).
  if (counter.picks == r && counter.words == static_cast<std::size_t>(words) &&
      counter.tableteams >= m && !counter.local.empty())
    return;
  counter.words = static_cast<std::size_t>(words);
  counter.picks = r;
  counter.tableteams = m;
  counter.sets.clear();
  counter.polys.clear();
  std::size_t teams = static_cast<std::size_t>(words) * 64;
  counter.degree.assign(teams, 0);
  counter.cornersat.assign(teams, 0);
  counter.shared2.assign(teams, 0);
  counter.spread.assign(2 * static_cast<std::size_t>(words), 0);
  counter.makebinomials(m);
  // The one-word counts' tables and scratch, for cores of up to `small`
  // teams: many counts are of a few teams.
  std::size_t width = static_cast<std::size_t>(r) + 1;
  std::size_t small = static_cast<std::size_t>(std::min(std::max(m, 0), 64));
  counter.local.assign(teams, 0);
  counter.smallbinomial.assign((small + 1) * width, 0);
  for (std::size_t n = 0; n <= small; n++) {
    counter.smallbinomial[n * width] = 1;
    for (std::size_t j = 1; j < width && j <= n; j++)
      counter.smallbinomial[n * width + j] =
          counter.smallbinomial[(n - 1) * width + j] +
          counter.smallbinomial[(n - 1) * width + j - 1];
  }
  // A small count's depth: each step takes a team out.
  counter.smallpolys.assign((small + 2) * 3 * width, 0);
  counter.smallout.assign(width, 0);
  counter.treepolys.assign(small * 2 * width, 0);
}

apartcount countapart(const uint64_t *meets, int words, const uint64_t *among,
                      int r, bigcount &ways, unsigned long long &nodes,
                      searchcontrol *control, int threads, apartcounter *kept) {
  int m = countteams(among, words);
  bool alone = true; // no two of them meet
  eachbit(among, words, [&](int v) {
    if (alone && countcommon(meets + static_cast<std::size_t>(v) *
                                         static_cast<std::size_t>(words),
                             among, words) != 0)
      alone = false;
  });
  if (r < 0) {
    ways = bigcount();
    return apartcount::counted;
  }
  if (alone) {
    ways = choose(static_cast<uint32_t>(m), static_cast<uint32_t>(r));
    return apartcount::counted;
  }
  if (r > mostpicks) return apartcount::toobig;
  std::vector<widecount> out;
  bool stopped = false, fits = true;
  if (threads > 1 && r > 4) {
    fits = sharedcount(meets, words, among, r, m, threads, control, out, nodes,
                       stopped);
  } else {
    apartcounter own;
    apartcounter &counter = kept ? *kept : own;
    makecounter(counter, meets, words, r, m, control);
    out.assign(static_cast<std::size_t>(r) + 1, 0);
    counter.poly(among, r, out.data(), 0);
    nodes += counter.nodes;
    stopped = counter.stopped;
    fits = !counter.overflow;
  }
  widecount result = out[static_cast<std::size_t>(r)];
  if (stopped) return apartcount::stopped;
  if (!fits || result == apartcounter::past) return apartcount::toobig;
  ways = asbigcount(result);
  return apartcount::counted;
}

} // namespace search
