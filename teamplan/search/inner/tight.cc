// The tight cover's rules, on bitsets only: the cover's groups are rows of
// w words, and taking a team is an AND with the complement of its row.
#include "tight.h"

#include <algorithm>

#include "results.h"
#include "search/control.h"

namespace search {

namespace {

// Group k's teams among the candidates.
bitword *groupbits(searchstate &s, int k) {
  return &s.tight.bits[toindex(k) * toindex(s.w)];
}

// Counts down, after the candidates lost the teams of `lost`, each group
// not yet given that lost one, a team at a time (no popcounts): false when
// one is left with none; those left with one join t.units.
bool recount(searchstate &s, const bitword *lost) {
  tightcover &t = s.tight;
  const int w = s.w;
  for (int i = 0; i < w; i++)
    for (bitword m = lost[i]; m; m &= m - 1) {
      size_t j = toindex(t.groupof[toindex(i * 64 + __builtin_ctzll(m))]);
      if (t.given[j] == t.stamp) continue;
      int c = --t.count[j];
      if (c == 0) return false;
      if (c == 1) t.units.push_back(static_cast<int>(j));
    }
  return true;
}

// True when taking v of group k leaves every other group a team, once the
// groups left with one team give it. Only the groups of teams a taken team
// meets can change, so only they are counted down.
bool survives(searchstate &s, const bitword *p, int k, int v) {
  tightcover &t = s.tight;
  const int w = s.w;
  bitword *left = t.left.data(), *lost = t.lost.data();
  const bitword *rv = s.row(v);
  for (int i = 0; i < w; i++) {
    lost[i] = p[i] & rv[i];
    left[i] = p[i] & ~rv[i];
  }
  dropbit(left, v);
  if (++t.stamp == 0) {
    std::fill(t.given.begin(), t.given.end(), 0u);
    t.stamp = 1;
  }
  t.given[toindex(k)] = t.stamp;
  std::copy(t.size.begin(), t.size.begin() + t.groups, t.count.begin());
  t.units.clear();
  if (!recount(s, lost)) return false;
  for (size_t q = 0; q < t.units.size(); q++) {
    int j = t.units[q];
    if (t.given[toindex(j)] == t.stamp) continue;
    t.given[toindex(j)] = t.stamp;
    int u = -1;
    const bitword *g = groupbits(s, j);
    for (int i = 0; i < w && u < 0; i++)
      if (bitword m = g[i] & left[i]) u = i * 64 + __builtin_ctzll(m);
    if (u < 0) return false;
    const bitword *ru = s.row(u);
    for (int i = 0; i < w; i++) {
      lost[i] = left[i] & ru[i];
      left[i] &= ~ru[i];
    }
    if (!recount(s, lost)) return false;
  }
  return true;
}

// Every 1024 steps of the closed count: the node budget, then the steps
// added to the work before the stop is asked, as a node does: one count
// may take seconds. Kept out of step, so that step stays inline.
__attribute__((noinline)) bool looked(searchstate &s) {
  if (s.work() > s.budget) {
    s.stop = true;
    return false;
  }
  return !s.halt(1024);
}

// Counts a step of the closed count (see looked). False when the search
// stops.
inline bool step(searchstate &s) {
  if (s.stop) return false;
  return ++s.closedsteps % 1024 != 0 || looked(s);
}

// The recursion of countcompletions over the groups not yet given (the
// first `open` of t.order), with candidates `left` at this level.
void complete(searchstate &s, int open, int level) {
  tightcover &t = s.tight;
  const int w = s.w;
  if (!step(s)) return;
  if (open == 0) {
    atleaf(s);
    return;
  }
  const bitword *left = &t.levels[toindex(level) * toindex(w)];
  // The group with the fewest teams left goes next.
  int pick = -1, fewest = 0;
  for (int i = 0; i < open; i++) {
    int c = countcommon(groupbits(s, t.order[toindex(i)]), left, w);
    if (c == 0) return;
    if (pick < 0 || c < fewest) pick = i, fewest = c;
  }
  std::swap(t.order[toindex(pick)], t.order[toindex(open - 1)]);
  const bitword *g = groupbits(s, t.order[toindex(open - 1)]);
  // With no sets to keep, the last group's teams left complete a set each,
  // and with two groups left each team v of the smaller one completes a
  // set with each team of the other that v does not meet: counted at once.
  if (open <= 2 && s.limit == 0 && s.counting) {
    unsigned long long found = static_cast<unsigned long long>(fewest);
    if (open == 2) {
      const bitword *other = groupbits(s, t.order[0]);
      found = 0;
      eachcommon(g, left, w, [&](int v) {
        const bitword *rv = s.row(v);
        for (int i = 0; i < w; i++)
          found += static_cast<unsigned>(bitcount(other[i] & left[i] & ~rv[i]));
      });
    }
    s.count += found;
    std::swap(t.order[toindex(pick)], t.order[toindex(open - 1)]);
    return;
  }
  bitword *next = &t.levels[toindex(level + 1) * toindex(w)];
  for (int i = 0; i < w && !s.stop; i++)
    for (bitword m = g[i] & left[i]; m && !s.stop; m &= m - 1) {
      int v = i * 64 + __builtin_ctzll(m);
      const bitword *rv = s.row(v);
      for (int j = 0; j < w; j++) next[j] = left[j] & ~rv[j];
      s.chosen.push_back(v);
      complete(s, open - 1, level + 1);
      s.chosen.pop_back();
    }
  std::swap(t.order[toindex(pick)], t.order[toindex(open - 1)]);
}

} // namespace

coverfit covertight(searchstate &s, const bitword *p, int r) {
  tightcover &t = s.tight;
  const int w = s.w;
  const size_t words = toindex(w);
  if (t.bits.size() < toindex(r + 1) * words)
    t.bits.resize(toindex(r + 1) * words);
  t.left.assign(p, p + w);
  t.fits.resize(words);
  t.lost.resize(words);
  if (t.groupof.size() < toindex(s.n)) t.groupof.resize(toindex(s.n));
  bitword *left = t.left.data(), *fits = t.fits.data();
  t.groups = 0;
  while (!noteams(left, w)) {
    if (t.groups == r + 1) return coverfit::loose;
    bitword *g = groupbits(s, t.groups++);
    std::fill(g, g + w, 0);
    std::copy(left, left + w, fits);
    for (int v = lowest(fits, w); v >= 0; v = lowest(fits, w, v >> 6)) {
      addbit(g, v);
      t.groupof[toindex(v)] = t.groups - 1;
      dropbit(left, v);
      const bitword *rv = s.row(v);
      for (int i = 0; i < w; i++) fits[i] &= rv[i];
    }
  }
  if (t.given.size() < toindex(t.groups)) {
    t.given.resize(toindex(t.groups), 0);
    t.size.resize(toindex(t.groups));
    t.count.resize(toindex(t.groups));
  }
  return t.groups < r    ? coverfit::small
         : t.groups == r ? coverfit::tight
                         : coverfit::slack;
}

bool probe(searchstate &s, bitword *p, bool &dropped) {
  tightcover &t = s.tight;
  const int w = s.w;
  for (int k = 0; k < t.groups; k++)
    t.size[toindex(k)] = countteams(groupbits(s, k), w);
  for (bool again = true; again;) {
    again = false;
    for (int k = 0; k < t.groups; k++) {
      bitword *g = groupbits(s, k);
      for (int i = 0; i < w; i++)
        for (bitword m = g[i]; m; m &= m - 1) {
          int v = i * 64 + __builtin_ctzll(m);
          if (survives(s, p, k, v)) continue;
          dropbit(g, v);
          dropbit(p, v);
          t.size[toindex(k)]--;
          dropped = again = true;
        }
      if (noteams(g, w)) return false;
    }
  }
  return true;
}

void smallestgroup(const searchstate &s, std::vector<int> &teams) {
  const tightcover &t = s.tight;
  const int w = s.w;
  int pick = 0, fewest = 0;
  for (int k = 0; k < t.groups; k++) {
    int c = countteams(&t.bits[toindex(k) * toindex(w)], w);
    if (k == 0 || c < fewest) pick = k, fewest = c;
  }
  teams.clear();
  eachbit(&t.bits[toindex(pick) * toindex(w)], w,
          [&](int v) { teams.push_back(v); });
}

void countcompletions(searchstate &s, const bitword *p) {
  tightcover &t = s.tight;
  const size_t words = toindex(s.w);
  t.order.resize(toindex(t.groups));
  for (int k = 0; k < t.groups; k++) t.order[toindex(k)] = k;
  t.levels.resize((toindex(t.groups) + 1) * words);
  std::copy(p, p + s.w, t.levels.begin());
  complete(s, t.groups, 0);
}

} // namespace search
