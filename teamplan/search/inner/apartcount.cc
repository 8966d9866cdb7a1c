// The count of the r-sets no two of which meet, as the coefficients up to r
// of the teams' independence polynomial: teams that meet none of the others
// are taken out and multiplied back as (1 + x)^i, a graph of lone pairs is
// (1 + 2x)^e, up to four picks are closed forms (by inclusion and exclusion
// over the small patterns of pairs that meet), and otherwise the team that
// meets the most others is left out or taken: P(G) = P(G - v) + x P(G - v - its
// opponents). The coefficients are 128-bit; a count past that gives up.
#include "inner/apartcount.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

#include "inner/bits.h"

namespace search {

namespace {

__extension__ typedef unsigned __int128 wide;

// The most picks the tables serve.
const int mostpicks = 64;

// One count: the rows, the binomials, and scratch for each depth.
struct apartcounter {
  const uint64_t *meets = nullptr;
  std::size_t words = 0;
  int picks = 0;
  bool overflow = false; // a count passed the tables, or time was up
  bool stopped = false;  // time was up
  unsigned long long nodes = 0;
  searchcontrol *control = nullptr;
  // binomial[n * (picks + 1) + j] = n choose j, or `past` when it does not
  // fit; n up to the teams among.
  std::vector<wide> binomial;
  std::vector<std::vector<uint64_t>> sets; // per depth: core, left, right
  std::vector<std::vector<wide>> polys;    // per depth: core, left, right
  std::vector<int> degree;     // each team's opponents in the current set
  std::vector<wide> cornersat; // twice the triangles at each team
  std::vector<int> shared2;    // opponents shared with the team at hand
  std::vector<int> touched;    // teams whose shared2 is not 0
  static constexpr wide past = ~wide{0};

  const uint64_t *row(int v) const {
    return meets + static_cast<std::size_t>(v) * words;
  }

  wide add(wide a, wide b) {
    wide s;
    if (a == past || b == past || __builtin_add_overflow(a, b, &s)) {
      overflow = true;
      return past;
    }
    return s;
  }

  wide times(wide a, wide b) {
    if (a == 0 || b == 0) return 0;
    wide s;
    if (a == past || b == past || __builtin_mul_overflow(a, b, &s)) {
      overflow = true;
      return past;
    }
    return s;
  }

  wide choose(int n, int j) const {
    if (j < 0 || j > n) return 0;
    return binomial[static_cast<std::size_t>(n) *
                        static_cast<std::size_t>(picks + 1) +
                    static_cast<std::size_t>(j)];
  }

  void makebinomials(int most) {
    std::size_t width = static_cast<std::size_t>(picks + 1);
    binomial.assign((static_cast<std::size_t>(most) + 1) * width, 0);
    for (int n = 0; n <= most; n++) {
      std::size_t at = static_cast<std::size_t>(n) * width;
      binomial[at] = 1;
      for (int j = 1; j <= picks && j <= n; j++) {
        wide above = binomial[at - width + static_cast<std::size_t>(j)];
        wide left = binomial[at - width + static_cast<std::size_t>(j - 1)];
        wide s;
        binomial[at + static_cast<std::size_t>(j)] =
            above == past || left == past ||
                    __builtin_add_overflow(above, left, &s)
                ? past
                : s;
      }
    }
  }

  // Scratch for depth d: three sets and three polynomials.
  void reserve(std::size_t d) {
    while (sets.size() <= d) {
      sets.emplace_back(3 * words, 0);
      polys.emplace_back(3 * static_cast<std::size_t>(picks + 1), 0);
    }
  }

