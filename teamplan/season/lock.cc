// Taking and letting go of a season folder's lock.
#include "lock.h"

#include <cerrno>
#include <cstring>

#include "teamdata/path.h"

const char lockname[] = ".teamplan-import.lock";

// The reason a lock file cannot be used: the system's, or what it is.
static std::string lockproblem(const std::string &path, int error) {
  if (error == ELOOP)
    return path + " is a symbolic link, which a lock file must not be; "
                  "remove it";
  if (error == EINVAL || error == EISDIR)
    return path + " is not a plain file, which a lock file must be; "
                  "remove it";
  return std::strerror(error);
}

// Takes dir's lock on d; false with err set when it cannot be taken.
static bool take(disk &d, const std::string &dir, bool shared, folderlock &lock,
                 std::string &err) {
  lock.path = joinpath(dir, lockname);
  lock.d = &d;
  lock.shared = shared;
  lock.handle = d.lock(lock.path, shared);
  if (lock.handle >= 0) return true;
  int error = errno;
  err = lockproblem(lock.path, error);
  errno = error; // the caller tells a folder it may not write to by it
  return false;
}

bool lockdir(disk &d, const std::string &dir, folderlock &lock,
             std::string &err) {
  return take(d, dir, false, lock, err);
}

bool unlockdir(folderlock &lock, std::string &err) {
  if (lock.handle < 0) return true;
  int status = lock.d->unlock(lock.handle, lock.path, lock.shared);
  lock.handle = -1;
  if (status != 0) err = std::strerror(errno);
  return status == 0;
}

bool lockforreading(disk &d, const std::string &dir, folderlock &lock,
                    std::string &err) {
  if (take(d, dir, true, lock, err)) return true;
  return errno == EACCES || errno == EPERM || errno == EROFS;
}

void unlockreading(folderlock &lock) {
  std::string ignored;
  unlockdir(lock, ignored);
}

folderlock::~folderlock() {
  unlockreading(*this);
}
