// The one wording of a file or folder that cannot be used: "cannot read
// games.csv: No such file or directory".
#ifndef TEAMDATA_CANNOT_H
#define TEAMDATA_CANNOT_H

#include <string>

// "cannot VERB WHAT: REASON", as in "cannot write out/numbers.dat: File
// too large", WHAT (a path from outside) as terminaltext writes it; the
// caller puts its program's name before it.
std::string cannot(const std::string &verb, const std::string &what,
                   const std::string &reason);

// The reason for the errno `error` of a failed call: "it is a folder" for
// EISDIR, the system's text (strerror) for any other, and that of EIO for 0.
std::string reasonfor(int error);

#endif
