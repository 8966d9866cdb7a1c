// teamplan import: a season's data files from a list of games.
#ifndef TEAMPLAN_IMPORT_H
#define TEAMPLAN_IMPORT_H

#include <ostream>
#include <streambuf>
#include <string>

#include "importplan.h"
#include "season/disk.h"
#include "teamdata/exitstatus.h"

// Imports o.games ("-": standard input) into o.dir, every file but
// standard input opened through files; the summary goes to out, every
// other message to err. Returns the exit status: exitfine files written,
// exitproblems an error in the data or the files (nothing written),
// exitusage a usage error or a file that cannot be read. A usage error
// goes to `usage` for the caller to report with its hint.
exitstatus importfile(const importoptions &o, std::ostream &out,
                      std::ostream &err, std::string &usage,
                      disk &files = realdisk());

// Imports the games read from `games` (called `file` in messages; the
// o.games name is not opened) into o.dir as importfile does: the summary
// goes to out, every other message to err, a usage error to `usage`. The
// data files are replaced through files. On any status but 0 the folder is
// left as it was, unless the message says what is where.
exitstatus importgames(std::streambuf *games, const std::string &file,
                       const importoptions &o, std::ostream &out,
                       std::ostream &err, std::string &usage,
                       disk &files = realdisk());

#endif
