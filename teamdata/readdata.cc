// Loading the season from "numbers.dat" and "teams.dat".
#include "readdata.h"

#include <cerrno>

#include "extract.h"
#include "guardbuf.h"
#include "team.h"

// The file's bytes are taken through a guard: a read error part way (a
// folder, a failing disk) ends the data there, as if the file were that
// short, instead of throwing out of the reader. in keeps the state a plain
// reading would have left.
int readnumbers(std::istream &in) {
  guardbuf guard(in.rdbuf());
  std::istream data(&guard);
  if (in.fail()) data.setstate(std::ios::failbit);
  for (int x = 1; x <= nteams; x++) {
    teamarray[x].index = static_cast<short>(x);
    for (int y = 1; y <= nteams; y++)
      readint(data, true, teamarray[x].opponents[y]);
  }
  if (data.fail()) in.setstate(std::ios::failbit);
  return guard.error;
}

int readnames(std::istream &in) {
  guardbuf guard(in.rdbuf());
  std::istream data(&guard);
  if (in.fail()) data.setstate(std::ios::failbit);
  for (int x = 1; x <= nteams; x++) readword(data, true, teamarray[x].name);
  if (data.fail()) in.setstate(std::ios::failbit);
  return guard.error;
}

// Opens name on instream; the errno of an open that failed for another
// reason than the file being missing, else 0.
static int opendata(std::ifstream &instream, const char *name) {
  errno = 0;
  instream.open(name, std::ios::in | std::ios::binary);
  if (instream.is_open() || errno == ENOENT) return 0;
  return errno ? errno : EIO;
}

dataerrors readdata(std::ifstream &instream) {
  // Binary mode: the text rules (carriage returns dropped, Ctrl+Z ends the
  // file) are applied by the extraction itself, the same on every platform.
  dataerrors why;
  why.numbers = opendata(instream, "numbers.dat");
  int error = readnumbers(instream);
  if (error) why.numbers = error;
  instream.close();
  why.teams = opendata(instream, "teams.dat");
  error = readnames(instream);
  if (error) why.teams = error;
  instream.close();
  return why;
}