  // The core's coefficients 0..r into out, for a core of m teams, e pairs
  // that meet, each team meeting at most `most` others, when a closed form
  // gives them; false otherwise.
  bool closed(const uint64_t *core, int m, uint64_t e, int most, int r,
              wide *out) {
    if (most <= 1) { // lone pairs: (1 + 2x)^e
      wide power = 1;
      for (int j = 0; j <= r; j++) {
        out[j] = times(choose(static_cast<int>(e), j), power);
        power = times(power, 2);
      }
      return true;
    }
    if (r > 4) return false;
    out[0] = 1;
    if (r >= 1) out[1] = static_cast<wide>(m);
    if (r >= 2) out[2] = choose(m, 2) - e;
    if (r < 3) return true;
    // The copies of each small pattern of pairs that meet: paths of two
    // pairs, triangles, and for four picks paths of three pairs, stars of
    // three, 4-cycles, triangles with a tail, diamonds and K4s.
    wide paths = 0, corners = 0, stars = 0, longpaths = 0, diamonds = 0,
         cliques = 0, tails = 0, cycles = 0;
    int w = static_cast<int>(words);
    std::fill(cornersat.begin(), cornersat.end(), 0);
    eachbit(core, w, [&](int v) {
      const uint64_t *rv = row(v);
      wide dv = static_cast<wide>(degree[static_cast<std::size_t>(v)]);
      paths += dv * (dv - 1) / 2;
      stars += dv * (dv - 1) * (dv - 2) / 6;
      eachcommon(rv, core, w, [&](int u) {
        if (u < v) return;
        const uint64_t *ru = row(u);
        wide du = static_cast<wide>(degree[static_cast<std::size_t>(u)]);
        wide shared = 0;
        for (std::size_t x = 0; x < words; x++) {
          uint64_t both = rv[x] & ru[x] & core[x];
          shared += static_cast<wide>(bitcount(both));
          if (r < 4) continue;
          // K4s: v < u < y < z, all meeting.
          for (uint64_t b = both & above(u, x); b != 0; b &= b - 1) {
            int y = static_cast<int>(x * 64) + __builtin_ctzll(b);
            const uint64_t *ry = row(y);
            for (std::size_t z = x; z < words; z++)
              cliques += static_cast<wide>(
                  bitcount(rv[z] & ru[z] & ry[z] & core[z] & above(y, z)));
          }
        }
        corners += shared;
        cornersat[static_cast<std::size_t>(v)] += shared;
        cornersat[static_cast<std::size_t>(u)] += shared;
        diamonds += shared * (shared - 1) / 2;
        longpaths += (dv - 1) * (du - 1);
      });
    });
    wide triangles = corners / 3; // each from its three pairs
    out[3] = choose(m, 3) - (static_cast<wide>(e) * static_cast<wide>(m - 2) -
                             paths + triangles);
    if (r < 4) return true;
    longpaths -= 3 * triangles;
    // 4-cycles: pairs of teams with two common opponents, each cycle from
    // its two diagonals.
    eachbit(core, w, [&](int v) {
      touched.clear();
      eachcommon(row(v), core, w, [&](int x) {
        eachcommon(row(x), core, w, [&](int y) {
          if (y <= v) return;
          if (shared2[static_cast<std::size_t>(y)]++ == 0) touched.push_back(y);
        });
      });
      for (int y : touched) {
        wide k = static_cast<wide>(shared2[static_cast<std::size_t>(y)]);
        cycles += k * (k - 1) / 2;
        shared2[static_cast<std::size_t>(y)] = 0;
      }
      // Triangles at v (each from its two pairs at v), with a tail.
      wide at = cornersat[static_cast<std::size_t>(v)] / 2;
      tails +=
          at * (static_cast<wide>(degree[static_cast<std::size_t>(v)]) - 2);
    });
    cycles /= 2;
    wide ee = static_cast<wide>(e), mm = static_cast<wide>(m);
    wide matchings = ee * (ee - 1) / 2 - paths; // two pairs, four teams
    // By inclusion and exclusion over the sets of pairs on at most four
    // teams: each set of pairs F counts (-1)^|F| times the 4-sets holding
    // its teams.
    wide plus =
        choose(m, 4) + paths * (mm - 3) + matchings + cycles + tails + cliques;
    wide minus = ee * choose(m - 2, 2) + triangles * (mm - 3) + longpaths +
                 stars + diamonds;
    out[4] = plus - minus;
    return true;
  }

  // The bits of word x above team t (all of them when t is below the word).
  static uint64_t above(int t, std::size_t x) {
    int low = static_cast<int>(x * 64);
    if (t < low) return ~uint64_t{0};
    if (t >= low + 63) return 0;
    return ~uint64_t{0} << (t - low + 1);
  }

