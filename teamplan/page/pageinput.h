// What the page is made from: the league, its findings, the first picks and
// the answers searched when it was written; every part of the page reads it.
#ifndef TEAMPLAN_PAGE_PAGEINPUT_H
#define TEAMPLAN_PAGE_PAGEINPUT_H

#include <string>
#include <vector>

#include "league/finding.h"
#include "league/league.h"

// What a search found when the page was written, as the page shows it.
struct pageresult {
  bool done = false;      // false when the search was not run
  int k = 0;              // fewest: the set size; best: 0
  std::vector<int> picks; // the teams every set holds (0-based, sorted)
  bool proven = true;     // false when stopped before the proof
  long long value = 0;    // best: the largest size; fewest: the games
  long long bound = 0;    // when not proven: best's upper, fewest's lower
  bool counted = true;    // fewest: false when stopped before the count
  std::string count;      // how many sets, in full; "" when not known
  std::vector<std::vector<int>> sets; // the first of them, ascending
};

// Everything the page shows.
struct pageinput {
  const league *lg = nullptr;
  std::string folder;             // the season's folder as named
  std::string title;              // the season's name ("" for none)
  std::vector<finding> findings;  // check's findings for the league
  std::vector<int> with;          // the first picks (0-based, as given)
  double seconds = 0;             // the time the searches were given
  pageresult best;                // the largest sets of the whole league
  pageresult bestwith;            // the same holding `with`, when given
  std::vector<pageresult> fewest; // K = 4 and 5, alone and with `with`
};

// Whether every two teams of lg meet (then no two can be picked without
// a game between them, and the page plans by the fewest games instead).
bool everyonemeets(const league &lg);

// The largest league the page draws a grid of; a larger one is listed.
const int pagegridmost = 100;

#endif
