// The entry points of the largest-set search: take the picked teams out,
// split what is left into parts no game joins, and solve each part by its
// shape or by local and exact search. Sizes add up, counts multiply, and
// the first sets are the first unions of one set per part.
#include "largest.h"

#include <algorithm>

#include "search/inner/closedform.h"
#include "search/inner/exact.h"
#include "search/inner/local.h"
#include "search/inner/order.h"
#include "search/inner/parts.h"
#include "search/inner/ratio.h"
#include "search/inner/start.h"
#include "search/inner/unions.h"

namespace search {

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

// A connected part of the league of more than one team (its teams
// `label`: league teams, ascending) and what is known of it before its
// exact search.
struct component {
  graph g;
  std::vector<int> label;
  bool solved = false;                   // by its shape
  largestresult result;                  // when solved
  std::vector<int> start;                // else a set found by local search
  startguess guess = startguess::unsure; // several walks agreed: likely
  int upper = 0;                         // no set of it has more teams
  bool quick = false; // the start is of quick walks: long ones may do better
  greedycover cover;  // when not solved: its greedy cover by cliques
};

// What is known of a part before its exact search: its shape's answer, or
// a first set and a bound.
component preparecomponent(const graph &left, const std::vector<int> &members,
                           const std::vector<int> &teams, std::size_t limit,
                           bool counting, int threads, searchcontrol *control,
                           int offset) {
  component p;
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
  // The opponent lists are built once for the greedy set and the walks.
  const std::vector<std::vector<int>> opponents = opponentlists(p.g);
  int greedy = static_cast<int>(
      localbest(p.g, 0, 0, control, INT_MAX, &opponents).size());
  p.cover = coverof(p.g);
  p.upper = upperbound(p.g, greedy, control, &p.cover);
  // Past 150 teams, quick walks first: the exact search may be over in
  // milliseconds from their start (most clique benchmarks), and the long
  // walks run only when it is not (see searchpart). Not on divisions of
  // fewer than 300 teams, whose brief walks until two agree cost little
  // more than the quick ones (D200-d16: 17 ms with them, 26 ms after a
  // quick start and a trial).
  const bool division = divisionleague(p.cover.shape, p.g.n);
  p.quick = p.g.n >= 150 && (p.g.n >= 300 || !division);
  int agree = 0;
  p.start = localstart(p.g, threads, agree, p.upper, control, offset,
                       p.quick    ? walklength::quick
                       : division ? walklength::brief
                                  : walklength::full,
                       &opponents);
  if (agree >= 2) p.guess = startguess::likely;
  return p;
}

// Nodes the exact search tries from a quick start before the long walks,
// in the cliques-first order: enough for the planted cliques and divisions
// the quick walks find at once (gen400_p0.9_65 counts its one set in 83
// nodes), and little against the walks where they do not (frb30-15-1).
unsigned long long trialnodes(int n) {
  return 100 + static_cast<unsigned long long>(n) / 4;
}

// The exact search of part p, with the parts before it giving `offset`
// teams: from a quick start, a trial of a few nodes; past them, or from
// any other start, the whole search, after the long walks.
largestresult searchpart(component &p, exactparams params, int threads,
                         searchcontrol *control) {
  params.cover = &p.cover;
  // A start as large as the bound needs no longer walks.
  if (p.quick && static_cast<int>(p.start.size()) < p.upper) {
    largestresult first;
    params.trial = trialnodes(p.g.n);
    unsigned long long tried = 0;
    if (exacttrial(p.g, params, first, tried)) return first;
    params.trial = 0;
    int agree = 0;
    walklength length = divisionleague(p.cover.shape, p.g.n) ? walklength::brief
                                                             : walklength::full;
    std::vector<int> start = localstart(p.g, threads, agree, p.upper, control,
                                        params.offset, length);
    if (start.size() >= p.start.size()) {
      p.start = start;
      p.guess = agree >= 2 ? startguess::likely : startguess::unsure;
    }
    params.start = p.start;
    params.guess = p.guess;
    largestresult out = exactbest(p.g, params);
    out.nodes += tried;
    return out;
  }
  return exactbest(p.g, params);
}

// The parts' sizes so far and bounds, for the progress display.
void show(searchcontrol *control, int found, int upper) {
  if (!control) return;
  raiseto(control->found, found);
  control->upper.store(upper, std::memory_order_relaxed);
}

// The parts left to search, their known sizes (found) and bounds (upper)
// added up with the teams in every set.
struct split {
  std::vector<int> picks;    // the `with` teams, ascending, no repeats
  std::vector<int> isolated; // teams that meet no team in play
  std::vector<component> components;
  int found = 0, upper = 0;
};

// Takes the picks out of g and splits the rest into parts; false when the
// picks name no team or meet each other.
bool splitleague(const graph &g, const largestrequest &request, int threads,
                 split &out) {
  out.picks = request.with;
  std::sort(out.picks.begin(), out.picks.end());
  out.picks.erase(std::unique(out.picks.begin(), out.picks.end()),
                  out.picks.end());
  std::vector<int> teams;
  if (!inplay(g, out.picks, teams)) return false;
  const bool counting = request.mode == largestmode::count;
  graph left = subgraph(g, teams);
  // Parts of one team are in every largest set; the picks are one more.
  std::vector<std::vector<int>> parts = connectedparts(left);
  for (const std::vector<int> &members : parts)
    if (members.size() == 1)
      out.isolated.push_back(teams[static_cast<size_t>(members[0])]);
  out.found = static_cast<int>(out.picks.size() + out.isolated.size());
  out.upper = out.found;
  for (const std::vector<int> &members : parts) {
    if (members.size() == 1) continue;
    out.components.push_back(preparecomponent(left, members, teams,
                                              request.limit, counting, threads,
                                              request.control, out.found));
    const component &p = out.components.back();
    out.found += p.solved ? p.result.size : static_cast<int>(p.start.size());
    out.upper += p.solved ? p.result.size : p.upper;
  }
  return true;
}

} // namespace

