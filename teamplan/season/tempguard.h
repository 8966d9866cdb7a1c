// Removing temporary files and lock files when a signal stops the run.
#ifndef TEAMPLAN_TEMPGUARD_H
#define TEAMPLAN_TEMPGUARD_H

#include <string>

// Removes path if SIGINT, SIGTERM or SIGHUP stops the process before
// unguardtemp(path); the first call sets up the handlers (signals that were
// ignored stay ignored). False when the fixed table is full or the path
// too long; the file then stays behind and the next import removes it.
bool guardtemp(const std::string &path);

// Forgets path: it was renamed or removed.
void unguardtemp(const std::string &path);

// Lets the folder lock of lockfolder (handle, its file at path) go, as
// unlockfolder would, if a signal stops the process before
// unguardlock(path): a reader's or an import's lock file stays behind
// only when the process is killed outright. False as for guardtemp.
bool guardlock(int handle, const std::string &path, bool shared);

// Forgets the lock at path: it is being let go.
void unguardlock(const std::string &path);

#endif
