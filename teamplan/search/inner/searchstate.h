// The state of one exact search (one per worker) and the subtrees it shares.
#ifndef TEAMPLAN_SEARCH_INNER_SEARCHSTATE_H
#define TEAMPLAN_SEARCH_INNER_SEARCHSTATE_H

#include <atomic>
#include <climits>
#include <cstddef>
#include <vector>

#include "bits.h"
#include "cover.h"
#include "search/bigcount.h"
#include "search/control.h"
#include "search/graph.h"
#include "subcounts.h"

namespace search {

// A subtree left for a worker: the set so far and its candidates.
struct task {
  std::vector<int> chosen;
  std::vector<bitword> candidates;
  int depth = 0;
};

// One exact search over a league part numbered in search order.
struct searchstate {
  int n = 0, w = 0;
  std::vector<bitword> adj; // conflict rows, in search order
  std::vector<int> label;   // search index -> league team
  std::vector<int> with;    // league teams in every set, ascending
  std::size_t limit = 0;
  bool counting = true;
  int target = 0;       // counting: size counted; else the size sought
  bool largest = false; // counting: the target is known to be the largest
  bigcount count;       // sets of the target size found
  unsigned long long nodes = 0;
  // Steps of the closed count (tight.h): each is a partial set it extends.
  unsigned long long closedsteps = 0;
  std::vector<int> chosen;             // search indices of the current set
  std::vector<int> best;               // not counting: a largest set found
  std::vector<std::vector<int>> first; // the first sets so far, a max-heap
  std::vector<int> scratch;            // a set being kept, as league teams
  std::vector<bitword> teambits;       // the same as a bitset
  std::vector<int> indexof;            // league team -> search index
  // Scratch of the closed form at a node: candidates not yet in a clique,
  // the clique being built, the cliques' teams.
  std::vector<bitword> rest, clique;
  std::vector<std::vector<int>> cliques;
  // Per depth: candidates and a child's candidates; teams to branch on.
  std::vector<std::vector<bitword>> candidates;
  std::vector<std::vector<int>> branch;

  cover bound;       // the bound's scratch
  tightcover tight;  // a tight cover's scratch
  subcounts counted; // counting: finished subtrees by their candidates
  // Proving a size: subtrees that ran to their end with no set of it, by
  // their candidates and teams needed (count 0).
  subcounts refuted;
  // The tight cover's rules are tried: the league's teams fall into large
  // groups that all meet (divisions), else they seldom apply.
  bool tightrules = true;
  bool tightproof = true; // the same, searching without counting

  // Sharing between workers: the largest size known to exist, in search
  // teams (null when alone).
  std::atomic<int> *known = nullptr;
  bool stop = false;                      // abandon the search
  unsigned long long budget = ULLONG_MAX; // nodes before stopping
  std::size_t stopat = 0;                 // not counting: stop at this size
  std::vector<task> *tasks = nullptr;     // gathering subtrees at splitdepth
  int splitdepth = 0;
  // Stopping from outside and showing progress (null: never stopped).
  searchcontrol *control = nullptr;
  bool halted = false; // stopped from outside, before the proof
  int offset = 0;      // teams of the league's sets outside this search

  // Work done, in nodes, so that the node budget also bounds a long closed
  // count: a step of it costs about a 250th of a node (40 ns against 10 us
  // on 130 teams in divisions).
  unsigned long long work() const { return nodes + closedsteps / 256; }

  // The one place an exact search asks its stop, at one rate: once every
  // 16 nodes' work, a node being 256 ticks and a step of the closed count
  // one (as work() weighs them). A try of the root's bound costs more than
  // the 16 nodes between looks, and looks each time; so does the first
  // node, so that a search begun after the stop came ends at once.
  static const unsigned lookticks = 16 * 256;
  unsigned ticks = lookticks; // since the last look

  // After `cost` ticks more work: whether the stop came (stop and halted
  // are then set).
  bool halt(unsigned cost) {
    ticks += cost;
    if (ticks < lookticks) return false;
    ticks = 0;
    if (!stopraised(control)) return false;
    stop = halted = true;
    return true;
  }

  // Team v's conflict row.
  const bitword *row(int v) const {
    return &adj[static_cast<size_t>(v) * static_cast<size_t>(w)];
  }
};

} // namespace search

#endif
