// What import writes: the text of numbers.dat and teams.dat (datafiles.cc)
// and the output folder made for them and taken back (outfolder.cc).
#ifndef TEAMPLAN_DATAFILES_H
#define TEAMPLAN_DATAFILES_H

#include <ostream>
#include <string>
#include <vector>

#include "games.h"
#include "season/disk.h"

// datafiles.cc: the text of numbers.dat and teams.dat for a list of games.

// numbers.dat: a row of counts per team, in order, single spaces.
std::string numberstext(const gamelist &s, const std::vector<int> &order);

// teams.dat: one name a line, in order.
std::string teamstext(const gamelist &s, const std::vector<int> &order);

// outfolder.cc: import's output folder: made with its missing parents, as mkdir
// -p does, and removed again when the import writes nothing into it.

// What is at a path, as the output folder's checks see it: a folder,
// nothing, something else, or a look that failed (errno says why).
enum class pathlook { folder, missing, other, failed };
pathlook lookat(disk &files, const std::string &path);

// The folders one import made through files, removed again at its end
// (each only while empty, innermost first) unless keep is set; one that
// cannot be removed for another reason is told on err.
struct madefolders {
  disk &files;
  std::ostream &err;
  std::vector<std::string> made; // outermost first
  bool keep = false;             // the import wrote its files
  madefolders(disk &d, std::ostream &e) : files(d), err(e) {}
  madefolders(const madefolders &) = delete;
  madefolders &operator=(const madefolders &) = delete;
  ~madefolders();
};

// Makes dir and the parents it lacks through made's disk, noting each one
// made in `made`; true when dir is a folder at the end, else false with the
// reason in why.
bool makefolders(const std::string &dir, madefolders &made, std::string &why);

#endif
