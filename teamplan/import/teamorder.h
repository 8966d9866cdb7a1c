// The order of the teams in the data files: a list's, or alphabetical
// (numbered teams by their numbers).
#ifndef TEAMPLAN_TEAMORDER_H
#define TEAMPLAN_TEAMORDER_H

#include <string>
#include <vector>

#include "games.h"
#include "importerrors.h"
#include "teamdata/exitstatus.h"

// Reads the team list at path into text; exitfine, or with err set
// exitproblems when it is too large for a list or exitusage when it cannot
// be read.
exitstatus readlist(const std::string &path, std::string &text,
                    std::string &err);

// Puts the teams of s in the order of the list text (one name a line,
// each as the games write it or as teams.dat does after the cut; a team
// left out with --drop may be listed), reporting a name listed twice, one that
// plays no games in file and a team of the games missing from the list.
void listorder(const std::string &text, const std::string &list,
               const std::string &file, const gamelist &s,
               std::vector<int> &order, errorlog &nerr);

// The teams of s sorted by their names as teams.dat will hold them; when
// every name is a number, or the same text around a number ("Team 2",
// "Team 10"), by that number (names of equal numbers, as 7 and 07, then
// by name).
std::vector<int> naturalorder(const gamelist &s);

#endif
