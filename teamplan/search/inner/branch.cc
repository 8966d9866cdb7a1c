// Branch and bound over the candidates of a node. Rules first: a candidate
// that meets no other is taken, one that meets every other is dropped when
// the set still needs two or more teams, and candidates that fall apart
// into cliques with no game between them are counted as a product. Then
// the bound prunes, and the teams it leaves are branched on, last first.
#include "branch.h"

#include "bound.h"
#include "refuted.h"
#include "results.h"
#include "search/control.h"
#include "tight.h"

namespace search {

namespace {

// Tight covers of this many groups or fewer are counted by a plain
// recursion (while counting); above it, they are probed first. On leagues
// of 130 to 250 teams in divisions the recursion beats probing and
// branching up to about 24 groups, by 4x with many sets (D130-d12: 10
// groups 0.58 s, 20 groups 0.14 s) and a little with few.
const int closedgroups = 20;

// A tight cover of up to this many groups whose probe drops no team is
// counted by the recursion at once when counting: such groups constrain
// each other little, so probing each node below costs more than the
// recursion's steps (450 teams in 30 groups of 15, 88 largest sets: 3,494
// probed nodes, 0.30 s, against 249 K steps, 0.06 s); on division leagues,
// whose probes drop teams, little changes.
const int probedgroups = 32;

// True when row rv has no team of p.
inline bool meetsnone(const bitword *rv, const bitword *p, int w) {
  for (int i = 0; i < w; i++)
    if (rv[i] & p[i]) return false;
  return true;
}

// True when row rv has every team of p but v.
inline bool meetsallbut(const bitword *rv, const bitword *p, int w, int v) {
  for (int i = 0; i < w; i++) {
    bitword own = i == (v >> 6) ? bitword{1} << (v & 63) : 0;
    if ((p[i] & ~rv[i]) != own) return false;
  }
  return true;
}

// Applies the rules for teams that meet no other candidate (taken: in every
// largest set) or every other (dropped: a set with one gets no other team,
// so when r >= 2 more are needed it is too small). Returns the candidates
// left; `have` and `r` get the set's size and the teams still needed.
// `pairs` gets the number of pairs of candidates that meet when a count
// of pairs may use it (counting at the largest size, two teams needed),
// else 0.
int reduce(searchstate &s, bitword *p, int &have, int &r,
           unsigned long long &pairs) {
  const int w = s.w;
  for (;;) {
    int np = countteams(p, w);
    const size_t base = s.chosen.size();
    have = static_cast<int>(base);
    r = s.target - have;
    bool dropped = false;
    pairs = 0;
    if (s.counting && s.largest && r == 2) {
      eachbit(p, w, [&](int v) {
        int c = countcommon(s.row(v), p, w);
        pairs += static_cast<unsigned long long>(c);
        if (c == 0)
          s.chosen.push_back(v);
        else if (c == np - 1 && np >= 2) {
          dropbit(p, v);
          dropped = true;
        }
      });
    } else {
      // The same rules by tests that stop at the first word that decides
      // them: counting every row's common teams was a fifth of the search
      // on the p_hat graphs. Once a team is dropped no other meets all the
      // np - 1 others, as when counted.
      eachbit(p, w, [&](int v) {
        const bitword *rv = s.row(v);
        if (meetsnone(rv, p, w))
          s.chosen.push_back(v);
        else if (!dropped && r >= 2 && np >= 2 && meetsallbut(rv, p, w, v)) {
          dropbit(p, v);
          dropped = true;
        }
      });
    }
    for (size_t i = base; i < s.chosen.size(); i++) dropbit(p, s.chosen[i]);
    pairs /= 2;
    if (s.chosen.size() == base && !dropped) return np;
  }
}

// When the candidates p fall apart into cliques with no game between any
// two, fills s.cliques with them and returns how many; else -1. Gives up at
// the first team whose candidate opponents are not its clique.
int cliques(searchstate &s, const bitword *p) {
  const int w = s.w;
  s.rest.assign(p, p + w);
  s.clique.resize(static_cast<size_t>(w));
  bitword *rest = s.rest.data(), *clique = s.clique.data();
  int k = 0;
  for (int v = lowest(rest, w); v >= 0; v = lowest(rest, w)) {
    const bitword *rv = s.row(v);
    for (int i = 0; i < w; i++) clique[i] = p[i] & rv[i];
    addbit(clique, v);
    bool whole = true;
    eachbit(clique, w, [&](int u) {
      const bitword *ru = s.row(u);
      for (int i = 0; i < w && whole; i++) {
        bitword others = clique[i];
        if (i == (u >> 6)) others &= ~(bitword{1} << (u & 63));
        whole = (ru[i] & p[i]) == others;
      }
    });
    if (!whole) return -1;
    if (static_cast<size_t>(k) == s.cliques.size()) s.cliques.emplace_back();
    std::vector<int> &members = s.cliques[static_cast<size_t>(k)];
    members.clear();
    eachbit(clique, w, [&](int u) { members.push_back(u); });
    k++;
    for (int i = 0; i < w; i++) rest[i] &= ~clique[i];
  }
  return k;
}

// Counts the node (on the control every 16) and asks the stop at its rate:
// a node takes microseconds at least, so the search stops at once when
// asked. False when the search stops.
inline bool visit(searchstate &s) {
  if (s.stop) return false;
  ++s.nodes;
  if (s.work() > s.budget) {
    s.stop = true;
    return false;
  }
  if (s.control && s.nodes % 16 == 0) s.control->count(16);
  return !s.halt(256);
}

// Applies the rules to the candidates p: the teams taken and dropped, a
// leaf, too few candidates, the pairs when two teams are needed, and the
// cliques. True when they finish the node; else r gets the teams still
// needed.
inline bool ruledout(searchstate &s, bitword *p, int &r) {
  int have = 0;
  unsigned long long pairs = 0;
  int np = reduce(s, p, have, r, pairs);
  if (np == 0) {
    atleaf(s);
    return true;
  }
  if (have >= s.target) grow(s, have);
  r = s.target - have;
  if (np < r) return true;
  if (s.counting && s.largest && r == 2) {
    unsigned long long n = static_cast<unsigned long long>(np);
    atpairs(s, p, n * (n - 1) / 2 - pairs);
    return true;
  }
  int k = cliques(s, p);
  if (k >= 0) {
    atcliques(s, static_cast<size_t>(k));
    return true;
  }
  return false;
}

// What a node does after its rules: finish, start again (a probe dropped
// teams), or branch on the teams chosen.
enum class nodestep { finish, again, branch };

// Chooses the teams b to branch on by the cover of p, r teams still
// needed. A tight cover is probed once (probed says so) above a few
// groups; a slack one first searches the sets without a team of its
// smallest group (partitioned says so).
inline nodestep chooseteams(searchstate &s, int depth, bitword *p,
                            bitword *child, int r, bool &probed,
                            bool &partitioned, std::vector<int> &b) {
  const int w = s.w;
  const bool tight = s.counting ? s.tightrules : s.tightproof;
  coverfit fit = tight ? covertight(s, p, r) : coverfit::loose;
  if (fit == coverfit::small) return nodestep::finish;
  if (fit == coverfit::tight) {
    // Every group gives one team: probe, count the last groups in one
    // go, or branch on the smallest group.
    // The probe reaches its fixpoint at once: after it drops teams, the
    // node starts again for the other rules, without a second probe.
    bool barren = false; // probed without a team dropped
    if (r > closedgroups && !probed) {
      bool dropped = false;
      probed = true;
      if (!probe(s, p, dropped)) return nodestep::finish;
      if (dropped) return nodestep::again;
      barren = r <= probedgroups;
    }
    // While subtrees are gathered for the workers, the nodes above them
    // branch, so that the count is shared out.
    if (s.counting && (r <= closedgroups || barren) &&
        !(s.tasks && depth < s.splitdepth)) {
      countcompletions(s, p);
      return nodestep::finish;
    }
    smallestgroup(s, b);
  } else if (fit == coverfit::slack) {
    // The bound may still rule out the node.
    branchteams(s, p, r, b);
    if (b.empty()) return nodestep::finish;
    // All groups but one give a team: the sets without a team of the
    // smallest group, whose other groups are then tight, and those with
    // one of its teams: the two kinds part the sets whatever the target,
    // so a larger target found meanwhile needs no new start.
    smallestgroup(s, b);
    partitioned = true;
    std::copy(p, p + w, child);
    for (int v : b) dropbit(child, v);
    expand(s, depth + 1, child);
    if (s.stop) return nodestep::finish;
  } else {
    branchteams(s, p, r, b);
  }
  return nodestep::branch;
}

// Branches on b, last first, each team then dropped from p. True when the
// node must start again: a larger target found makes its bound out of date
// (unless the branches part the sets whatever the target).
inline bool branchon(searchstate &s, int depth, bitword *p, bitword *child,
                     const std::vector<int> &b, bool partitioned) {
  const int w = s.w;
  const int target = s.target;
  for (size_t i = b.size(); i-- > 0;) {
    int v = b[i];
    const bitword *rv = s.row(v);
    for (int j = 0; j < w; j++) child[j] = p[j] & ~rv[j];
    dropbit(child, v);
    s.chosen.push_back(v);
    expand(s, depth + 1, child);
    s.chosen.pop_back();
    dropbit(p, v);
    if (s.stop) return false;
    if (s.target != target && !partitioned) return true;
  }
  return false;
}

} // namespace

void expand(searchstate &s, int depth, const bitword *pin) {
  if (!visit(s)) return;
  const int w = s.w;
  if (s.tasks && depth == s.splitdepth) {
    s.tasks->push_back(
        task{s.chosen, std::vector<bitword>(pin, pin + w), depth});
    return;
  }
  catchup(s);
  subtree counting;
  if (countedbefore(s, pin, counting)) return;
  proofnote proving;
  if (refutedbefore(s, pin, proving)) return;
  std::vector<bitword> &m = s.candidates[toindex(depth)];
  if (m.size() < 2 * toindex(w)) m.resize(2 * toindex(w));
  bitword *p = m.data();
  bitword *child = p + w;
  std::copy(pin, pin + w, p);
  std::vector<int> &b = s.branch[toindex(depth)];
  const size_t base = s.chosen.size();
  bool probed = false;
  for (;;) {
    int r = 0;
    if (ruledout(s, p, r)) break;
    bool partitioned = false;
    nodestep step = chooseteams(s, depth, p, child, r, probed, partitioned, b);
    if (step == nodestep::finish) break;
    if (step == nodestep::again) continue;
    if (!branchon(s, depth, p, child, b, partitioned)) break;
  }
  s.chosen.resize(base);
  subtreeend(s, pin, counting);
  refutedend(s, pin, proving);
}

} // namespace search
