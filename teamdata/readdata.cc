// Loading the season from "numbers.dat" and "teams.dat".
#include "readdata.h"

#include "extract.h"
#include "team.h"

void readnumbers(std::istream &in) {
  for (int x = 1; x <= nteams; x++) {
    teamarray[x].index = static_cast<short>(x);
    for (int y = 1; y <= nteams; y++)
      readint(in, true, teamarray[x].opponents[y]);
  }
}

void readnames(std::istream &in) {
  for (int x = 1; x <= nteams; x++) readword(in, true, teamarray[x].name);
}

void readdata(std::ifstream &instream) {
  // Binary mode: the text rules (carriage returns dropped, Ctrl+Z ends the
  // file) are applied by the extraction itself, the same on every platform.
  instream.open("numbers.dat", std::ios::in | std::ios::binary);
  readnumbers(instream);
  instream.close();
  instream.open("teams.dat", std::ios::in | std::ios::binary);
  readnames(instream);
  instream.close();
}
