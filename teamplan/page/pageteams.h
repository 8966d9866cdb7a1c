// The page's list of teams, with each team's state for the first picks
// and the findings at each team.
#ifndef TEAMPLAN_PAGE_PAGETEAMS_H
#define TEAMPLAN_PAGE_PAGETEAMS_H

#include <ostream>
#include <string>
#include <vector>

#include "pageinput.h"

// What a team is for a set of picks (0-based, as given).
struct teamstate {
  bool picked = false;
  std::vector<std::string> reasons; // "Dunfell_Foxes twice" per pick it meets
  long long games = 0; // the games it plays with the picks (not itself)
};
teamstate stateof(const league &lg, int t, const std::vector<int> &picks);

// Whether a stopped search's bound proves anything: best's is below the
// teams that can be in a set with the picks (the picks too), fewest's
// above the games among the picks; one past them is "no bound proven yet".
bool boundsays(const league &lg, const pageresult &r);

// The team's state in words, as the script writes it too: "✓ picked",
// "✗ +3 games: plays Dunfell_Foxes twice, Ashvale_Otters once" (what
// picking it costs), "○ meets none of the picks" or "can be picked" when
// there are no picks; unescaped.
std::string statewords(const teamstate &s, bool anypicks);

// The team each finding is at (0-based), or -1 for one about the files as
// a whole: a value's finding at the value's row, a name's at its team.
std::vector<int> findingteams(const league &lg,
                              const std::vector<finding> &findings);

// Writes the table of teams: a checkbox to pick each (shown by the
// script), its number, name, the games it adds to the picks, its state
// and findings.
void writeteams(const pageinput &in, const std::vector<int> &at,
                std::ostream &out);

#endif
