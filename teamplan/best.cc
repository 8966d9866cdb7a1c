// Finding and writing the largest sets of teams that never meet.
#include "best.h"

#include <algorithm>
#include <string>

#include "mis.h"
#include "wording.h"

// "3 7 12": team numbers, 1-based.
static std::string numbers(const std::vector<int> &teams) {
  std::string s;
  for (int t : teams) s += (s.empty() ? "" : " ") + std::to_string(t + 1);
  return s;
}

int runbest(const league &lg, const std::vector<int> &with, std::size_t limit,
            bool countonly, std::ostream &out) {
  std::vector<int> picks = with;
  std::sort(picks.begin(), picks.end());
  bool clash = false;
  for (std::size_t i = 0; i < picks.size(); i++)
    for (std::size_t j = i + 1; j < picks.size(); j++) {
      int a = picks[i], b = picks[j];
      if (!plays(lg, a, b)) continue;
      clash = true;
      if (!countonly)
        out << teamname(a, lg.name[static_cast<std::size_t>(a)]) << " and "
            << teamname(b, lg.name[static_cast<std::size_t>(b)]) << " meet\n";
    }
  if (clash) {
    if (countonly)
      out << "0 0\n";
    else
      out << "no set of teams that never meet holds teams " << numbers(picks)
          << '\n';
    return 1;
  }
  graph g = makegraph(lg.n);
  for (int a = 0; a < lg.n; a++)
    for (int b = a + 1; b < lg.n; b++)
      if (plays(lg, a, b)) addedge(g, a, b);
  bestsets found = findbest(g, picks, countonly ? 0 : limit);
  if (countonly) {
    out << found.size << ' ' << found.count << '\n';
    return 0;
  }
  out << "largest size";
  if (!picks.empty()) out << " with teams " << numbers(picks);
  out << ": " << found.size << '\n';
  std::size_t width = std::to_string(lg.n).size();
  for (const std::vector<int> &set : found.sets) {
    std::string line = " ";
    for (int t : set) {
      std::string number = std::to_string(t + 1);
      line += std::string(width + 1 - number.size(), ' ') + number;
    }
    line += ' ';
    for (int t : set) {
      const std::string &name = lg.name[static_cast<std::size_t>(t)];
      line += ' ' + (name.empty() ? std::string("-") : name);
    }
    out << line << '\n';
  }
  out << "showing " << found.sets.size() << " of "
      << plural(static_cast<long long>(found.count), "set") << '\n';
  return 0;
}
