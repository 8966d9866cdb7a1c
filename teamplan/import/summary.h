// What import says once the files are written.
#ifndef TEAMPLAN_SUMMARY_H
#define TEAMPLAN_SUMMARY_H

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "games.h"
#include "importplan.h"
#include "teamdata/exitstatus.h"

// The path of a file in dir as the user would write it: name alone in
// the current folder.
std::string infolder(const std::string &dir, const char *name);

// The command line of the import o asked for, with --force (its pair is
// there once it ran), for the summary's commands to paste.
std::string importagain(const importoptions &o);

// Writes to out the counts read from file, the rows and teams left out,
// the folder made in o.dir (when made is set), the names cut, the files
// written and what to do next for a season of the teams in order; returns the
// exit status (1 with a message on err when out cannot be written).
exitstatus writesummary(const gamelist &s, const std::vector<int> &order,
                        const std::string &file, const importoptions &o,
                        bool made, const std::string &pnum,
                        const std::string &pteam, std::ostream &out,
                        std::ostream &err);

#endif
