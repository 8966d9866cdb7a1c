// The walk of the fewest-games search over one problem: its state and its
// branch and bound, shared by the counting and the listing passes.
#ifndef TEAMPLAN_SEARCH_INNER_FEWESTWALK_H
#define TEAMPLAN_SEARCH_INNER_FEWESTWALK_H

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "apartcounter.h"
#include "fewestproblem.h"
#include "groupbound.h"
#include "search/bigcount.h"
#include "search/fewestcontrol.h"
#include "walkwatch.h"

namespace search {

// What a walk does with the sets it meets.
enum class walkmode {
  counting, // finds the fewest games and counts the sets that play them
  proving,  // finds the fewest games, looking only for fewer than known
  listing   // lists the first `limit` sets of exactly `best` games
};

// Lowers an atomic to at most v.
void lowerto(std::atomic<uint64_t> &a, uint64_t v);

// One run of the search over a problem.
struct fewestwalk {
  const fewestproblem &p;
  walkmode mode;
  std::size_t limit; // how many sets to list, or to keep while counting
  uint64_t best;     // fewest games known (games of a set found)
  bigcount count;    // sets found with `best` games
  std::vector<std::vector<int>> sets; // when listing: the sets found
  std::vector<uint64_t> add;  // each position's games against the chosen
  std::vector<int> chosen;    // positions chosen, in order
  std::vector<uint64_t> keys; // scratch for the bound
  // The layered group bound, taken beside the other at every node when it
  // is the stronger at the root (none: not taken), and its scratch.
  const groupbound *groups = nullptr;
  std::vector<uint64_t> groupkeys, groupown;
  std::vector<uint64_t> zero; // scratch bitset: candidates adding no game
  // The counters of the counts in bulk, one for each number of picks, kept
  // with their tables from one count to the next.
  std::vector<apartcounter> counters;
  unsigned long long nodes = 0;      // nodes visited
  unsigned long long countnodes = 0; // nodes of the counts in bulk
  bool stopped = false;              // the listing has all it needs, or cut
  fewestcontrol *control;            // none: never stopped from outside
  walkwatch stops;                   // asks control's stop
  bool cut = false;                  // stopped by the control
  int settled = 0; // first position whose branches at the root are not done
  // Workers sharing the root: the fewest games any of them found (none:
  // alone). A walk that finds fewer lowers it; one that sees it lower
  // drops what it counted for more.
  std::atomic<uint64_t> *shared = nullptr;
  // Workers for a count in bulk (more than one only at the root of a walk
  // on several: the walk's own workers count alone).
  int countthreads = 1;

  fewestwalk(const fewestproblem &problem_, walkmode mode_, std::size_t limit_,
             uint64_t best_, fewestcontrol *control_)
      : p(problem_), mode(mode_), limit(limit_), best(best_),
        add(problem_.base), zero(static_cast<std::size_t>(problem_.words), 0),
        control(control_), stops(control_ ? &control_->stop : nullptr) {}

  // The chosen positions and v, as ascending team numbers.
  std::vector<int> setof(int v) const;

  // The games of position u against position v.
  uint32_t games(int u, int v) const {
    return p.games[static_cast<std::size_t>(u) * static_cast<std::size_t>(p.n) +
                   static_cast<std::size_t>(v)];
  }

  // True when a set of `games` (or a bound of twice that many, `twice`)
  // is of no use to the walk: more than best, or, when proving, not less.
  bool useless(uint64_t games) const {
    return mode == walkmode::proving ? games >= best : games > best;
  }
  bool uselesstwice(uint64_t twice) const {
    return useless(twice / 2 + twice % 2);
  }

  // A whole set of `total` games: the chosen positions and v.
  void found(int v, uint64_t total);

  // Counts the node for the progress line and stops the search once the
  // stop came (asked every 1024 nodes).
  void watch();

  // The fewest games a set may play that no branch of the search has yet
  // shown it does not beat: best, or the bound over positions from
  // `settled` on, where the branches not yet done lie, if that is lower.
  uint64_t lower();

  // Twice the least games that r more teams from positions q.. can bring
  // to the `cost` games chosen so far.
  uint64_t twicebound(int q, int r, uint64_t cost);

  // The number of ways to pick r teams from positions q.. that add no game
  // at all, counted in bulk; false when that count gives up. Stopped by
  // the control, it sets cut (and returns true: nothing more to walk).
  bool zeroways(int q, int r, bigcount &ways);

  // Picks r more teams from positions q.. to the chosen ones, of `cost`
  // games so far.
  void extend(int q, int r, uint64_t cost);

  // The node of extend before its branches: false when nothing is left to
  // walk below it (bounded out, the last pick made, or counted in bulk).
  bool enter(int q, int r, uint64_t cost);

  // The branch of a node picking r more that takes position i next.
  void branch(int i, int r, uint64_t cost);

  // Takes `known` as the fewest games, dropping the count and sets kept
  // for more.
  void adopt(uint64_t known);
};

} // namespace search

#endif
