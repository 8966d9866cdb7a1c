// Near misses by edit distance, start and containment.
#include "nearmiss.h"

#include <algorithm>
#include <utility>

std::string nameform(const std::string &name) {
  std::string k = name;
  // Testing the ASCII ranges directly leaves the bytes of UTF-8 characters unchanged in any
  // locale.
  for (char &c : k)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
    else if (c == ' ')
      c = '_';
  return k;
}

// Names are short, so the plain table is cheap: three rows of it, the one
// two back for a swap of neighbours ("bset" for "best"), which a person's
// fingers make as often as a wrong key.
std::size_t editdistance(const std::string &a, const std::string &b,
                         std::size_t most) {
  std::size_t gap =
      a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
  if (gap > most) return most + 1;
  std::vector<std::size_t> before(b.size() + 1), last(b.size() + 1),
      row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); j++) last[j] = j;
  for (std::size_t i = 1; i <= a.size(); i++) {
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); j++) {
      std::size_t change = last[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, change});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        row[j] = std::min(row[j], before[j - 2] + 1);
    }
    std::swap(before, last);
    std::swap(last, row);
  }
  return std::min(last[b.size()], most + 1);
}

std::vector<std::size_t>
nearmisses(const std::string &want,
           const std::vector<std::string> &candidates) {
  // A want of 3 bytes allows 1 edit, one of 11 allows 2.
  std::size_t most = std::max<std::size_t>(1, want.size() / 4);
  std::vector<std::pair<std::size_t, std::size_t>> near; // distance, index
  for (std::size_t k = 0; k < candidates.size(); k++) {
    const std::string &name = candidates[k];
    if (name.empty()) continue;
    std::size_t d = editdistance(want, name, most);
    // Ottars matches Otters_Club here: its first six bytes are one edit away, though the whole
    // name is too long.
    if (want.size() >= 3 && name.size() > want.size())
      d = std::min(d, editdistance(want, name.substr(0, want.size()), most));
    bool inside = want.size() >= 3 && (name.find(want) != std::string::npos ||
                                       want.find(name) != std::string::npos);
    // Containment ranks as distance 0, level with an exact match, however much the lengths differ.
    if (d <= most || inside) near.push_back({inside ? 0 : d, k});
  }
  std::stable_sort(near.begin(), near.end());
  std::vector<std::size_t> order;
  for (const auto &n : near) order.push_back(n.second);
  return order;
}
