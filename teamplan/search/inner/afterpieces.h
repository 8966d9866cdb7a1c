// What listing the sets after a given one shares between the largest-set
// and the fewest-games searches: the sets after S that share its first d
// teams and then go on past S's team d are those of the league cut to
// those d teams and (some of) the teams after S's team d, holding the d.
// Pieces from the longest shared start down follow each other in
// lexicographic order; each search of one gives at most a batch, and the
// listing goes on after the last set it gave.
#ifndef TEAMPLAN_SEARCH_INNER_AFTERPIECES_H
#define TEAMPLAN_SEARCH_INNER_AFTERPIECES_H

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include "search/control.h"
#include "search/listresult.h"

namespace search {

// Starts a piece's teams with the first d teams of last, which its sets
// hold (forced gets their places, 0 to d-1).
inline void startpiece(const std::vector<int> &last, std::size_t d,
                       std::vector<int> &label, std::vector<int> &forced) {
  label.assign(last.begin(), last.begin() + static_cast<long>(d));
  forced.clear();
  for (std::size_t i = 0; i < d; i++) forced.push_back(static_cast<int>(i));
}

// Adds to forced the places in label (ascending) of the teams of with past
// the first d; false when one of them is not in label, so the piece has no
// set that holds it.
inline bool placewith(const std::vector<int> &label, std::size_t d,
                      const std::vector<int> &with, std::vector<int> &forced) {
  for (int w : with) {
    auto at = std::lower_bound(label.begin(), label.end(), w);
    if (at == label.end() || *at != w) return false;
    int i = static_cast<int>(at - label.begin());
    if (i >= static_cast<int>(d)) forced.push_back(i);
  }
  std::sort(forced.begin(), forced.end());
  return true;
}

// Lists up to `limit` sets after `last` through `each`. piece(last, d,
// label, forced) makes the piece of shared start d (false: it has none);
// run(label, forced, most, sets) searches it, putting at most `most` of
// its sets of the listing's kind in `sets` (in its own numbering) and
// returning false when its control stopped it.
template <class Piece, class Run>
listresult
listpieces(std::vector<int> last, std::size_t limit, std::size_t batch,
           const searchcontrol *stop, Piece piece, Run run,
           const std::function<void(const std::vector<int> &)> &each) {
  listresult result;
  std::size_t k = last.size();
  std::vector<int> label, forced, set(k);
  std::vector<std::vector<int>> sets;
  givewatch watch(stop);
  while (result.listed < limit) {
    bool more = false;
    for (std::size_t d = k; d-- > 0 && !more;) {
      if (watch.over(givewatch::piece)) {
        result.stopped = true;
        return result;
      }
      if (!piece(last, d, label, forced)) continue;
      sets.clear();
      std::size_t most =
          std::min(std::max<std::size_t>(batch, 1), limit - result.listed);
      if (!run(label, forced, most, sets)) {
        result.stopped = true;
        return result;
      }
      for (const std::vector<int> &s : sets) {
        for (std::size_t i = 0; i < k; i++)
          set[i] = label[static_cast<std::size_t>(s[i])];
        each(set);
        result.listed++;
      }
      if (!sets.empty()) {
        last = set;
        more = true;
      }
    }
    if (!more) break;
  }
  return result;
}

} // namespace search

#endif
