// The entry points of the largest-set search: take the picked teams out,
// split what is left into parts no game joins, and solve each part by its
// shape or by local and exact search. Sizes add up, counts multiply, and
// the first sets are the first unions of one set per part.
#include <algorithm>

#include "closedform.h"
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

// One part of the league, its teams `label` (league teams, ascending).
bestsets solvepart(const graph &part, const std::vector<int> &label,
                   std::size_t limit, bool counting, int threads,
                   unsigned long long budget) {
  bestsets out;
  if (closedform(part, counting ? limit : 1, out)) {
    out.start = out.size;
    for (auto &set : out.sets)
      for (int &t : set) t = label[static_cast<size_t>(t)];
    return out;
  }
  int agree = 0;
  std::vector<int> start = localstart(part, threads, agree);
  // Several walks stopping at the same size hint that it is the largest.
  bool likely = agree >= 2;
  return exactbest(part, label, {}, start, limit, counting, likely, threads,
                   budget);
}

} // namespace

bestsets findwith(const graph &g, const std::vector<int> &with,
                  std::size_t limit, bool counting, int threads,
                  unsigned long long budget) {
  std::vector<int> picks = with;
  std::sort(picks.begin(), picks.end());
  picks.erase(std::unique(picks.begin(), picks.end()), picks.end());
  std::vector<int> teams;
  if (!inplay(g, picks, teams)) return bestsets{};
  if (threads <= 0) threads = searchthreads();
  graph left = subgraph(g, teams);
  bestsets out;
  out.size = static_cast<int>(picks.size());
  out.start = out.size;
  out.count = 1;
  // The picks are one more part, of one set.
  std::vector<std::vector<teamset>> lists{{picks}};
  std::vector<int> alone; // parts of one team: in every largest set
  for (const std::vector<int> &members : connectedparts(left)) {
    if (members.size() == 1) {
      alone.push_back(teams[static_cast<size_t>(members[0])]);
      continue;
    }
    std::vector<int> label;
    for (int v : members) label.push_back(teams[static_cast<size_t>(v)]);
    bestsets part = solvepart(subgraph(left, members), label, limit, counting,
                              threads, budget);
    out.size += part.size;
    out.start += part.start;
    out.count *= part.count;
    out.nodes += part.nodes;
    lists.push_back(std::move(part.sets));
  }
  out.size += static_cast<int>(alone.size());
  out.start += static_cast<int>(alone.size());
  lists.push_back({alone});
  if (counting) {
    out.sets = firstunions(lists, limit);
  } else {
    out.count = 0;
    out.sets = firstunions(lists, 1);
  }
  return out;
}

// Nodes a search runs alone before it is shared among workers: starting
// threads costs more than small searches take.
static const unsigned long long alone = 2000;

bestsets findbest(const graph &g, const std::vector<int> &with,
                  std::size_t limit) {
  return findwith(g, with, limit, true, 0, alone);
}

bestsets findsize(const graph &g, const std::vector<int> &with) {
  return findwith(g, with, 0, false, 0, alone);
}
