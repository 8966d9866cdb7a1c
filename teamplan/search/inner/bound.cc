// The bound: a greedy cover of the candidates by groups of teams that all
// meet each other (colour classes of the complement), then for each team
// left over a try to fit it in without a new group, by moving one team
// between groups or by showing with unit propagation that it and some
// groups cannot all give a team (those groups are then closed).
#include "bound.h"

#include <algorithm>

namespace search {

namespace {

// Starts a new round of marks; on wrap-around no old mark may pass for a
// fresh one.
void newround(searchstate &s) {
  if (++s.bound.round == 0) {
    std::fill(s.bound.groupround.begin(), s.bound.groupround.end(), 0u);
    std::fill(s.bound.teamround.begin(), s.bound.teamround.end(), 0u);
    s.bound.round = 1;
  }
}

// Starts group k's count of teams still possible this round.
void opengroup(searchstate &s, int k) {
  size_t kk = toindex(k);
  if (s.bound.groupround[kk] == s.bound.round) return;
  s.bound.groupround[kk] = s.bound.round;
  s.bound.opened.push_back(k);
  s.bound.opencount[kk] = static_cast<int>(s.bound.groups[kk].size());
  s.bound.state[kk] = s.bound.live[kk] ? groupstate::open : groupstate::closed;
}

// Rules out, in the open groups, the teams that taken[t] meets. Returns a
// group left with none, or -1; groups left with one team join units.
int ruleout(searchstate &s, size_t t) {
  const bitword *rt = s.row(s.bound.taken[t]);
  for (int i = 0; i < s.w; i++)
    for (bitword m = rt[i] & s.bound.ingroups[toindex(i)]; m; m &= m - 1) {
      int x = i * 64 + __builtin_ctzll(m);
      if (s.bound.teamround[toindex(x)] == s.bound.round) continue;
      int k = s.bound.groupof[toindex(x)];
      opengroup(s, k);
      size_t kk = toindex(k);
      if (s.bound.state[kk] != groupstate::open) continue;
      s.bound.teamround[toindex(x)] = s.bound.round;
      s.bound.ruledoutby[toindex(x)] = static_cast<int>(t);
      if (s.bound.trying) s.bound.undoteams.push_back(x);
      if (--s.bound.opencount[kk] == 0) return k;
      if (s.bound.opencount[kk] == 1) s.bound.units.push_back(k);
    }
  return -1;
}

// The team of group k not yet ruled out this round.
int survivor(const searchstate &s, int k) {
  for (int x : s.bound.groups[toindex(k)])
    if (s.bound.teamround[toindex(x)] != s.bound.round) return x;
  return -1;
}

// Puts team v into group k.
void join(searchstate &s, int v, int k) {
  s.bound.groups[toindex(k)].push_back(v);
  s.bound.groupof[toindex(v)] = k;
}

// Tries to fit v by moving the one team u that v does not meet in some
// group k to another group whose teams all meet u. Only groups of teams u
// meets can take it, so u's conflicts are counted per group instead of
// scanning every group.
bool move(searchstate &s, int v) {
  for (int k : s.bound.units) {
    int u = survivor(s, k);
    const bitword *ru = s.row(u);
    if (++s.bound.trial == 0) {
      std::fill(s.bound.hitround.begin(), s.bound.hitround.end(), 0u);
      s.bound.trial = 1;
    }
    int to = -1;
    for (int i = 0; i < s.w; i++)
      for (bitword m = ru[i] & s.bound.ingroups[toindex(i)]; m; m &= m - 1) {
        int x = i * 64 + __builtin_ctzll(m);
        int j = s.bound.groupof[toindex(x)];
        size_t jj = toindex(j);
        if (j == k || !s.bound.live[jj] || (to >= 0 && j > to)) continue;
        if (s.bound.hitround[jj] != s.bound.trial) {
          s.bound.hitround[jj] = s.bound.trial;
          s.bound.hits[jj] = 0;
        }
        if (++s.bound.hits[jj] == static_cast<int>(s.bound.groups[jj].size()))
          to = j;
      }
    if (to >= 0) {
      auto &mk = s.bound.groups[toindex(k)];
      mk.erase(std::find(mk.begin(), mk.end(), u));
      join(s, v, k);
      addbit(s.bound.ingroups.data(), v);
      join(s, u, to);
      return true;
    }
  }
  return false;
}

// Unit propagation from units[from] on: a group left with one team must
// give it, which rules out more. Returns a group left with none, or -1.
int unitpropagate(searchstate &s, size_t from) {
  int conflict = -1;
  for (size_t qi = from; qi < s.bound.units.size() && conflict < 0; qi++) {
    int k = s.bound.units[qi];
    size_t kk = toindex(k);
    if (s.bound.state[kk] != groupstate::open) continue;
    int u = survivor(s, k);
    s.bound.state[kk] = groupstate::forced;
    if (s.bound.trying) s.bound.undogroups.push_back(k);
    s.bound.taken.push_back(u);
    s.bound.takenfrom.push_back(k);
    conflict = ruleout(s, s.bound.taken.size() - 1);
  }
  return conflict;
}

// Adds to closeset group k and, for each ruled-out team of a group added,
// the group of the team that ruled it out: the groups a contradiction at k
// depends on, as things stand now. Each call walks afresh (the same group
// may owe its state to other teams in another failed-literal test) and
// adds to what earlier calls collected.
void collect(searchstate &s, int k) {
  if (++s.bound.visitround == 0) {
    std::fill(s.bound.visitmark.begin(), s.bound.visitmark.end(), 0u);
    s.bound.visitround = 1;
  }
  auto visit = [&](int g) {
    if (s.bound.visitmark[toindex(g)] == s.bound.visitround) return false;
    s.bound.visitmark[toindex(g)] = s.bound.visitround;
    if (s.bound.closemark[toindex(g)] != s.bound.closeround) {
      s.bound.closemark[toindex(g)] = s.bound.closeround;
      s.bound.closeset.push_back(g);
    }
    return true;
  };
  visit(k);
  s.bound.closing.assign(1, k);
  while (!s.bound.closing.empty()) {
    int g = s.bound.closing.back();
    s.bound.closing.pop_back();
    for (int x : s.bound.groups[toindex(g)]) {
      if (s.bound.teamround[toindex(x)] != s.bound.round)
        continue; // not ruled out
      int j = s.bound.takenfrom[toindex(s.bound.ruledoutby[toindex(x)])];
      if (j >= 0 && visit(j)) s.bound.closing.push_back(j);
    }
  }
}

// Starts an empty closeset.
void newcloseset(searchstate &s) {
  s.bound.closeset.clear();
  if (++s.bound.closeround == 0) {
    std::fill(s.bound.closemark.begin(), s.bound.closemark.end(), 0u);
    s.bound.closeround = 1;
  }
}

// Undoes a failed-literal test back to the given sizes.
void undo(searchstate &s, size_t taken, size_t units) {
  for (int x : s.bound.undoteams) {
    s.bound.teamround[toindex(x)] = 0;
    s.bound.opencount[toindex(s.bound.groupof[toindex(x)])]++;
  }
  for (int k : s.bound.undogroups) s.bound.state[toindex(k)] = groupstate::open;
  s.bound.undoteams.clear();
  s.bound.undogroups.clear();
  s.bound.taken.resize(taken);
  s.bound.takenfrom.resize(taken);
  s.bound.units.resize(units);
}

// Failed literals: an open group of two teams left each of whose teams,
// taken, leads by propagation to a contradiction cannot give a team
// either. Closes that group and every group the contradictions depend on,
// and returns true; else false. Tries a few groups.
bool failedliteral(searchstate &s) {
  int tries = 0;
  for (size_t i = 0; i < s.bound.opened.size() && tries < 1; i++) {
    int k = s.bound.opened[i];
    size_t kk = toindex(k);
    if (s.bound.state[kk] != groupstate::open || s.bound.opencount[kk] != 2)
      continue;
    tries++;
    int pair[2], found = 0;
    for (int x : s.bound.groups[kk])
      if (s.bound.teamround[toindex(x)] != s.bound.round && found < 2)
        pair[found++] = x;
    newcloseset(s);
    const size_t taken = s.bound.taken.size(), units = s.bound.units.size();
    bool failed = true;
    for (int u : pair) {
      s.bound.trying = true;
      s.bound.state[kk] = groupstate::forced;
      s.bound.undogroups.push_back(k);
      s.bound.taken.push_back(u);
      s.bound.takenfrom.push_back(k);
      int conflict = ruleout(s, s.bound.taken.size() - 1);
      if (conflict < 0) conflict = unitpropagate(s, units);
      if (conflict >= 0) collect(s, conflict);
      undo(s, taken, units);
      s.bound.trying = false;
      if (conflict < 0) {
        failed = false;
        break;
      }
    }
    if (!failed) continue;
    collect(s, k);
    for (int g : s.bound.closeset) s.bound.live[toindex(g)] = 0;
    return true;
  }
  return false;
}

// Unit propagation from v, then failed literals. On a contradiction closes
// only the groups it depends on: for each ruled-out team of an involved
// group, the group of the team that ruled it out. True when a
// contradiction was found (v then adds nothing beyond the closed groups).
bool propagate(searchstate &s) {
  // Groups of one team untouched by v are units too.
  for (int k : s.bound.singles) {
    opengroup(s, k);
    if (s.bound.state[toindex(k)] == groupstate::open &&
        s.bound.opencount[toindex(k)] == 1)
      s.bound.units.push_back(k);
  }
  int conflict = unitpropagate(s, 0);
  if (conflict < 0) return failedliteral(s);
  newcloseset(s);
  collect(s, conflict);
  for (int g : s.bound.closeset) s.bound.live[toindex(g)] = 0;
  return true;
}

// Tries to fit v into the groups without a new group: into a group whose
// teams it all meets, else by a move, or (only when `deep`, instead of
// the moves) by propagation. True when v needs no branch. Taking a team
// rules out the teams it meets, so only the groups holding teams it meets
// are touched.
bool absorb(searchstate &s, int v, bool deep) {
  newround(s);
  s.bound.units.clear();
  s.bound.opened.clear();
  s.bound.taken.assign(1, v);
  s.bound.takenfrom.assign(1, -1);
  int fit = ruleout(s, 0);
  if (fit >= 0) {
    join(s, v, fit);
    addbit(s.bound.ingroups.data(), v);
    return true;
  }
  // The deep pass comes after every team's moves were tried.
  return deep ? propagate(s) : move(s, v);
}

} // namespace

void branchteams(searchstate &s, const bitword *p, int r, std::vector<int> &b) {
  const int w = s.w;
  const int q = r - 1;
  const size_t qq = toindex(q);
  b.clear();
  if (s.bound.groups.size() < qq) {
    s.bound.groups.resize(qq);
    s.bound.live.resize(qq);
    s.bound.state.resize(qq);
    s.bound.opencount.resize(qq);
    s.bound.groupround.resize(qq, 0);
    s.bound.closemark.resize(qq, 0);
    s.bound.visitmark.resize(qq, 0);
    s.bound.hitround.resize(qq, 0);
    s.bound.hits.resize(qq, 0);
  }
  s.bound.uncovered.assign(p, p + w);
  s.bound.ingroups.assign(toindex(w), 0);
  s.bound.fits.resize(toindex(w));
  s.bound.singles.clear();
  bitword *u = s.bound.uncovered.data();
  bitword *f = s.bound.fits.data();
  for (int k = 0; k < q; k++) {
    if (noteams(u, w)) return;
    auto &mk = s.bound.groups[toindex(k)];
    mk.clear();
    std::copy(u, u + w, f);
    for (int v = lowest(f, w); v >= 0; v = lowest(f, w, v >> 6)) {
      join(s, v, k);
      dropbit(u, v);
      const bitword *rv = s.row(v);
      for (int i = 0; i < w; i++) f[i] &= rv[i];
    }
    for (int i = 0; i < w; i++) s.bound.ingroups[toindex(i)] |= p[i] & ~u[i];
    s.bound.live[toindex(k)] = 1;
    if (mk.size() == 1) s.bound.singles.push_back(k);
  }
  // Every team's moves first: the propagation closes groups for good, and
  // a closed group takes no team a later move would have put there.
  eachbit(u, w, [&](int v) {
    if (!absorb(s, v, false)) b.push_back(v);
  });
  size_t nb = 0;
  for (int v : b)
    if (!absorb(s, v, true)) b[nb++] = v;
  b.resize(nb);
}

} // namespace search
