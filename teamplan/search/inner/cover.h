// The scratch of the bound at one node: the groups of mutually meeting
// teams that cover the candidates, and the propagation over them; and the
// scratch of a tight cover.
#ifndef TEAMPLAN_SEARCH_INNER_COVER_H
#define TEAMPLAN_SEARCH_INNER_COVER_H

#include <vector>

#include "bits.h"

namespace search {

// How the bound sees a group of mutually meeting teams in one absorb round.
enum class groupstate : char {
  open,   // may still give a team
  forced, // left with one team, which it must give
};

// Used between recursions only: one per search, rebuilt at every node.
struct cover {
  int count = 0;   // groups in use
  int escapes = 0; // escape teams in use: team n + i is escape team i
  std::vector<std::vector<int>> groups;       // each group's teams (escape too)
  std::vector<std::vector<int>> escapegroups; // each escape team's groups
  std::vector<int> groupof;                   // each (real) team's group
  std::vector<bitword> uncovered;             // candidates in no group yet
  std::vector<bitword> fits;                  // teams meeting all of a group
  std::vector<bitword> ingroups;              // candidates in some group
  std::vector<groupstate> state;              // per group, this absorb round
  std::vector<int> opencount;                 // per group: teams not ruled out
  std::vector<int> units;                     // groups left with one team
  std::vector<int> taken;           // teams assumed in this round, in order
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
  std::vector<int> undoteams, undofrom, undogroups; // undofrom: the group
  std::vector<int> closeset;
  std::vector<unsigned> closemark, visitmark;
  unsigned closeround = 0, visitround = 0;
};

// The scratch of a tight cover (see tight.h): as many groups as teams still
// needed cover the candidates.
struct tightcover {
  int groups = 0;                  // groups of the cover
  std::vector<bitword> bits;       // each group's teams, w words a group
  std::vector<bitword> left, fits; // candidates left; teams fitting a group
  std::vector<bitword> lost;       // candidates a taken team rules out
  std::vector<int> groupof;        // each team's group
  std::vector<unsigned> given;     // per group: stamp of the probe it gave in
  unsigned stamp = 0;              // the probe
  std::vector<int> size;           // probing: each group's teams
  std::vector<int> count;          // in one probe: each group's teams left
  std::vector<int> units;          // groups left with one team
  std::vector<int> order;          // counting: groups, those to give first
  std::vector<bitword> levels;     // counting: candidates at each level
};

} // namespace search

#endif
