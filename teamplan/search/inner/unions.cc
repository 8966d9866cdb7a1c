// The first unions in order, without forming all of them. Replacing one
// list's set by a later set of the same list makes the union later (the
// lists share no team and their sets have one size), so the unions form a
// tree from the union of every list's first set: a union's children
// advance one list at or after the last list it advanced. Taking the
// smallest union of the frontier each time gives them in order; the
// frontier keeps only as many unions as can still be taken.
#include "unions.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace search {

namespace {

// A union of the frontier: which set of each varying list, and the last
// list advanced.
struct choice {
  std::vector<std::size_t> index;
  std::size_t last = 0;
};

// The union of fixed with the chosen set of each varying list.
teamset unite(const teamset &fixed,
              const std::vector<const std::vector<teamset> *> &varying,
              const std::vector<std::size_t> &index) {
  teamset out = fixed;
  for (std::size_t i = 0; i < varying.size(); i++) {
    const teamset &add = (*varying[i])[index[i]];
    out.insert(out.end(), add.begin(), add.end());
  }
  std::sort(out.begin(), out.end());
  return out;
}

} // namespace

void firstunions(const std::vector<std::vector<teamset>> &lists,
                 std::size_t limit,
                 const std::function<bool(const teamset &)> &take) {
  if (limit == 0) return;
  // Lists of one set add the same teams to every union.
  teamset fixed;
  std::vector<const std::vector<teamset> *> varying;
  for (const auto &list : lists) {
    if (list.empty()) return;
    if (list.size() == 1)
      fixed.insert(fixed.end(), list[0].begin(), list[0].end());
    else
      varying.push_back(&list);
  }
  std::multimap<teamset, choice> frontier;
  choice root;
  root.index.assign(varying.size(), 0);
  frontier.emplace(unite(fixed, varying, root.index), root);
  std::size_t left = limit;
  while (!frontier.empty() && left > 0) {
    auto it = frontier.begin();
    choice c = it->second;
    if (!take(it->first)) return;
    frontier.erase(it);
    if (--left == 0) break;
    for (std::size_t i = c.last; i < varying.size(); i++) {
      if (c.index[i] + 1 >= varying[i]->size()) continue;
      choice next = c;
      next.index[i]++;
      next.last = i;
      teamset u = unite(fixed, varying, next.index);
      // Past the `left` smallest the frontier holds, a union can never be
      // taken.
      if (frontier.size() >= left && !(u < std::prev(frontier.end())->first))
        continue;
      frontier.emplace(std::move(u), next);
      if (frontier.size() > left) frontier.erase(std::prev(frontier.end()));
    }
  }
}

std::vector<teamset> firstunions(const std::vector<std::vector<teamset>> &lists,
                                 std::size_t limit) {
  std::vector<teamset> out;
  firstunions(lists, limit, [&](const teamset &u) {
    out.push_back(u);
    return true;
  });
  return out;
}

} // namespace search
