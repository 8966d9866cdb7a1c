// One problem found in a league's files, the one way to note it, and how
// it is written.
#ifndef TEAMPLAN_FINDING_H
#define TEAMPLAN_FINDING_H

#include <ostream>
#include <string>
#include <vector>

#include "posbuf.h"

// One problem: where it is (when it has a place) and what it means.
struct finding {
  std::string file;    // the file as shown to the user
  bool placed = false; // whether `at` holds a line and column
  place at;            // where in the file
  std::string text;    // the message
  bool fact = false;   // a note on how the league is, no problem with it
};

// Adds a finding at a place in file.
void note(std::vector<finding> &found, const std::string &file, const place &at,
          std::string text);

// Adds a finding about file as a whole, such as one that cannot be opened.
void note(std::vector<finding> &found, const std::string &file,
          std::string text);

// Writes a finding as "file:line:column: text" (or "file: text"), the file
// as terminaltext writes it.
void writefinding(std::ostream &out, const finding &f);

#endif
