// The sets after a given one by the fewest search itself, run on pieces of
// the league as listlargest does: those after S sharing its first d teams
// and going on past S's team d are the sets of the league cut to those d
// teams and the teams after S's team d, holding the d. Pieces from the
// longest shared start down follow each other in lexicographic order.
#include "listfewest.h"

#include <algorithm>

#include "search/inner/afterpieces.h"

namespace search {

namespace {

// t cut to the teams of label (ascending), numbered by their place in it.
gamestable cutto(const gamestable &t, const std::vector<int> &label) {
  gamestable sub = makegamestable(static_cast<int>(label.size()));
  for (std::size_t i = 0; i < label.size(); i++)
    for (std::size_t j = i + 1; j < label.size(); j++)
      setgames(sub, static_cast<int>(i), static_cast<int>(j),
               gamesof(t, label[i], label[j]));
  return sub;
}

// The piece after `last` that shares its first d teams: its teams and the
// places of those its sets hold; false when it has no set of k teams (too
// few teams, or a team every set holds falls in the gap).
bool piece(const gamestable &t, const std::vector<int> &last, std::size_t d,
           const std::vector<int> &with, std::vector<int> &label,
           std::vector<int> &forced) {
  startpiece(last, d, label, forced);
  for (int v = last[d] + 1; v < t.n; v++) label.push_back(v);
  if (label.size() < last.size()) return false;
  return placewith(label, d, with, forced);
}

} // namespace

listresult
listfewest(const gamestable &t, const fewestlistrequest &request,
           const std::function<void(const std::vector<int> &)> &each) {
  std::size_t k = static_cast<std::size_t>(std::max(request.k, 0));
  if (k == 0 || request.after.size() != k) return listresult();
  auto makepiece = [&](const std::vector<int> &last, std::size_t d,
                       std::vector<int> &label, std::vector<int> &forced) {
    return piece(t, last, d, request.with, label, forced);
  };
  auto run = [&](const std::vector<int> &label, const std::vector<int> &forced,
                 std::size_t most, std::vector<std::vector<int>> &sets) {
    fewestrequest r;
    r.k = request.k;
    r.with = forced;
    r.limit = most;
    r.control = request.control;
    fewestresult found = findfewest(cutto(t, label), r);
    if (!found.proven || found.stopped) return false;
    if (found.possible && found.games == request.games)
      sets = std::move(found.sets);
    return true;
  };
  return listpieces(request.after, request.limit, request.batch,
                    request.control ? &request.control->stop : nullptr,
                    makepiece, run, each);
}

} // namespace search
