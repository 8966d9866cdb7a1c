// The bound: a greedy cover of the candidates by groups of teams that all
// meet each other (colour classes of the complement), then for each team
// left over a try to fit it in without a new group, by moving one team
// between groups or by showing with unit propagation that it and some
// groups cannot all give a team (those groups are then closed).
#include "bound.h"

#include <algorithm>

namespace {

// Starts a new round of marks; on wrap-around no old mark may pass for a
// fresh one.
void newround(search &s) {
  if (++s.round == 0) {
    std::fill(s.groupround.begin(), s.groupround.end(), 0u);
    std::fill(s.teamround.begin(), s.teamround.end(), 0u);
    s.round = 1;
  }
}

// Starts group k's count of teams still possible this round.
void opengroup(search &s, int k) {
  size_t kk = slot(k);
  if (s.groupround[kk] == s.round) return;
  s.groupround[kk] = s.round;
  s.opened.push_back(k);
  s.opencount[kk] = static_cast<int>(s.groups[kk].size());
  s.state[kk] = s.live[kk] ? groupstate::open : groupstate::closed;
}

// Rules out, in the open groups, the teams that taken[t] meets. Returns a
// group left with none, or -1; groups left with one team join units.
int ruleout(search &s, size_t t) {
  const word *rt = s.row(s.taken[t]);
  for (int i = 0; i < s.w; i++)
    for (word m = rt[i] & s.ingroups[slot(i)]; m; m &= m - 1) {
      int x = i * 64 + __builtin_ctzll(m);
      if (s.teamround[slot(x)] == s.round) continue;
      int k = s.groupof[slot(x)];
      opengroup(s, k);
      size_t kk = slot(k);
      if (s.state[kk] != groupstate::open) continue;
      s.teamround[slot(x)] = s.round;
      s.ruledoutby[slot(x)] = static_cast<int>(t);
      if (s.trying) s.undoteams.push_back(x);
      if (--s.opencount[kk] == 0) return k;
      if (s.opencount[kk] == 1) s.units.push_back(k);
    }
  return -1;
}

// The team of group k not yet ruled out this round.
int survivor(const search &s, int k) {
  for (int x : s.groups[slot(k)])
    if (s.teamround[slot(x)] != s.round) return x;
  return -1;
}

// Puts team v into group k.
void join(search &s, int v, int k) {
  s.groups[slot(k)].push_back(v);
  s.groupof[slot(v)] = k;
}

// Tries to fit v by moving the one team u that v does not meet in some
// group k to another group whose teams all meet u. Only groups of teams u
// meets can take it, so u's conflicts are counted per group instead of
// scanning every group.
bool move(search &s, int v) {
  for (int k : s.units) {
    int u = survivor(s, k);
    const word *ru = s.row(u);
    if (++s.trial == 0) {
      std::fill(s.hitround.begin(), s.hitround.end(), 0u);
      s.trial = 1;
    }
    int to = -1;
    for (int i = 0; i < s.w; i++)
      for (word m = ru[i] & s.ingroups[slot(i)]; m; m &= m - 1) {
        int x = i * 64 + __builtin_ctzll(m);
        int j = s.groupof[slot(x)];
        size_t jj = slot(j);
        if (j == k || !s.live[jj] || (to >= 0 && j > to)) continue;
        if (s.hitround[jj] != s.trial) {
          s.hitround[jj] = s.trial;
          s.hits[jj] = 0;
        }
        if (++s.hits[jj] == static_cast<int>(s.groups[jj].size())) to = j;
      }
    if (to >= 0) {
      auto &mk = s.groups[slot(k)];
      mk.erase(std::find(mk.begin(), mk.end(), u));
      join(s, v, k);
      addbit(s.ingroups.data(), v);
      join(s, u, to);
      return true;
    }
  }
  return false;
}

// Unit propagation from units[from] on: a group left with one team must
// give it, which rules out more. Returns a group left with none, or -1.
int unitpropagate(search &s, size_t from) {
  int conflict = -1;
  for (size_t qi = from; qi < s.units.size() && conflict < 0; qi++) {
    int k = s.units[qi];
    size_t kk = slot(k);
    if (s.state[kk] != groupstate::open) continue;
    int u = survivor(s, k);
    s.state[kk] = groupstate::forced;
    if (s.trying) s.undogroups.push_back(k);
    s.taken.push_back(u);
    s.takenfrom.push_back(k);
    conflict = ruleout(s, s.taken.size() - 1);
  }
  return conflict;
}

// Adds to closeset group k and, for each ruled-out team of a group added,
// the group of the team that ruled it out: the groups a contradiction at k
// depends on, as things stand now. Each call walks afresh (the same group
// may owe its state to other teams in another failed-literal test) and
// adds to what earlier calls collected.
void collect(search &s, int k) {
  if (++s.visitround == 0) {
    std::fill(s.visitmark.begin(), s.visitmark.end(), 0u);
    s.visitround = 1;
  }
  auto visit = [&](int g) {
    if (s.visitmark[slot(g)] == s.visitround) return false;
    s.visitmark[slot(g)] = s.visitround;
    if (s.closemark[slot(g)] != s.closeround) {
      s.closemark[slot(g)] = s.closeround;
      s.closeset.push_back(g);
    }
    return true;
  };
  visit(k);
  s.closing.assign(1, k);
  while (!s.closing.empty()) {
    int g = s.closing.back();
    s.closing.pop_back();
    for (int x : s.groups[slot(g)]) {
      if (s.teamround[slot(x)] != s.round) continue; // not ruled out
      int j = s.takenfrom[slot(s.ruledoutby[slot(x)])];
      if (j >= 0 && visit(j)) s.closing.push_back(j);
    }
  }
}

// Starts an empty closeset.
void newcloseset(search &s) {
  s.closeset.clear();
  if (++s.closeround == 0) {
    std::fill(s.closemark.begin(), s.closemark.end(), 0u);
    s.closeround = 1;
  }
}

// Undoes a failed-literal test back to the given sizes.
void undo(search &s, size_t taken, size_t units) {
  for (int x : s.undoteams) {
    s.teamround[slot(x)] = 0;
    s.opencount[slot(s.groupof[slot(x)])]++;
  }
  for (int k : s.undogroups) s.state[slot(k)] = groupstate::open;
  s.undoteams.clear();
  s.undogroups.clear();
  s.taken.resize(taken);
  s.takenfrom.resize(taken);
  s.units.resize(units);
}

// Failed literals: an open group of two teams left each of whose teams,
// taken, leads by propagation to a contradiction cannot give a team
// either. Closes that group and every group the contradictions depend on,
// and returns true; else false. Tries a few groups.
bool failedliteral(search &s) {
  int tries = 0;
  for (size_t i = 0; i < s.opened.size() && tries < 1; i++) {
    int k = s.opened[i];
    size_t kk = slot(k);
    if (s.state[kk] != groupstate::open || s.opencount[kk] != 2) continue;
    tries++;
    int pair[2], found = 0;
    for (int x : s.groups[kk])
      if (s.teamround[slot(x)] != s.round && found < 2) pair[found++] = x;
    newcloseset(s);
    const size_t taken = s.taken.size(), units = s.units.size();
    bool failed = true;
    for (int u : pair) {
      s.trying = true;
      s.state[kk] = groupstate::forced;
      s.undogroups.push_back(k);
      s.taken.push_back(u);
      s.takenfrom.push_back(k);
      int conflict = ruleout(s, s.taken.size() - 1);
      if (conflict < 0) conflict = unitpropagate(s, units);
      if (conflict >= 0) collect(s, conflict);
      undo(s, taken, units);
      s.trying = false;
      if (conflict < 0) {
        failed = false;
        break;
      }
    }
    if (!failed) continue;
    collect(s, k);
    for (int g : s.closeset) s.live[slot(g)] = 0;
    return true;
  }
  return false;
}

// Unit propagation from v, then failed literals. On a contradiction closes
// only the groups it depends on: for each ruled-out team of an involved
// group, the group of the team that ruled it out. True when a
// contradiction was found (v then adds nothing beyond the closed groups).
bool propagate(search &s) {
  // Groups of one team untouched by v are units too.
  for (int k : s.singles) {
    opengroup(s, k);
    if (s.state[slot(k)] == groupstate::open && s.opencount[slot(k)] == 1)
      s.units.push_back(k);
  }
  int conflict = unitpropagate(s, 0);
  if (conflict < 0) return failedliteral(s);
  newcloseset(s);
  collect(s, conflict);
  for (int g : s.closeset) s.live[slot(g)] = 0;
  return true;
}

// Tries to fit v into the groups without a new group: into a group whose
// teams it all meets, else by a move, or (only when `deep`, instead of
// the moves) by propagation. True when v needs no branch. Taking a team
// rules out the teams it meets, so only the groups holding teams it meets
// are touched.
bool absorb(search &s, int v, bool deep) {
  newround(s);
  s.units.clear();
  s.opened.clear();
  s.taken.assign(1, v);
  s.takenfrom.assign(1, -1);
  int fit = ruleout(s, 0);
  if (fit >= 0) {
    join(s, v, fit);
    addbit(s.ingroups.data(), v);
    return true;
  }
  // The deep pass comes after every team's moves were tried.
  return deep ? propagate(s) : move(s, v);
}

} // namespace

