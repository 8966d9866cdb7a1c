// Loading the season from "numbers.dat" and "teams.dat".
#include "readdata.h"

#include "extract.h"
#include "guardbuf.h"
#include "team.h"

// The file's bytes are taken through a guard: a read error part way (a
// folder, a failing disk) ends the data there, as if the file were that
// short, instead of throwing out of the reader. in keeps the state a plain
// reading would have left.
void readnumbers(std::istream &in) {
  guardbuf guard(in.rdbuf());
  std::istream data(&guard);
  if (in.fail()) data.setstate(std::ios::failbit);
  for (int x = 1; x <= nteams; x++) {
    teamarray[x].index = static_cast<short>(x);
    for (int y = 1; y <= nteams; y++)
      readint(data, true, teamarray[x].opponents[y]);
  }
  if (data.fail()) in.setstate(std::ios::failbit);
}

void readnames(std::istream &in) {
  guardbuf guard(in.rdbuf());
  std::istream data(&guard);
  if (in.fail()) data.setstate(std::ios::failbit);
  for (int x = 1; x <= nteams; x++) readword(data, true, teamarray[x].name);
  if (data.fail()) in.setstate(std::ios::failbit);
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
