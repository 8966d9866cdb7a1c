// Finding the two team columns of a list of games.
#ifndef TEAMPLAN_COLUMNS_H
#define TEAMPLAN_COLUMNS_H

#include <string>
#include <vector>

#include "csv.h"

// Where a search for a column ended.
struct columnfind {
  int index = -1;  // 0-based column found, or -1
  int second = -1; // another column that matches as well, or -1
};

// The header column that names the home team (away false) or the away
// team (away true) by one of the usual words: home, home team, host,
// team 1 ... or away, visitor, visiting, guest, road, team 2 ... (any case;
// spaces and punctuation ignored).
columnfind teamcolumn(const std::vector<csvfield> &header, bool away);

// The header column whose name is s, ignoring case and surrounding spaces.
columnfind namedcolumn(const std::vector<csvfield> &header,
                       const std::string &s);

// A column given on the command line as a 1-based number: its 0-based
// index; -1 when s is not a number (so a name); -2 when it is 0 or
// larger than any file could have.
int columnnumber(const std::string &s);

// The header's fields for a message: 'Date', 'Home', 'Away' (at most 8).
std::string listcolumns(const std::vector<csvfield> &header);

// Finds the team columns (0-based) of a list of games from its header
// row: by homecol and awaycol, each a header name or a 1-based number
// (empty: by the usual words). Returns "", or why they cannot be found
// (for a usage error) with file named in it.
std::string findcolumns(const std::vector<csvfield> &header,
                        const std::string &file, const std::string &homecol,
                        const std::string &awaycol, int &home, int &away);

#endif