largestresult findlargest(const graph &g, const largestrequest &request) {
  const int threads = request.threads > 0 ? request.threads : searchthreads();
  const bool counting = request.mode == largestmode::count;
  searchcontrol *control = request.control;
  split league;
  if (!splitleague(g, request, threads, league)) return largestresult{};
  int found = league.found, upper = league.upper;
  show(control, found, upper);
  largestresult out;
  out.start = found;
  out.count = 1;
  std::vector<std::vector<teamset>> lists{{league.picks}, {league.isolated}};
  for (component &p : league.components) {
    if (!p.solved) {
      found -= static_cast<int>(p.start.size());
      upper -= p.upper;
      // Once the stop came, each part left ends at its first node with
      // its start.
      exactparams params;
      params.label = p.label;
      params.start = p.start;
      params.limit = request.limit;
      params.mode = request.mode;
      params.guess = p.guess;
      params.threads = threads;
      params.alonenodes = request.alonenodes;
      params.upper = p.upper;
      params.control = control;
      params.offset = found;
      p.result = searchpart(p, params, threads, control);
      found += p.result.size;
      upper += p.result.upper;
      show(control, found, upper);
    }
    out.proven = out.proven && p.result.proven;
    out.count *= p.result.count;
    out.nodes += p.result.nodes;
    out.closedsteps += p.result.closedsteps;
    lists.push_back(std::move(p.result.sets));
  }
  out.size = found;
  out.upper = upper;
  // Unproven, the ratio bound may be the tighter one (regular leagues).
  if (!out.proven) out.upper = std::min(upper, ratiobound(g));
  // Unproven, at least the largest set found is shown; proven without
  // counting, one largest set.
  if (!counting) out.count = 0;
  std::size_t shown = counting ? request.limit : 1;
  if (!out.proven) shown = std::max<std::size_t>(request.limit, 1);
  out.sets = firstunions(lists, shown);
  return out;
}

} // namespace search
