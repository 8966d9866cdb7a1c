// The state of one exact search (one per worker) and the subtrees it shares.
#ifndef TEAMPLAN_SEARCH_STATE_H
#define TEAMPLAN_SEARCH_STATE_H

#include <atomic>
#include <climits>
#include <cstddef>
#include <vector>

#include "bigcount.h"
#include "bits.h"
#include "mis.h"

// A subtree left for a worker: the set so far and its candidates.
struct task {
  std::vector<int> chosen;
  std::vector<word> candidates;
  int depth = 0;
};

// How the bound sees a group of mutually meeting teams in one absorb round.
enum class groupstate : char {
  open,   // may still give a team
  forced, // left with one team, which it must give
  closed, // closed for this node by an earlier contradiction
};

// One exact search over a league part numbered in search order.
struct search {
  int n = 0, w = 0;
  std::vector<word> adj;  // conflict rows, in search order
  std::vector<int> label; // search index -> league team
  std::vector<int> with;  // league teams in every set, ascending
  std::size_t limit = 0;
  bool counting = true;
  int target = 0;       // counting: size counted; else the size sought
  bool largest = false; // counting: the target is known to be the largest
  bigcount count;       // sets of the target size found
  unsigned long long nodes = 0;
  std::vector<int> chosen;             // search indices of the current set
  std::vector<int> best;               // not counting: a largest set found
  std::vector<std::vector<int>> first; // the first sets so far, a max-heap
  std::vector<int> scratch;            // a set being kept, as league teams
  std::vector<word> teambits;          // the same as a bitset
  std::vector<int> indexof;            // league team -> search index
  // Scratch of the closed form at a node: candidates not yet in a clique,
  // the clique being built, the cliques' teams.
  std::vector<word> rest, clique;
  std::vector<std::vector<int>> cliques;
  // Per depth: candidates and a child's candidates; teams to branch on.
  std::vector<std::vector<word>> candidates;
  std::vector<std::vector<int>> branch;

  // Scratch of the bound, used between recursions only.
  std::vector<std::vector<int>> groups; // each group's teams
  std::vector<int> groupof;             // each team's group
  std::vector<word> uncovered;          // candidates in no group yet
  std::vector<word> fits;               // teams meeting all of a group
  std::vector<word> ingroups;           // candidates in some group
  std::vector<char> live;               // group not closed at this node
  std::vector<groupstate> state;        // per group, this absorb round
  std::vector<int> opencount;           // per group: teams not ruled out
  std::vector<int> units;               // groups left with one team
  std::vector<int> taken;               // teams assumed in this round, in order
  std::vector<int> takenfrom;       // the group each taken team was forced from
  std::vector<int> closing;         // groups still to close
  std::vector<int> singles;         // groups of one team
  std::vector<int> ruledoutby;      // per team: index in taken of the cause
  std::vector<unsigned> groupround; // round a group's count was started
  std::vector<unsigned> teamround;  // round a team was ruled out
  std::vector<unsigned> hitround;   // move trial a group's hits were zeroed
  std::vector<int> hits; // per group: conflicts of a team being moved
  unsigned round = 0, trial = 0;
  // Failed-literal tests: the groups opened this round, the changes a test
  // made (to undo), and the groups a contradiction depends on.
  std::vector<int> opened;
  bool trying = false;
  std::vector<int> undoteams, undogroups;
  std::vector<int> closeset;
  std::vector<unsigned> closemark, visitmark;
  unsigned closeround = 0, visitround = 0;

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

  // Team v's conflict row.
  const word *row(int v) const {
    return &adj[static_cast<size_t>(v) * static_cast<size_t>(w)];
  }
};

#endif
