// The counter behind countapart, shared by its files: the rows, the
// binomials, the 128-bit arithmetic that notices overflow, and scratch for
// each depth of the recursion.
#ifndef TEAMPLAN_SEARCH_INNER_APARTCOUNTER_H
#define TEAMPLAN_SEARCH_INNER_APARTCOUNTER_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "search/bigcount.h"
#include "search/control.h"
#include "walkwatch.h"

namespace search {

__extension__ typedef unsigned __int128 widecount;

// The most picks the tables serve.
const int mostpicks = 64;

// The most teams whose patterns fit 64 bits: each count is below m^4 / 4.
const int patternteams = 20000;

// The small patterns of pairs that meet inside a set of teams, counted for
// the closed forms of three and four picks (in 64 bits: they serve cores of
// up to `patternteams` teams).
struct pairpatterns {
  uint64_t paths = 0;     // two pairs sharing a team
  uint64_t corners = 0;   // three times the triangles
  uint64_t stars = 0;     // three pairs sharing a team
  uint64_t longpaths = 0; // three pairs in a row, triangles included
  uint64_t diamonds = 0;  // two triangles sharing a pair
  uint64_t cliques = 0;   // four teams all meeting
  uint64_t tails = 0;     // a triangle and a pair at one of its teams
  uint64_t cycles = 0;    // four pairs in a ring
};

// One count: the rows, the binomials, and scratch for each depth.
struct apartcounter {
  const uint64_t *meets = nullptr;
  std::size_t words = 0;
  int picks = 0;
  int tableteams = 0;    // the most teams the tables serve
  bool overflow = false; // a count passed the tables, or time was up
  bool stopped = false;  // time was up
  unsigned long long nodes = 0;
  walkwatch stops; // a stop asked every 1024 nodes
  // binomial[n * (picks + 1) + j] = n choose j, or `past` when it does not
  // fit; n up to the teams among.
  std::vector<widecount> binomial;
  std::vector<std::vector<uint64_t>> sets;   // per depth: core, left, right
  std::vector<std::vector<widecount>> polys; // per depth: core, left, right
  std::vector<int> degree;         // each team's opponents in the current set
  std::vector<uint64_t> cornersat; // twice the triangles at each team
  std::vector<int> shared2;        // opponents shared with the team at hand
  std::vector<int> touched;        // teams whose shared2 is not 0
  std::vector<uint64_t> spread;    // a part's frontier and the next one
  // A core of at most `smallmost` teams (at most 64) is relabelled onto
  // one word and counted there (apartsmall.cc): local holds each team's
  // label, small each label's row, and the rest is scratch for it.
  int smallmost = 64;
  std::vector<int> local;
  uint64_t small[64] = {};
  int smalldegree[64] = {};
  std::vector<uint64_t> smallbinomial; // n choose j, n up to 64
  std::vector<uint64_t> smallpolys;    // per depth: core, left, right
  std::vector<uint64_t> smallout;
  // A tree's order, each team's parent, its two polynomials and their
  // length.
  int treeorder[64] = {}, treeparent[64] = {}, treelength[64] = {};
  std::vector<uint64_t> treepolys;
  static constexpr widecount past = ~widecount{0};

  const uint64_t *row(int v) const {
    return meets + static_cast<std::size_t>(v) * words;
  }

  widecount add(widecount a, widecount b) {
    widecount s;
    if (a == past || b == past || __builtin_add_overflow(a, b, &s)) {
      overflow = true;
      return past;
    }
    return s;
  }

  widecount times(widecount a, widecount b) {
    if (a == 0 || b == 0) return 0;
    widecount s;
    if (a == past || b == past || __builtin_mul_overflow(a, b, &s)) {
      overflow = true;
      return past;
    }
    return s;
  }

  widecount choose(int n, int j) const {
    if (j < 0 || j > n) return 0;
    return binomial[static_cast<std::size_t>(n) *
                        static_cast<std::size_t>(picks + 1) +
                    static_cast<std::size_t>(j)];
  }

  void makebinomials(int most);

  // Scratch for depth d: three sets and three polynomials.
  void reserve(std::size_t d);

