// teamplan check: every place where teampick reads a league differently
// from how its files look, and a verdict.
#ifndef TEAMPLAN_CHECK_H
#define TEAMPLAN_CHECK_H

#include <ostream>
#include <string>
#include <vector>

#include "league.h"
#include "teamdata/exitstatus.h"

// The problems that only show across the whole league: negative and
// one-sided entries, teams that play every other team or none, duplicate
// names; in file order, numbers.dat first.
std::vector<finding> crosscheck(const league &lg);

// The line check writes on a league of other than teampick's 30 teams
// ("" for 30): of n teams as --teams said (teams, 0 when not given) or as
// teams.dat's `names` names made it, in the folder shown as `shown`.
std::string sizeproblem(const std::string &shown, int teams, int names, int n);

// Writes each problem of the league read (found: the reading's findings;
// crosscheck's are added), the size line when not empty, the line on an
// import stopped while it replaced the pair when not empty (a problem
// when the pair may be mixed), and the verdict to out. Returns exitfine,
// or exitproblems when problems were found.
exitstatus reportcheck(const league &lg, std::vector<finding> found,
                       const std::string &size, const std::string &stopped,
                       bool mixed, std::ostream &out);

#endif
