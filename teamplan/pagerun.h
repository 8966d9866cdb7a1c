// teamplan page: the searches run for the page, and the page written to
// its file or standard output.
#ifndef TEAMPLAN_PAGERUN_H
#define TEAMPLAN_PAGERUN_H

#include <ostream>
#include <string>
#include <vector>

#include "league/finding.h"
#include "league/league.h"
#include "season/output.h"
#include "teamdata/exitstatus.h"

// What the page is made of and where it goes.
struct pagerequest {
  std::string folder;            // the season's folder as named
  std::string title;             // the season's name for the page
  std::vector<finding> findings; // check's findings
  std::vector<int> with;         // the first picks, 0-based
  double seconds = 5;            // the time all the searches may take:
                                 // --time's default, which the command
                                 // table takes from here
  std::string output;            // the file to write, "" for standard output
  readfiles read;                // the files read, which output must not be
};

// The name of the season in folder dir: the folder's own name.
std::string seasonname(const std::string &dir);

// Runs best (and, with picks, best with them; where every two teams meet,
// fewest for 4 and 5 teams) within the request's time, shared among
// them, and writes the page. Returns 0, or 2 after a message on err when
// the page cannot be written.
exitstatus runpage(const league &lg, const pagerequest &request,
                   std::ostream &out, std::ostream &err);

#endif
