// Reporting what is wrong with an import: one line per error, counted,
// and the usage error kept for the command line.
#ifndef TEAMPLAN_IMPORTERRORS_H
#define TEAMPLAN_IMPORTERRORS_H

#include <ostream>
#include <string>

// Where messages go and how many errors were reported.
struct errorlog {
  std::ostream *err;
  int count = 0;
  std::string usage; // a usage error, for the command line to report
};

// Writes "where: message" to r.err and counts it.
void fault(errorlog &r, const std::string &where, const std::string &message);

// FILE:LINE, or FILE:LINE:COLUMN when column is above 0, for a message.
std::string fileposition(const std::string &file, int line, int column = 0);

#endif
