// For the tests: a league made in code, written to a fresh folder as
// teampick reads it.
#ifndef SUPPORT_LEAGUEFOLDER_H
#define SUPPORT_LEAGUEFOLDER_H

#include <string>
#include <vector>

// A new folder (as freshfolder makes it, the caller removes it) holding
// numbers.dat with one line of entries[a] a row, the numbers apart by one
// space, and teams.dat naming team t "Tt". Throws when it cannot be written.
std::string leaguefolder(const std::vector<std::vector<int>> &entries);

#endif
