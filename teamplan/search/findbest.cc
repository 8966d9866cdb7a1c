// The entry points of the largest-set search: take the picked teams out,
// split what is left into parts no game joins, and solve each part by its
// shape or by local and exact search. Sizes add up, counts multiply, and
// the first sets are the first unions of one set per part.
#include <algorithm>

#include "closedform.h"
#include "control.h"
#include "exact.h"
#include "local.h"
#include "parts.h"
#include "unions.h"

namespace {

// The teams of g that `with` leaves in play: outside it and meeting none
// of it. False when `with` names no team or meets itself.
bool inplay(const graph &g, const std::vector<int> &with,
            std::vector<int> &teams) {
  std::vector<char> out(static_cast<size_t>(std::max(g.n, 0)), 0);
  for (int t : with) {
    if (t < 0 || t >= g.n) return false;
    for (int u : with)
      if (meets(g, t, u)) return false;
    out[static_cast<size_t>(t)] = 1;
    for (int u = 0; u < g.n; u++)
      if (meets(g, t, u)) out[static_cast<size_t>(u)] = 1;
  }
  for (int u = 0; u < g.n; u++)
    if (!out[static_cast<size_t>(u)]) teams.push_back(u);
  return true;
}

// A part of the league of more than one team (its teams `label`: league
// teams, ascending) and what is known of it before its exact search.
struct part {
  graph g;
  std::vector<int> label;
  bool solved = false;    // by its shape
  bestsets result;        // when solved
  std::vector<int> start; // else a set found by local search
  bool likely = false;    // several walks agreed on its size
  int upper = 0;          // no set of it has more teams
};

// What is known of a part before its exact search: its shape's answer, or
// a first set and a bound.
part preparepart(const graph &left, const std::vector<int> &members,
                 const std::vector<int> &teams, std::size_t limit,
                 bool counting, int threads, searchcontrol *control,
                 int offset) {
  part p;
  p.g = subgraph(left, members);
  for (int v : members) p.label.push_back(teams[static_cast<size_t>(v)]);
  if (closedform(p.g, counting ? limit : 1, p.result)) {
    p.solved = true;
    p.result.start = p.result.upper = p.result.size;
    for (auto &set : p.result.sets)
      for (int &t : set) t = p.label[static_cast<size_t>(t)];
    return p;
  }
  // A quick greedy set, the bound above it, then walks that stop once they
  // reach the bound.
  int greedy = static_cast<int>(localbest(p.g, 0, 0, control).size());
  p.upper = upperbound(p.g, greedy, control);
  int agree = 0;
  p.start = localstart(p.g, threads, agree, p.upper, control, offset);
  p.likely = agree >= 2;
  return p;
}

// The parts' sizes so far and bounds, for the progress display.
void show(searchcontrol *control, int found, int upper) {
  if (!control) return;
  raiseto(control->found, found);
  control->upper.store(upper, std::memory_order_relaxed);
}

} // namespace

bestsets findwith(const graph &g, const std::vector<int> &with,
                  std::size_t limit, bool counting, int threads,
                  unsigned long long budget, searchcontrol *control) {
  std::vector<int> picks = with;
  std::sort(picks.begin(), picks.end());
  picks.erase(std::unique(picks.begin(), picks.end()), picks.end());
  std::vector<int> teams;
  if (!inplay(g, picks, teams)) return bestsets{};
  if (threads <= 0) threads = searchthreads();
  graph left = subgraph(g, teams);
  // Parts of one team are in every largest set; the picks are one more.
  std::vector<int> alone;
  std::vector<part> parts;
  std::vector<std::vector<int>> split = connectedparts(left);
  for (const std::vector<int> &members : split)
    if (members.size() == 1)
      alone.push_back(teams[static_cast<size_t>(members[0])]);
  int found = static_cast<int>(picks.size() + alone.size()), upper = found;
  for (const std::vector<int> &members : split) {
    if (members.size() == 1) continue;
    parts.push_back(preparepart(left, members, teams, limit, counting, threads,
                                control, found));
    const part &p = parts.back();
    found += p.solved ? p.result.size : static_cast<int>(p.start.size());
    upper += p.solved ? p.result.size : p.upper;
  }
  show(control, found, upper);
  bestsets out;
  out.start = found;
  out.count = 1;
  std::vector<std::vector<teamset>> lists{{picks}, {alone}};
  for (part &p : parts) {
    if (!p.solved) {
      found -= static_cast<int>(p.start.size());
      upper -= p.upper;
      bool stopped = timeisup(control);
      if (stopped) {
        // Stopped before this part: its first set stands.
        p.result.proven = false;
        p.result.size = static_cast<int>(p.start.size());
        p.result.upper = p.upper;
        p.result.count = 1;
        teamset set;
        for (int v : p.start) set.push_back(p.label[static_cast<size_t>(v)]);
        p.result.sets.assign(1, set);
      } else {
        p.result =
            exactbest(p.g, p.label, {}, p.start, limit, counting, p.likely,
                      threads, budget, p.upper, control, found);
      }
      found += p.result.size;
      upper += p.result.upper;
      show(control, found, upper);
    }
    out.proven = out.proven && p.result.proven;
    out.count *= p.result.count;
    out.nodes += p.result.nodes;
    lists.push_back(std::move(p.result.sets));
  }
  out.size = found;
  out.upper = upper;
  // Unproven, at least the largest set found is shown; proven without
  // counting, one largest set.
  if (!counting) out.count = 0;
  std::size_t shown = counting ? limit : 1;
  if (!out.proven) shown = std::max<std::size_t>(limit, 1);
  out.sets = firstunions(lists, shown);
  return out;
}

// Nodes a search runs alone before it is shared among workers: starting
// threads costs more than small searches take.
static const unsigned long long alone = 2000;

bestsets findbest(const graph &g, const std::vector<int> &with,
                  std::size_t limit) {
  return findwith(g, with, limit, true, 0, alone);
}

bestsets findbest(const graph &g, const std::vector<int> &with,
                  std::size_t limit, bool counting, searchcontrol &control) {
  return findwith(g, with, limit, counting, 0, alone, &control);
}

bestsets findsize(const graph &g, const std::vector<int> &with) {
  return findwith(g, with, 0, false, 0, alone);
}