  // The core's coefficients 0..r into out, for a core of m teams, e pairs
  // that meet, each team meeting at most `most` others (degree holds each
  // team's opponents in the core), when a closed form gives them; false
  // otherwise.
  bool closed(const uint64_t *core, int m, uint64_t e, int most, int r,
              widecount *out);

  // The patterns of three pairs or fewer among the core's pairs (and the
  // K4s when r is 4); cornersat filled.
  pairpatterns pairsof(const uint64_t *core, int r);

  // The 4-cycles and the triangles with a tail into p.
  void ringsof(const uint64_t *core, pairpatterns &p);

  // P(core) = P(core - pick) + x P(core - pick - its opponents) into inner,
  // the two counted at depth d + 1.
  void pivot(const uint64_t *core, int pick, int r, widecount *inner,
             std::size_t d);

  // When the core (no lone team in it) falls into connected parts, their
  // coefficients 0..r multiplied into inner (which holds 1), the parts
  // counted at depth d + 1; false, with inner untouched, when it is
  // connected.
  bool byparts(const uint64_t *core, int r, widecount *inner, std::size_t d);

  // The core's coefficients 0..r into inner (which holds 1) when no team
  // meets more than two others: its parts are paths and rings, each in
  // closed form, multiplied.
  bool chains(const uint64_t *core, int r, widecount *inner, std::size_t d);

  // inner times got (coefficients 0..upto), up to r, back into inner, by
  // way of product.
  void multiply(widecount *inner, const widecount *got, int upto, int r,
                widecount *product);

  // Moves the part of rest's lowest team (the teams it reaches) out of rest
  // into part; gives its size.
  int reach(uint64_t *rest, uint64_t *part);

  // The coefficients 0..r of the teams in `set` into out, at depth d.
  void poly(const uint64_t *set, int r, widecount *out, std::size_t d);

  // One more node: counts it, and asks the stop every 1024.
  void tick();

  // The core's teams relabelled 0, 1, ... into local and small.
  void makesmall(const uint64_t *core);

  uint64_t smallchoose(int n, int j) const {
    if (j < 0 || n < 0 || j > n) return 0;
    return smallbinomial[static_cast<std::size_t>(n) *
                             static_cast<std::size_t>(picks + 1) +
                         static_cast<std::size_t>(j)];
  }

  // Scratch for depth d of a small count: three polynomials.
  uint64_t *smallscratch(std::size_t d) {
    return smallpolys.data() + d * 3 * static_cast<std::size_t>(picks + 1);
  }

  // As poly, pivot, byparts, chains and closed, on a small core: a set of
  // labels, its coefficients into out (the same r + 1 at every depth).
  void smallpoly(uint64_t set, int r, uint64_t *out, std::size_t d);
  void smallpivot(uint64_t core, int pick, int r, uint64_t *inner,
                  std::size_t d);
  bool smallparts(uint64_t core, int r, uint64_t *inner, std::size_t d);
  bool smallchains(uint64_t core, int r, uint64_t *inner);
  // A connected part that is a path, a ring or a tree (smalldegree holds
  // its teams' opponents): its coefficients 0..upto into got; false
  // otherwise.
  bool smallshape(uint64_t part, int upto, uint64_t *got);
  // A tree's coefficients 0..upto into got, from its leaves up; false when
  // the part is not connected.
  bool smalltree(uint64_t part, int upto, uint64_t *got);
  bool smallclosed(uint64_t core, int m, uint64_t e, int most, int r,
                   uint64_t *out);
  // inner times got (coefficients 0..upto), up to r, in place.
  void smallmultiply(uint64_t *inner, const uint64_t *got, int upto, int r);
  // Moves the part of rest's lowest label out of rest; gives it.
  uint64_t smallreach(uint64_t &rest);
};

// A counter for r picks among m teams at most; one that served as many
// picks and words and at least m teams keeps its tables.
void makecounter(apartcounter &counter, const uint64_t *meets, int words, int r,
                 int m, searchcontrol *control);

// The count of `among` up to r picks on `threads` workers, into out; false
// when it passed the tables; stopped set when the control stopped it.
bool sharedcount(const uint64_t *meets, int words, const uint64_t *among, int r,
                 int m, int threads, searchcontrol *control,
                 std::vector<widecount> &out, unsigned long long &nodes,
                 bool &stopped);

} // namespace search

#endif