void bound(search &s, const word *p, int r, std::vector<int> &b) {
  const int w = s.w;
  const int q = r - 1;
  const size_t qq = slot(q);
  b.clear();
  if (s.groups.size() < qq) {
    s.groups.resize(qq);
    s.live.resize(qq);
    s.state.resize(qq);
    s.opencount.resize(qq);
    s.groupround.resize(qq, 0);
    s.closemark.resize(qq, 0);
    s.visitmark.resize(qq, 0);
    s.hitround.resize(qq, 0);
    s.hits.resize(qq, 0);
  }
  s.uncovered.assign(p, p + w);
  s.ingroups.assign(slot(w), 0);
  s.fits.resize(slot(w));
  s.singles.clear();
  word *u = s.uncovered.data();
  word *f = s.fits.data();
  for (int k = 0; k < q; k++) {
    if (empty(u, w)) return;
    auto &mk = s.groups[slot(k)];
    mk.clear();
    std::copy(u, u + w, f);
    for (int v = lowest(f, w); v >= 0; v = lowest(f, w, v >> 6)) {
      join(s, v, k);
      dropbit(u, v);
      const word *rv = s.row(v);
      for (int i = 0; i < w; i++) f[i] &= rv[i];
    }
    for (int i = 0; i < w; i++) s.ingroups[slot(i)] |= p[i] & ~u[i];
    s.live[slot(k)] = 1;
    if (mk.size() == 1) s.singles.push_back(k);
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
