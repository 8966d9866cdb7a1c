// The in-memory disk of the import's fault tests.
#include "memorydisk.h"

#include <cerrno>

// The folder part of path, "" when none.
static std::string folderof(const std::string &path) {
  // "out/a.csv" gives "out", and a path without a slash gives "".
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::map<std::string, std::string>
memorydisk::in(const std::string &dir) const {
  std::map<std::string, std::string> found;
  // Only direct children match, as the whole folder part must equal dir. The 1 added to the length
  // skips the slash.
  for (const auto &f : files)
    if (folderof(f.first) == dir)
      found[f.first.substr(dir.size() + 1)] = *f.second;
  return found;
}

bool memorydisk::fails(const std::string &call) {
  // Counted and logged before anything is decided, so failed calls have their number and log line
  // too.
  calls++;
  log.push_back(call);
  // With failat 3, calls 1 and 2 succeed and call 3 fails; call 4 succeeds again unless onwards is
  // set.
  if (failat == 0 || calls < failat || (calls > failat && !onwards))
    return false;
  // Calls that do not match have still been counted. Without onwards, call number failat must
  // itself start with this text, or nothing fails.
  if (!only.empty() && call.compare(0, only.size(), only) != 0) return false;
  errno = error;
  return true;
}

int memorydisk::createnew(const std::string &path) {
  if (fails("create " + path)) return -1;
  if (files.count(path) || folders.count(path)) {
    errno = EEXIST;
    return -1;
  }
  files[path] = std::make_shared<std::string>();
  // The descriptor shares the contents with the path, so writes still reach the file after a
  // rename.
  open[nextfd] = files[path];
  return nextfd++;
}

long memorydisk::writesome(int fd, const char *bytes, std::size_t n) {
  bool failed = fails("write");
  // A single byte cannot be written short, so with n of 1 the call fails outright.
  if (failed && shortwrite && n > 1) {
    open.at(fd)->append(bytes, 1);
    return 1;
  }
  if (failed) return -1;
  open.at(fd)->append(bytes, n);
  return static_cast<long>(n);
}

int memorydisk::copymode(int, const std::string &) {
  return fails("copymode") ? -1 : 0;
}

int memorydisk::syncfile(int) {
  return fails("sync") ? -1 : 0;
}

int memorydisk::closefile(int fd) {
  // The descriptor goes whether or not the close reports an error.
  open.erase(fd);
  return fails("close") ? -1 : 0;
}

int memorydisk::replaceable(const std::string &path) {
  if (fails("replaceable " + path)) return -1;
  if (folders.count(path)) {
    errno = EISDIR;
    return -1;
  }
  return 0;
}

int memorydisk::stat(const std::string &path, pathstate &state) {
  if (fails("stat " + path)) return -1;
  // Existence comes first; a path that exists counts as mine unless it is in others.
  state = !files.count(path) && !folders.count(path) ? pathstate::missing
          : others.count(path)                       ? pathstate::other
                                                     : pathstate::mine;
  return 0;
}

int memorydisk::link(const std::string &from, const std::string &to) {
  if (fails("link " + from + " " + to)) return -1;
  if (!files.count(from)) {
    errno = ENOENT;
    return -1;
  }
  if (files.count(to) || folders.count(to)) {
    errno = EEXIST;
    return -1;
  }
  // Both names now share one string, so a write through either shows in both, and the owner goes
  // with it.
  files[to] = files[from];
  if (others.count(from)) others.insert(to);
  return 0;
}

int memorydisk::rename(const std::string &from, const std::string &to) {
  if (fails("rename " + from + " " + to)) return -1;
  if (!files.count(from)) {
    errno = ENOENT;
    return -1;
  }
  if (folders.count(to)) {
    errno = EISDIR;
    return -1;
  }
  // Held here so that the contents outlive the erase. A file already at the new name is replaced,
  // and its owner's mark gives way to that of the moved file.
  std::shared_ptr<std::string> f = files[from];
  files.erase(from);
  files[to] = f;
  others.erase(to);
  if (others.erase(from)) others.insert(to);
  return 0;
}

int memorydisk::remove(const std::string &path) {
  if (fails("remove " + path)) return -1;
  // Only this name goes: another link or an open descriptor keeps the contents alive. Folders are
  // not in files, so removing one gives ENOENT.
  if (!files.erase(path)) {
    errno = ENOENT;
    return -1;
  }
  others.erase(path);
  return 0;
}

int memorydisk::list(const std::string &dir, std::vector<std::string> &names) {
  if (fails("list " + dir)) return -1;
  names.clear();
  // The map is ordered, so names come out sorted.
  for (const auto &f : in(dir)) names.push_back(f.first);
  return 0;
}

int memorydisk::syncfolder(const std::string &dir) {
  return fails("syncfolder " + dir) ? -1 : 0;
}

int memorydisk::lock(const std::string &path) {
  // 1 serves as the handle. No lock is recorded, so a second call succeeds as well.
  return fails("lock " + path) ? -1 : 1;
}

int memorydisk::unlock(int, const std::string &path) {
  return fails("unlock " + path) ? -1 : 0;
}
