// The journal of a pair being replaced: written before the first rename
// of numbers.dat and teams.dat and removed after the second, so that a run
// after an import stopped between them (killed, or the power gone) knows
// the pair may be mixed, where the old numbers.dat is kept, and how to
// finish or undo the replace.
#ifndef TEAMPLAN_JOURNAL_H
#define TEAMPLAN_JOURNAL_H

#include <ostream>
#include <string>

#include "disk.h"

// The journal's file in the season's folder.
extern const char journalname[];

// One replace under way: the names (in the folder) of its files.
struct journal {
  std::string backup;  // the old numbers.dat kept aside, "" when none was
  std::string numbers; // the new numbers.dat's temporary file
  std::string teams;   // the new teams.dat's temporary file
};

// Writes j as dir's journal through d (a temporary file renamed into
// place, the folder flushed); false with err set (the system's reason) and
// left saying what file of it stays, if one does.
bool writejournal(disk &d, const std::string &dir, const journal &j,
                  std::string &err, std::string &left);

// Reads dir's journal into j: 1 when there is one, 0 when there is none,
// -1 with errno set when it cannot be read or is not a journal (EINVAL).
int readjournal(disk &d, const std::string &dir, journal &j);

// Removes dir's journal; false with err set when it cannot.
bool dropjournal(disk &d, const std::string &dir, std::string &err);

// What a reader says of dir (shown as `shown`) with journal j: the pair
// is mixed (mixed set) when the new numbers.dat is in place and the new
// teams.dat's temporary is still there, the stopped import never having
// put it in place; else the pair is whole, with the old numbers.dat's
// copy left over.
std::string journalnote(disk &d, const std::string &dir,
                        const std::string &shown, const journal &j,
                        bool &mixed);

// For an import, under the folder's lock: finishes a replace its journal
// says was stopped after both renames (the old copy removed), or undoes
// one stopped before the second (the old numbers.dat put back), and
// removes the journal, saying on err what it did. False when it cannot;
// err then says what is where.
bool recoverpair(disk &d, const std::string &dir, const std::string &shown,
                 std::ostream &err);

#endif
