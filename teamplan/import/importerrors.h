// Reporting what is wrong with an import: one line per error, counted,
// the lines capped so that a file of nothing but faults stays readable,
// and the usage error kept for the command line.
#ifndef TEAMPLAN_IMPORTERRORS_H
#define TEAMPLAN_IMPORTERRORS_H

#include <ostream>
#include <string>

// Most error lines written in a row before the rest are only counted.
const int maxshown = 50;

// Where messages go and how many errors were reported.
struct errorlog {
  std::ostream *err;
  int count = 0;
  std::string usage; // a usage error, for the command line to report
  int shown = 0;     // lines written since the last tellhidden
  long hidden = 0;   // errors counted but not written since then
};

// Writes "where: message" to r.err, unless maxshown lines came before it,
// and counts it.
void fault(errorlog &r, const std::string &where, const std::string &message);

// Writes "where: and N more errors" for the errors fault counted without
// writing them, if any, and lets the next ones be written again.
void tellhidden(errorlog &r, const std::string &where);

// FILE:LINE, or FILE:LINE:COLUMN when column is above 0, for a message.
std::string fileposition(const std::string &file, int line, int column = 0);

#endif
