// The sets after a given one, in lexicographic order, by the largest-set
// search itself run on pieces of the league: the sets after S that share
// its first d teams and then go on past S's team d are those of the
// league cut to those d teams and the teams after S's team d, holding the
// d teams. Pieces from the longest shared start down follow each other in
// lexicographic order; each gives at most a batch of sets, and the listing
// goes on after the last set it gave.
#include "listlargest.h"

#include <algorithm>

#include "largest.h"
#include "search/inner/afterpieces.h"
#include "search/inner/bits.h"

namespace search {

namespace {

// The league g cut to the teams of label (ascending), numbered by their
// place in it, so that the order of sets is kept.
graph cutto(const graph &g, const std::vector<int> &label) {
  std::vector<int> place(toindex(g.n), -1);
  for (std::size_t i = 0; i < label.size(); i++)
    place[toindex(label[i])] = static_cast<int>(i);
  graph sub = makegraph(static_cast<int>(label.size()));
  for (std::size_t i = 0; i < label.size(); i++)
    eachbit(graphrow(g, label[i]), g.words, [&](int u) {
      int j = place[toindex(u)];
      if (j > static_cast<int>(i)) addedge(sub, static_cast<int>(i), j);
    });
  return sub;
}

// An upper bound on a set among the teams of `left`: the cliques of a
// greedy cover of them (a set holds at most one team of a clique).
int cover(const graph &g, std::vector<bitword> left) {
  int cliques = 0;
  std::vector<bitword> common(left.size());
  for (int v; (v = lowest(left.data(), g.words)) >= 0;) {
    cliques++;
    dropbit(left.data(), v);
    const bitword *row = graphrow(g, v);
    for (std::size_t i = 0; i < left.size(); i++) common[i] = left[i] & row[i];
    for (int u; (u = lowest(common.data(), g.words)) >= 0;) {
      dropbit(left.data(), u);
      const bitword *r = graphrow(g, u);
      for (std::size_t i = 0; i < common.size(); i++) common[i] &= r[i];
    }
  }
  return cliques;
}

// The piece of the sets after `last` that share its first d teams: its
// teams (the d, then those after last's team d that meet none of them)
// and the places of the teams its sets hold. False when it has no set of
// last's size: a team every set holds falls in the gap, or a clique cover
// of its free teams is too small.
bool piece(const graph &g, const std::vector<int> &last, std::size_t d,
           const std::vector<int> &with, std::vector<int> &label,
           std::vector<int> &forced) {
  startpiece(last, d, label, forced);
  std::vector<bitword> free(toindex(g.words), 0);
  for (int v = last[d] + 1; v < g.n; v++) {
    bool meets = false;
    for (std::size_t i = 0; i < d && !meets; i++)
      meets = hasbit(graphrow(g, last[i]), v);
    if (meets) continue;
    label.push_back(v);
    addbit(free.data(), v);
  }
  int need = static_cast<int>(last.size() - d);
  if (static_cast<int>(label.size() - d) < need || cover(g, free) < need)
    return false;
  return placewith(label, d, with, forced);
}

} // namespace

listresult
listlargest(const graph &g, const listrequest &request,
            const std::function<void(const std::vector<int> &)> &each) {
  std::size_t k = toindex(request.size);
  if (request.size <= 0 || request.after.size() != k) return listresult();
  auto makepiece = [&](const std::vector<int> &last, std::size_t d,
                       std::vector<int> &label, std::vector<int> &forced) {
    return piece(g, last, d, request.with, label, forced);
  };
  auto run = [&](const std::vector<int> &label, const std::vector<int> &forced,
                 std::size_t most, std::vector<std::vector<int>> &sets) {
    largestrequest r;
    r.with = forced;
    r.limit = most;
    r.control = request.control;
    largestresult found = findlargest(cutto(g, label), r);
    if (!found.proven) return false;
    if (toindex(found.size) == k) sets = std::move(found.sets);
    return true;
  };
  return listpieces(request.after, request.limit, request.batch,
                    request.control, makepiece, run, each);
}

} // namespace search
