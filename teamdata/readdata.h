// Loading the team table from the two data files.
#ifndef TEAMDATA_READDATA_H
#define TEAMDATA_READDATA_H

#include <fstream>
#include <istream>

// Reads 900 schedule entries in row order into teamarray and numbers the
// teams; entries from the first failed extraction on keep their values. A
// read error is the end of the data at that point.
void readnumbers(std::istream &in);

// Reads 30 names into teamarray; names from the first failure on are empty.
// A read error is the end of the data at that point.
void readnames(std::istream &in);

// Refills teamarray from "numbers.dat" and "teams.dat" in the current
// folder, opening and closing each on instream; silent on every failure.
void readdata(std::ifstream &instream);

#endif
