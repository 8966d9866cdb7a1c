// Loading the team table from the two data files.
#ifndef TEAMDATA_READDATA_H
#define TEAMDATA_READDATA_H

#include <fstream>
#include <istream>

// Reads 900 schedule entries in row order into teamarray and numbers the
// teams; entries from the first failed extraction on keep their values. A
// read error is the end of the data at that point; returns its errno (0
// when there was none).
int readnumbers(std::istream &in);

// Reads 30 names into teamarray; names from the first failure on are empty.
// A read error is the end of the data at that point; returns its errno (0
// when there was none).
int readnames(std::istream &in);

// Why each data file was not read to its end: the errno of a read error
// or of an open that failed for another reason than a missing file; 0 for
// a file read whole, or missing (which the table's rules cover).
struct dataerrors {
  int numbers = 0, teams = 0;
};

// Refills teamarray from "numbers.dat" and "teams.dat" in the current
// folder, opening and closing each on instream; a file that cannot be
// read reads as what was read of it, and the return says why.
dataerrors readdata(std::ifstream &instream);

#endif
