// Opening a file for reading, the one way every reader of teampick's and
// teamplan's files does it.
#ifndef TEAMDATA_OPENFILE_H
#define TEAMDATA_OPENFILE_H

#include <fstream>
#include <string>

// Opens path for reading bytes into fb; 0, or the errno of the failure:
// EISDIR for a folder, which opens as a file on POSIX systems (its reads
// then fail) but not on Windows, where it would look like a missing file,
// so it is told apart before the open, the same everywhere.
int openforreading(std::filebuf &fb, const std::string &path);

#endif
