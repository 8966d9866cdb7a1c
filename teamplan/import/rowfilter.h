// Choosing the rows of a list of games that count: --where COL=VALUE and
// --where COL!=VALUE.
#ifndef TEAMPLAN_ROWFILTER_H
#define TEAMPLAN_ROWFILTER_H

#include <string>
#include <utility>
#include <vector>

#include "csv.h"
#include "importerrors.h"

// One --where and what it met.
struct rowfilter {
  std::string given;       // as on the command line, for messages
  std::string column;      // the column's header name or 1-based number
  std::string pattern;     // the value, trimmed; * and ? are wildcards
  bool negate = false;     // COL!=VALUE: the rows whose value does not match
  int index = -1;          // 0-based column, once the header is read
  std::string header;      // the column's header name ("" without a header)
  int line = 0, place = 0; // where that header name is, for messages
  unsigned long met = 0;   // rows that met it
  // The first values the column held, with how many rows held each, and
  // how many rows held another value.
  std::vector<std::pair<std::string, unsigned long>> values;
  unsigned long others = 0;
};

// Reads COL=VALUE or COL!=VALUE into f; returns "" or why it is not one.
std::string parsefilter(const std::string &given, rowfilter &f);

// Whether text matches pattern, where * matches any run of characters
// and ? any one character (UTF-8 characters, not bytes).
bool wildcard(const std::string &pattern, const std::string &text);

// Whether row meets every filter; counts for each what it met and which
// value the row held.
bool keeprow(std::vector<rowfilter> &filters, const std::vector<csvfield> &row);

// Reports each filter that no row met, naming the values its column holds.
void checkfilters(const std::vector<rowfilter> &filters,
                  const std::string &file, errorlog &nerr);

#endif
