// teamplan check: every place where teampick reads a league differently
// from how its files look, and a verdict.
#ifndef TEAMPLAN_CHECK_H
#define TEAMPLAN_CHECK_H

#include <ostream>
#include <string>
#include <vector>

#include "exitstatus.h"
#include "league.h"

// The problems that only show across the whole league: negative and
// one-sided entries, teams that play every other team or none, duplicate
// names; in file order, numbers.dat first.
std::vector<finding> crosscheck(const league &lg);

// Checks the league in dir (shown as `shown`, "" for the current folder)
// of `teams` teams (0: as many as teams.dat names); writes each problem and
// the verdict to out. Returns exitfine, exitproblems when problems were
// found, exitusage when a file fails to read (said on err, and nothing on out).
exitstatus runcheck(const std::string &dir, const std::string &shown, int teams,
                    std::ostream &out, std::ostream &err);

#endif
