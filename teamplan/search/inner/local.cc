// Iterated local search for a large set of non-meeting teams: a good first
// answer lets the exact search spend its time on the proof. Its effort is
// counted in team visits, so that a walk on a dense league (where each
// step touches many teams) takes fewer steps rather than more time.
#include <algorithm>
#include <cstdint>

#include "bits.h"
#include "local.h"
#include "search/control.h"
#include "startwatch.h"

namespace search {

namespace {

// Team visits of a round of the walk on a sparse league (about 210 with
// 12 opponents a team, so this leaves room).
const unsigned long long visitsperround = 500;

// The search state: a set, and for every team how many members it meets.
struct state {
  const graph *g = nullptr;
  const std::vector<std::vector<int>> *adj = nullptr; // opponentlists(g)
  std::vector<char> in, queued;
  std::vector<bitword> inbits;  // the set as a bitset
  std::vector<int> tight;       // per team: members it meets
  std::vector<int> freeq;       // teams that may meet no member
  std::vector<int> check;       // members that may allow a 1-for-2 swap
  std::vector<int> one;         // opponents of a member that meet no other
  std::vector<bitword> onebits; // the same as a bitset
  int size = 0;
  uint64_t seed = 0x9e3779b97f4a7c15ULL;
  unsigned long long work = 0; // team visits so far
};

uint64_t next(state &s) {
  s.seed ^= s.seed << 13;
  s.seed ^= s.seed >> 7;
  s.seed ^= s.seed << 17;
  return s.seed;
}

int pick(state &s, size_t n) {
  return static_cast<int>(next(s) % static_cast<uint64_t>(n));
}

void tocheck(state &s, int x) {
  if (s.queued[toindex(x)]) return;
  s.queued[toindex(x)] = 1;
  s.check.push_back(x);
}

// The member that team u meets, when it meets just one. Found in the
// bitsets (on dense leagues a row's words are far fewer than its
// opponents) but counted as a walk over the opponents, so that the walk's
// budget and so its answer stay those of the plain walk.
void owner(state &s, int u) {
  s.work += (*s.adj)[toindex(u)].size();
  const bitword *ru = graphrow(*s.g, u);
  for (int i = 0; i < s.g->words; i++)
    if (bitword m = ru[i] & s.inbits[toindex(i)]) {
      tocheck(s, i * 64 + __builtin_ctzll(m));
      return;
    }
}

void add(state &s, int v) {
  s.in[toindex(v)] = 1;
  addbit(s.inbits.data(), v);
  s.size++;
  tocheck(s, v);
  s.work += (*s.adj)[toindex(v)].size();
  for (int u : (*s.adj)[toindex(v)])
    if (++s.tight[toindex(u)] == 1) tocheck(s, v);
}

void drop(state &s, int v) {
  s.in[toindex(v)] = 0;
  dropbit(s.inbits.data(), v);
  s.size--;
  s.work += (*s.adj)[toindex(v)].size();
  for (int u : (*s.adj)[toindex(v)]) {
    int t = --s.tight[toindex(u)];
    if (t == 0) s.freeq.push_back(u);
    if (t == 1 && !s.in[toindex(u)]) owner(s, u);
  }
}

// Two opponents of member x that meet no other member and not each other
// (the first such pair in team order), or false.
bool swappair(state &s, int x, int &a, int &b) {
  const int w = s.g->words;
  s.one.clear();
  s.work += (*s.adj)[toindex(x)].size();
  for (int u : (*s.adj)[toindex(x)])
    if (s.tight[toindex(u)] == 1) {
      s.one.push_back(u);
      addbit(s.onebits.data(), u);
    }
  a = b = -1;
  for (int u : s.one) {
    // The teams of `one` after u that u does not meet.
    const bitword *ru = graphrow(*s.g, u);
    s.work += static_cast<unsigned long long>(w);
    for (int i = u >> 6; i < w && b < 0; i++) {
      bitword m = s.onebits[toindex(i)] & ~ru[i];
      if (i == u >> 6) m &= ~((bitword{2} << (u & 63)) - 1);
      if (m) b = i * 64 + __builtin_ctzll(m);
    }
    if (b >= 0) {
      a = u;
      break;
    }
  }
  for (int u : s.one) dropbit(s.onebits.data(), u);
  return b >= 0;
}

// Adds the teams that meet no member, then makes 1-for-2 swaps while the
// members to check allow one.
void settle(state &s) {
  for (;;) {
    while (!s.freeq.empty()) {
      int u = s.freeq.back();
      s.freeq.pop_back();
      if (!s.in[toindex(u)] && s.tight[toindex(u)] == 0) add(s, u);
    }
    if (s.check.empty()) return;
    int x = s.check.back();
    s.check.pop_back();
    s.queued[toindex(x)] = 0;
    if (!s.in[toindex(x)]) continue;
    int a = -1, b = -1;
    if (swappair(s, x, a, b)) {
      drop(s, x);
      add(s, a);
      add(s, b);
    }
  }
}

void reset(state &s, const std::vector<char> &to) {
  for (size_t u = 0; u < s.in.size(); u++)
    if (s.in[u] && !to[u]) drop(s, static_cast<int>(u));
  for (size_t u = 0; u < s.in.size(); u++)
    if (!s.in[u] && to[u]) add(s, static_cast<int>(u));
  s.freeq.clear();
  for (int x : s.check) s.queued[toindex(x)] = 0;
  s.check.clear();
}

// Sizes s for g and starts it greedily from the teams with the fewest
// opponents, settled.
void startgreedy(state &s, const graph &g) {
  size_t n = static_cast<size_t>(g.n);
  s.onebits.assign(toindex(g.words), 0);
  s.inbits.assign(toindex(g.words), 0);
  s.in.assign(n, 0);
  s.queued.assign(n, 0);
  s.tight.assign(n, 0);
  std::vector<int> byfew(n);
  for (size_t v = 0; v < n; v++) byfew[v] = static_cast<int>(v);
  std::stable_sort(byfew.begin(), byfew.end(), [&](int a, int b) {
    return (*s.adj)[toindex(a)].size() < (*s.adj)[toindex(b)].size();
  });
  for (int v : byfew)
    if (!s.in[toindex(v)] && s.tight[toindex(v)] == 0) add(s, v);
  settle(s);
}

// An outsider to force in, of four drawn the one that meets the fewest
// members (one: a sideways step); -1 when all four were members.
int outsider(state &s, size_t n) {
  int v = -1;
  for (int tries = 0; tries < 4; tries++) {
    int c = pick(s, n);
    if (s.in[toindex(c)]) continue;
    if (v < 0 || s.tight[toindex(c)] < s.tight[toindex(v)]) v = c;
  }
  return v;
}

// Forces v in, pushing out the members it meets, and repairs around it;
// false (mostly) when that would push out last, the team forced in the
// round before.
bool forcein(state &s, int v, int last) {
  bool blocked = false;
  for (int u : (*s.adj)[toindex(v)])
    blocked = blocked || (u == last && s.in[toindex(u)]);
  if (blocked && pick(s, 2)) return false;
  for (int u : (*s.adj)[toindex(v)])
    if (s.in[toindex(u)]) drop(s, u);
  add(s, v);
  settle(s);
  return true;
}

} // namespace

std::vector<std::vector<int>> opponentlists(const graph &g) {
  std::vector<std::vector<int>> adj(toindex(std::max(g.n, 0)));
  for (int a = 0; a < g.n; a++) {
    std::vector<int> &row = adj[toindex(a)];
    row.reserve(toindex(countteams(graphrow(g, a), g.words)));
    eachbit(graphrow(g, a), g.words, [&](int b) { row.push_back(b); });
  }
  return adj;
}

std::vector<int> localbest(const graph &g, long rounds, uint64_t seed,
                           const searchcontrol *control, int enough,
                           const std::vector<std::vector<int>> *opponents) {
  state s;
  s.g = &g;
  std::vector<std::vector<int>> own;
  if (!opponents) {
    own = opponentlists(g);
    opponents = &own;
  }
  s.adj = opponents;
  s.seed ^= seed * 0xbf58476d1ce4e5b9ULL;
  size_t n = static_cast<size_t>(g.n);
  if (n == 0) return {};
  startgreedy(s, g);
  std::vector<char> best = s.in;
  int bestsize = s.size;
  int last = -1; // the team forced in last round, not to be pushed out
  // Effort as on a sparse league: visits per round there, times rounds.
  const unsigned long long budget =
      static_cast<unsigned long long>(rounds) * visitsperround;
  enough = std::min(enough, g.n);
  startwatch watch(control);
  for (long round = 0; round < rounds && bestsize < enough && s.work < budget;
       round++) {
    if (watch.over()) break;
    int v = outsider(s, n);
    if (v < 0 || !forcein(s, v, last)) continue;
    last = v;
    if (s.size > bestsize) {
      best = s.in;
      bestsize = s.size;
    } else if (s.size < bestsize - 6 ||
               (s.size < bestsize &&
                pick(s, static_cast<size_t>(bestsize) * 400) == 0)) {
      // Wandering well below the best before going back to it: returning
      // at once kept the walk circling one local optimum.
      reset(s, best);
    }
  }
  std::vector<int> set;
  for (size_t v = 0; v < n; v++)
    if (best[v]) set.push_back(static_cast<int>(v));
  return set;
}

} // namespace search
