// The sum of the r smallest of many keys, as the fewest-games bounds take
// them at every node: with few picks the r smallest are kept in order as
// the keys come (most keys pass with one comparison); with many, all are
// kept and the r-th found by nth_element.
#ifndef TEAMPLAN_SEARCH_INNER_SMALLESTKEYS_H
#define TEAMPLAN_SEARCH_INNER_SMALLESTKEYS_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace search {

// The r smallest keys offered, in a scratch vector.
class smallestkeys {
public:
  smallestkeys(std::vector<uint64_t> &scratch, std::size_t r)
      : keys(scratch), want(r), few(r <= 32) {
    keys.clear();
  }

  // True when a key of at least `key` cannot be among the r smallest.
  bool full(uint64_t key) const {
    return few && keys.size() == want && key >= keys.back();
  }

  void offer(uint64_t key) {
    if (!few) {
      keys.push_back(key);
      return;
    }
    if (keys.size() == want) {
      if (key >= keys.back()) return;
      keys.pop_back();
    }
    keys.insert(std::upper_bound(keys.begin(), keys.end(), key), key);
  }

  // The sum of the r smallest offered (of all, when fewer were).
  uint64_t sum() {
    if (!few && keys.size() > want)
      std::nth_element(keys.begin(), keys.begin() + static_cast<long>(want - 1),
                       keys.end());
    uint64_t total = 0;
    for (std::size_t i = 0; i < want && i < keys.size(); i++) total += keys[i];
    return total;
  }

private:
  std::vector<uint64_t> &keys;
  std::size_t want;
  bool few;
};

} // namespace search

#endif