  // The coefficients 0..r of the teams in `set` into out, at depth d.
  void poly(const uint64_t *set, int r, wide *out, std::size_t d) {
    nodes++;
    if (control && nodes % 1024 == 0) {
      control->count(1024);
      if (stopraised(control)) overflow = stopped = true;
    }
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
    std::size_t width = static_cast<std::size_t>(picks + 1);
    wide *inner = polys[d].data();
    for (int j = 0; j <= r; j++) inner[j] = 0;
    inner[0] = 1;
    if (m > 0 && !closed(core, m, twice / 2, most, r, inner)) {
      uint64_t *left = core + words, *right = core + 2 * words;
      const uint64_t *rv = row(pick);
      for (std::size_t x = 0; x < words; x++) {
        left[x] = core[x];
        right[x] = core[x] & ~rv[x];
      }
      dropbit(left, pick);
      dropbit(right, pick);
      wide *without = inner + width, *with = inner + 2 * width;
      poly(left, r, without, d + 1);
      poly(right, r - 1, with, d + 1);
      inner[0] = without[0];
      for (int j = 1; j <= r; j++) inner[j] = add(without[j], with[j - 1]);
    }
    // The lone teams back in: times (1 + x)^lone.
    for (int j = 0; j <= r; j++) {
      wide sum = 0;
      for (int a = 0; a <= j; a++)
        sum = add(sum, times(inner[a], choose(lone, j - a)));
      out[j] = sum;
    }
  }
};

// A 128-bit count as a bigcount.
bigcount widecount(wide v) {
  bigcount high(static_cast<unsigned long long>(v >> 64));
  high *= bigcount(uint64_t{1} << 32);
  high *= bigcount(uint64_t{1} << 32);
  return high + bigcount(static_cast<unsigned long long>(v));
}

} // namespace

// A counter for r picks among m teams at most.
void makecounter(apartcounter &counter, const uint64_t *meets, int words, int r,
                 int m, searchcontrol *control) {
  counter.meets = meets;
  counter.words = static_cast<std::size_t>(words);
  counter.picks = r;
  counter.control = control;
  std::size_t teams = static_cast<std::size_t>(words) * 64;
  counter.degree.assign(teams, 0);
  counter.cornersat.assign(teams, 0);
  counter.shared2.assign(teams, 0);
  counter.makebinomials(m);
}

// One piece of a count shared among workers: the teams of `set`, counted
// up to r picks, whose coefficients go `shift` picks up.
struct apartpiece {
  std::vector<uint64_t> set;
  int r = 0;
  int shift = 0;
};

// The pieces of a count: the team v that meets most others is taken (its
// opponents out, one pick up) or left out, and the rest likewise, as far as
// `most` pieces or until no two teams left meet.
std::vector<apartpiece> piecesof(const uint64_t *meets, int words,
                                 const uint64_t *among, int r,
                                 std::size_t most) {
  std::vector<apartpiece> pieces;
  std::vector<uint64_t> rest(among, among + words);
  std::size_t w = static_cast<std::size_t>(words);
  while (pieces.size() + 1 < most) {
    int pick = -1, busiest = 0;
    eachbit(rest.data(), words, [&](int v) {
      int d = countcommon(meets + static_cast<std::size_t>(v) * w, rest.data(),
                          words);
      if (d > busiest) {
        busiest = d;
        pick = v;
      }
    });
    if (pick < 0) break;
    dropbit(rest.data(), pick);
    apartpiece taken;
    taken.set = rest;
    const uint64_t *row = meets + static_cast<std::size_t>(pick) * w;
    for (std::size_t x = 0; x < w; x++) taken.set[x] &= ~row[x];
    taken.r = r - 1;
    taken.shift = 1;
    pieces.push_back(std::move(taken));
  }
  apartpiece left;
  left.set = rest;
  left.r = r;
  pieces.push_back(std::move(left));
  return pieces;
}

// The count of `among` up to r picks on `threads` workers, into out; false
// when it passed the tables; stopped set when the control stopped it.
bool sharedcount(const uint64_t *meets, int words, const uint64_t *among, int r,
                 int m, int threads, searchcontrol *control,
                 std::vector<wide> &out, unsigned long long &nodes,
                 bool &stopped) {
  std::vector<apartpiece> pieces =
      piecesof(meets, words, among, r, static_cast<std::size_t>(threads) * 16);
  std::vector<std::vector<wide>> counts(pieces.size());
  std::vector<apartcounter> counters(static_cast<std::size_t>(threads));
  for (apartcounter &counter : counters)
    makecounter(counter, meets, words, r, m, control);
  std::atomic<std::size_t> next{0};
  auto work = [&](apartcounter &counter) {
    for (;;) {
      std::size_t i = next.fetch_add(1);
      if (i >= pieces.size()) break;
      counts[i].assign(static_cast<std::size_t>(r) + 1, 0);
      if (pieces[i].r >= 0)
        counter.poly(pieces[i].set.data(), pieces[i].r, counts[i].data(), 0);
    }
  };
  std::vector<std::thread> pool;
  for (std::size_t i = 1; i < counters.size(); i++)
    pool.emplace_back(work, std::ref(counters[i]));
  work(counters[0]);
  for (std::thread &t : pool) t.join();
  apartcounter &sum = counters[0];
  for (apartcounter &counter : counters) {
    nodes += counter.nodes;
    stopped = stopped || counter.stopped;
    if (counter.overflow) sum.overflow = true;
  }
  out.assign(static_cast<std::size_t>(r) + 1, 0);
  for (std::size_t i = 0; i < pieces.size(); i++)
    for (int j = 0; j + pieces[i].shift <= r && j <= pieces[i].r; j++) {
      std::size_t at = static_cast<std::size_t>(j + pieces[i].shift);
      out[at] = sum.add(out[at], counts[i][static_cast<std::size_t>(j)]);
    }
  return !sum.overflow;
}

apartcount countapart(const uint64_t *meets, int words, const uint64_t *among,
                      int r, bigcount &ways, unsigned long long &nodes,
                      searchcontrol *control, int threads) {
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
  std::vector<wide> out;
  bool stopped = false, fits = true;
  if (threads > 1 && r > 4) {
    fits = sharedcount(meets, words, among, r, m, threads, control, out, nodes,
                       stopped);
  } else {
    apartcounter counter;
    makecounter(counter, meets, words, r, m, control);
    out.assign(static_cast<std::size_t>(r) + 1, 0);
    counter.poly(among, r, out.data(), 0);
    nodes += counter.nodes;
    stopped = counter.stopped;
    fits = !counter.overflow;
  }
  wide result = out[static_cast<std::size_t>(r)];
  if (stopped) return apartcount::stopped;
  if (!fits || result == apartcounter::past) return apartcount::toobig;
  ways = widecount(result);
  return apartcount::counted;
}

} // namespace search
