// The bound: a greedy cover of the candidates by groups of teams that all
// meet each other (colour classes of the complement), then for each team
// left over a try to fit it in without a new group, by moving one team
// between groups or by showing with unit propagation (and failed
// literals) that it and some groups cannot all give a team. Such a team
// becomes a group of its own, and one escape team, a team of no row that
// only one group can give, joins it and every group the contradiction
// depends on: those groups stay usable for later contradictions, and the
// cover counts one group fewer for each escape team.
#include "bound.h"

#include <algorithm>

namespace search {

namespace {

// Failed-literal tests per left-over team: more prune a little more and
// cost more per node.
const int literaltries = 4;

// Starts a new round of marks; on wrap-around no old mark may pass for a
// fresh one.
void newround(cover &c) {
  if (++c.round == 0) {
    std::fill(c.groupround.begin(), c.groupround.end(), 0u);
    std::fill(c.teamround.begin(), c.teamround.end(), 0u);
    c.round = 1;
  }
}

// Starts group k's count of teams still possible this round.
[[gnu::always_inline]] inline void opengroup(cover &c, int k) {
  size_t kk = toindex(k);
  if (c.groupround[kk] == c.round) return;
  c.groupround[kk] = c.round;
  c.opened.push_back(k);
  c.opencount[kk] = static_cast<int>(c.groups[kk].size());
  c.state[kk] = groupstate::open;
}

// Rules out team x in group k (open this round) as taken[t] demands,
// noting it to undo when `trying` (a failed-literal test). Returns true
// when k is left with none; a group left with one team joins units.
template <bool trying>
[[gnu::always_inline]] inline bool ruleoutin(cover &c, int x, int k, size_t t) {
  size_t kk = toindex(k);
  c.teamround[toindex(x)] = c.round;
  c.ruledoutby[toindex(x)] = static_cast<int>(t);
  if (trying) {
    c.undoteams.push_back(x);
    c.undofrom.push_back(k);
  }
  if (--c.opencount[kk] == 0) return true;
  if (c.opencount[kk] == 1) c.units.push_back(k);
  return false;
}

// Rules out, in the open groups, the teams that taken[t] meets: for an
// escape team, itself in its other groups. Returns a group left with none,
// or -1; groups left with one team join units.
// When `fresh` (the first team of a round), no team is ruled out yet and
// every group is open: the checks are left out.
template <bool trying, bool fresh = false>
int ruleout(searchstate &s, size_t t) {
  cover &c = s.bound;
  const int v = c.taken[t];
  if (v >= s.n) {
    for (int k : c.escapegroups[toindex(v - s.n)]) {
      if (k == c.takenfrom[t]) continue;
      opengroup(c, k);
      if (c.state[toindex(k)] != groupstate::open) continue;
      if (ruleoutin<trying>(c, v, k, t)) return k;
    }
    return -1;
  }
  const bitword *rt = s.row(v);
  for (int i = 0; i < s.w; i++)
    for (bitword m = rt[i] & c.ingroups[toindex(i)]; m; m &= m - 1) {
      int x = i * 64 + __builtin_ctzll(m);
      if (!fresh && c.teamround[toindex(x)] == c.round) continue;
      int k = c.groupof[toindex(x)];
      opengroup(c, k);
      if (!fresh && c.state[toindex(k)] != groupstate::open) continue;
      if (ruleoutin<trying>(c, x, k, t)) return k;
    }
  return -1;
}

// The team of group k not yet ruled out this round.
int survivor(const cover &c, int k) {
  for (int x : c.groups[toindex(k)])
    if (c.teamround[toindex(x)] != c.round) return x;
  return -1;
}

// Puts team v into group k.
void join(cover &c, int v, int k) {
  c.groups[toindex(k)].push_back(v);
  c.groupof[toindex(v)] = k;
}

// A new empty group, with room for its marks.
int addgroup(cover &c) {
  const int k = c.count++;
  const size_t size = toindex(c.count);
  if (c.groups.size() < size) {
    c.groups.resize(size);
    c.state.resize(size);
    c.opencount.resize(size);
    c.groupround.resize(size, 0);
    c.closemark.resize(size, 0);
    c.visitmark.resize(size, 0);
    c.hitround.resize(size, 0);
    c.hits.resize(size, 0);
  }
  c.groups[toindex(k)].clear();
  c.groupround[toindex(k)] = 0;
  return k;
}

// Tries to fit v by moving the one team u that v does not meet in some
// group k to another group whose teams all meet u. Only groups of teams u
// meets can take it, so u's conflicts are counted per group instead of
// scanning every group. Runs before any escape team exists.
bool move(searchstate &s, int v) {
  cover &c = s.bound;
  for (int k : c.units) {
    int u = survivor(c, k);
    const bitword *ru = s.row(u);
    if (++c.trial == 0) {
      std::fill(c.hitround.begin(), c.hitround.end(), 0u);
      c.trial = 1;
    }
    int to = -1;
    for (int i = 0; i < s.w; i++)
      for (bitword m = ru[i] & c.ingroups[toindex(i)]; m; m &= m - 1) {
        int x = i * 64 + __builtin_ctzll(m);
        int j = c.groupof[toindex(x)];
        size_t jj = toindex(j);
        if (j == k || (to >= 0 && j > to)) continue;
        if (c.hitround[jj] != c.trial) {
          c.hitround[jj] = c.trial;
          c.hits[jj] = 0;
        }
        if (++c.hits[jj] == static_cast<int>(c.groups[jj].size())) to = j;
      }
    if (to >= 0) {
      auto &mk = c.groups[toindex(k)];
      mk.erase(std::find(mk.begin(), mk.end(), u));
      join(c, v, k);
      addbit(c.ingroups.data(), v);
      join(c, u, to);
      return true;
    }
  }
  return false;
}

// Unit propagation from units[from] on: a group left with one team must
// give it, which rules out more. Returns a group left with none, or -1.
template <bool trying> int unitpropagate(searchstate &s, size_t from) {
  cover &c = s.bound;
  int conflict = -1;
  for (size_t qi = from; qi < c.units.size() && conflict < 0; qi++) {
    int k = c.units[qi];
    size_t kk = toindex(k);
    if (c.state[kk] != groupstate::open) continue;
    int u = survivor(c, k);
    c.state[kk] = groupstate::forced;
    if (trying) c.undogroups.push_back(k);
    c.taken.push_back(u);
    c.takenfrom.push_back(k);
    conflict = ruleout<trying>(s, c.taken.size() - 1);
  }
  return conflict;
}

// Adds to closeset group k and, for each ruled-out team of a group added,
// the group of the team that ruled it out: the groups a contradiction at k
// depends on, as things stand now. Each call walks afresh (the same group
// may owe its state to other teams in another failed-literal test) and
// adds to what earlier calls collected.
void collect(cover &c, int k) {
  if (++c.visitround == 0) {
    std::fill(c.visitmark.begin(), c.visitmark.end(), 0u);
    c.visitround = 1;
  }
  auto visit = [&](int g) {
    if (c.visitmark[toindex(g)] == c.visitround) return false;
    c.visitmark[toindex(g)] = c.visitround;
    if (c.closemark[toindex(g)] != c.closeround) {
      c.closemark[toindex(g)] = c.closeround;
      c.closeset.push_back(g);
    }
    return true;
  };
  visit(k);
  c.closing.clear();
  c.closing.push_back(k);
  while (!c.closing.empty()) {
    int g = c.closing.back();
    c.closing.pop_back();
    for (int x : c.groups[toindex(g)]) {
      if (c.teamround[toindex(x)] != c.round) continue; // not ruled out
      int j = c.takenfrom[toindex(c.ruledoutby[toindex(x)])];
      if (j >= 0 && visit(j)) c.closing.push_back(j);
    }
  }
}

// Starts an empty closeset.
void newcloseset(cover &c) {
  c.closeset.clear();
  if (++c.closeround == 0) {
    std::fill(c.closemark.begin(), c.closemark.end(), 0u);
    c.closeround = 1;
  }
}

// Undoes a failed-literal test back to the given sizes.
void undo(cover &c, size_t taken, size_t units) {
  for (size_t i = 0; i < c.undoteams.size(); i++) {
    c.teamround[toindex(c.undoteams[i])] = 0;
    c.opencount[toindex(c.undofrom[i])]++;
  }
  for (int k : c.undogroups) c.state[toindex(k)] = groupstate::open;
  c.undoteams.clear();
  c.undofrom.clear();
  c.undogroups.clear();
  c.taken.resize(taken);
  c.takenfrom.resize(taken);
  c.units.resize(units);
}

// v and the groups of closeset cannot all give a team: v becomes a group,
// and one escape team joins it and every group of closeset.
void transform(searchstate &s, int v) {
  cover &c = s.bound;
  int k = addgroup(c);
  join(c, v, k);
  addbit(c.ingroups.data(), v);
  const int x = s.n + c.escapes++;
  std::vector<int> &to = c.escapegroups[toindex(x - s.n)];
  to.assign(c.closeset.begin(), c.closeset.end());
  to.push_back(k);
  for (int g : to) c.groups[toindex(g)].push_back(x);
}

// Failed literals: an open group of two teams left each of whose teams,
// taken, leads by propagation to a contradiction cannot give a team
// either. Collects into closeset that group and every group the
// contradictions depend on, and returns true; else false. Tries a few
// groups.
bool failedliteral(searchstate &s) {
  cover &c = s.bound;
  int tries = 0;
  for (size_t i = 0; i < c.opened.size() && tries < literaltries; i++) {
    int k = c.opened[i];
    size_t kk = toindex(k);
    if (c.state[kk] != groupstate::open || c.opencount[kk] != 2) continue;
    tries++;
    int pair[2], found = 0;
    for (int x : c.groups[kk])
      if (c.teamround[toindex(x)] != c.round && found < 2) pair[found++] = x;
    newcloseset(c);
    const size_t taken = c.taken.size(), units = c.units.size();
    bool failed = true;
    for (int u : pair) {
      c.state[kk] = groupstate::forced;
      c.undogroups.push_back(k);
      c.taken.push_back(u);
      c.takenfrom.push_back(k);
      int conflict = ruleout<true>(s, c.taken.size() - 1);
      if (conflict < 0) conflict = unitpropagate<true>(s, units);
      if (conflict >= 0) collect(c, conflict);
      undo(c, taken, units);
      if (conflict < 0) {
        failed = false;
        break;
      }
    }
    if (!failed) continue;
    collect(c, k);
    return true;
  }
  return false;
}

// Unit propagation from v, then failed literals. On a contradiction v
// becomes a group with an escape team shared with the groups it depends
// on: for each ruled-out team of an involved group, the group of the team
// that ruled it out. True when a contradiction was found.
bool propagate(searchstate &s, int v) {
  cover &c = s.bound;
  // Groups of one team untouched by v are units too.
  for (int k : c.singles) {
    opengroup(c, k);
    if (c.state[toindex(k)] == groupstate::open && c.opencount[toindex(k)] == 1)
      c.units.push_back(k);
  }
  int conflict = unitpropagate<false>(s, 0);
  if (conflict >= 0) {
    newcloseset(c);
    collect(c, conflict);
  } else if (!failedliteral(s)) {
    return false;
  }
  transform(s, v);
  return true;
}

// Tries to fit v into the groups without a new group: into a group whose
// teams it all meets, else by a move, or (only when `deep`, instead of
// the moves) by propagation. True when v needs no branch. Taking a team
// rules out the teams it meets, so only the groups holding teams it meets
// are touched.
bool absorb(searchstate &s, int v, bool deep) {
  cover &c = s.bound;
  newround(c);
  c.units.clear();
  c.opened.clear();
  c.taken.clear();
  c.taken.push_back(v);
  c.takenfrom.clear();
  c.takenfrom.push_back(-1);
  int fit = ruleout<false, true>(s, 0);
  if (fit >= 0) {
    join(c, v, fit);
    addbit(c.ingroups.data(), v);
    return true;
  }
  // The deep pass comes after every team's moves were tried.
  return deep ? propagate(s, v) : move(s, v);
}

// Makes q groups greedily from the candidates p; the teams left out stay
// in c.uncovered.
void greedygroups(searchstate &s, const bitword *p, int q) {
  cover &c = s.bound;
  const int w = s.w;
  c.count = 0;
  c.escapes = 0;
  c.uncovered.assign(p, p + w);
  c.ingroups.assign(toindex(w), 0);
  c.fits.resize(toindex(w));
  c.singles.clear();
  const size_t teams = toindex(s.n) * 2;
  if (c.teamround.size() < teams) {
    c.teamround.resize(teams, 0);
    c.ruledoutby.resize(teams, 0);
    c.escapegroups.resize(toindex(s.n));
  }
  bitword *u = c.uncovered.data();
  bitword *f = c.fits.data();
  for (int k = 0; k < q; k++) {
    if (noteams(u, w)) return;
    addgroup(c);
    std::copy(u, u + w, f);
    for (int v = lowest(f, w); v >= 0; v = lowest(f, w, v >> 6)) {
      join(c, v, k);
      dropbit(u, v);
      const bitword *rv = s.row(v);
      for (int i = 0; i < w; i++) f[i] &= rv[i];
    }
    for (int i = 0; i < w; i++) c.ingroups[toindex(i)] |= p[i] & ~u[i];
    if (c.groups[toindex(k)].size() == 1) c.singles.push_back(k);
  }
}

} // namespace

void branchteams(searchstate &s, const bitword *p, int r, std::vector<int> &b) {
  b.clear();
  greedygroups(s, p, r - 1);
  // Every team's moves first: a group with an escape team takes no team a
  // later move would have put there.
  eachbit(s.bound.uncovered.data(), s.w, [&](int v) {
    if (!absorb(s, v, false)) b.push_back(v);
  });
  size_t nb = 0;
  for (int v : b)
    if (!absorb(s, v, true)) b[nb++] = v;
  b.resize(nb);
}

} // namespace search
