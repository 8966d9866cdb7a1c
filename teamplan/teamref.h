// A team as the user gives it on the command line: by number or by name.
#ifndef TEAMPLAN_TEAMREF_H
#define TEAMPLAN_TEAMREF_H

#include <string>
#include <vector>

// True when item is all decimal digits, so that it is read as a number
// (a name made only of digits is given by its number anyway).
bool isteamnumber(const std::string &item);

// Finds the team that item names among `names` (team k + 1 has names[k]):
// a number from 1 to names.size(), or a name as in teams.dat, matched
// without regard to ASCII case, with spaces around it ignored. Sets team
// to the 0-based team and returns true; else sets why to what is wrong (no
// such number, no such name or a name of several teams, with the names
// that come close) and returns false.
bool findteam(const std::string &item, const std::vector<std::string> &names,
              int &team, std::string &why);

#endif
