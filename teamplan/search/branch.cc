// Branch and bound over the candidates of a node: teams that meet no other
// candidate are taken outright, the bound prunes, and the teams it leaves
// are branched on, last first.
#include "branch.h"

#include "bound.h"
#include "results.h"

// True when every two candidates of p meet.
static bool allmeet(const search &s, const word *p) {
  bool all = true;
  eachbit(p, s.w, [&](int v) {
    const word *rv = s.row(v);
    for (int i = 0; i < s.w && all; i++) {
      word others = p[i];
      if (i == (v >> 6)) others &= ~(word{1} << (v & 63));
      if (others & ~rv[i]) all = false;
    }
  });
  return all;
}

void expand(search &s, int depth, const word *pin) {
  if (s.stop) return;
  if (++s.nodes > s.budget) {
    s.stop = true;
    return;
  }
  const int w = s.w;
  if (s.tasks && depth == s.splitdepth) {
    s.tasks->push_back(task{s.chosen, std::vector<word>(pin, pin + w), depth});
    return;
  }
  catchup(s);
  std::vector<word> &m = s.candidates[slot(depth)];
  if (m.size() < 2 * slot(w)) m.resize(2 * slot(w));
  word *p = m.data();
  word *child = p + w;
  std::copy(pin, pin + w, p);
  std::vector<int> &b = s.branch[slot(depth)];
  const size_t base = s.chosen.size();
  for (;;) {
    // A candidate that meets no other candidate is in every largest set.
    eachbit(p, w, [&](int v) {
      if (disjoint(s.row(v), p, w)) s.chosen.push_back(v);
    });
    for (size_t i = base; i < s.chosen.size(); i++) dropbit(p, s.chosen[i]);
    int have = static_cast<int>(s.chosen.size());
    int np = members(p, w);
    if (np == 0) {
      atleaf(s);
      break;
    }
    if (have >= s.target) grow(s, have);
    int r = s.target - have;
    if (np < r) break;
    if (s.counting && r == 1 && allmeet(s, p)) {
      s.count += static_cast<unsigned long long>(np);
      if (s.limit)
        eachbit(p, w, [&](int v) {
          s.chosen.push_back(v);
          keepfirst(s);
          s.chosen.pop_back();
        });
      break;
    }
    bound(s, p, r, b);
    const int target = s.target;
    bool again = false;
    for (size_t i = b.size(); i-- > 0;) {
      int v = b[i];
      const word *rv = s.row(v);
      for (int j = 0; j < w; j++) child[j] = p[j] & ~rv[j];
      dropbit(child, v);
      s.chosen.push_back(v);
      expand(s, depth + 1, child);
      s.chosen.pop_back();
      dropbit(p, v);
      if (s.stop) break;
      if (s.target != target) {
        again = true; // the bound of this node is out of date
        break;
      }
    }
    if (!again) break;
  }
  s.chosen.resize(base);
}
