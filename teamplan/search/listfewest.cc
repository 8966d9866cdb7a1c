// The sets after a given one by the fewest search itself, run on pieces of
// the league as listlargest does: those after S sharing its first d teams
// and going on past S's team d are the sets of the league cut to those d
// teams and the teams after S's team d, holding the d. Pieces from the
// longest shared start down follow each other in lexicographic order.
#include "listfewest.h"

#include <algorithm>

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
  label.assign(last.begin(), last.begin() + static_cast<long>(d));
  forced.clear();
  for (std::size_t i = 0; i < d; i++) forced.push_back(static_cast<int>(i));
  for (int v = last[d] + 1; v < t.n; v++) label.push_back(v);
  if (label.size() < last.size()) return false;
  for (int w : with) {
    auto at = std::lower_bound(label.begin(), label.end(), w);
    if (at == label.end() || *at != w) return false;
    int i = static_cast<int>(at - label.begin());
    if (i >= static_cast<int>(d)) forced.push_back(i);
  }
  std::sort(forced.begin(), forced.end());
  return true;
}

} // namespace

listresult
listfewest(const gamestable &t, const fewestlistrequest &request,
           const std::function<void(const std::vector<int> &)> &each) {
  listresult result;
  std::vector<int> last = request.after;
  std::size_t k = static_cast<std::size_t>(std::max(request.k, 0));
  if (k == 0 || last.size() != k) return result;
  std::vector<int> label, forced, set(k);
  searchcontrol *stop = request.control ? &request.control->stop : nullptr;
  while (result.listed < request.limit) {
    bool more = false;
    for (std::size_t d = k; d-- > 0 && !more;) {
      if (timeisup(stop)) {
        result.stopped = true;
        return result;
      }
      if (!piece(t, last, d, request.with, label, forced)) continue;
      fewestrequest r;
      r.k = request.k;
      r.with = forced;
      r.limit = std::min(std::max<std::size_t>(request.batch, 1),
                         request.limit - result.listed);
      r.control = request.control;
      fewestresult found = findfewest(cutto(t, label), r);
      if (!found.proven || found.stopped) {
        result.stopped = true;
        return result;
      }
      if (!found.possible || found.games != request.games) continue;
      for (const std::vector<int> &s : found.sets) {
        for (std::size_t i = 0; i < k; i++)
          set[i] = label[static_cast<std::size_t>(s[i])];
        each(set);
        result.listed++;
      }
      if (!found.sets.empty()) {
        last = set;
        more = true;
      }
    }
    if (!more) break;
  }
  return result;
}

} // namespace search
