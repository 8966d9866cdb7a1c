// What import writes: the text of numbers.dat and teams.dat (datafiles.cc)
// and the output folder made for them and taken back (outfolder.cc).
#ifndef TEAMPLAN_DATAFILES_H
#define TEAMPLAN_DATAFILES_H

#include <string>
#include <vector>

#include "games.h"

// datafiles.cc: the text of numbers.dat and teams.dat for a list of games.

// numbers.dat: a row of counts per team, in order, single spaces.
std::string numberstext(const gamelist &s, const std::vector<int> &order);

// teams.dat: one name a line, in order.
std::string teamstext(const gamelist &s, const std::vector<int> &order);

// outfolder.cc: import's output folder: made with its missing parents, as mkdir
// -p does, and removed again when the import writes nothing into it.

// The folders one import made, removed again at its end (each only while
// empty, innermost first) unless keep is set.
struct madefolders {
  std::vector<std::string> made; // outermost first
  bool keep = false;             // the import wrote its files
  madefolders() = default;
  madefolders(const madefolders &) = delete;
  madefolders &operator=(const madefolders &) = delete;
  ~madefolders();
};

// Makes dir and the parents it lacks, noting each one made in `made`;
// true when dir is a folder at the end, else false with the reason in why.
bool makefolders(const std::string &dir, madefolders &made, std::string &why);

#endif
