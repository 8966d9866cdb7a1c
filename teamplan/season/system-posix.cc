// POSIX file writes, folder locks and signals.
#include "system.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

void platformsignals() {
  std::signal(SIGXFSZ, SIG_IGN);
}

int createnew(const char *path) {
  return open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

int specialfile(const char *path) {
  struct stat st;
  if (stat(path, &st) != 0) return -1;
  return S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) || S_ISFIFO(st.st_mode) ||
         S_ISSOCK(st.st_mode);
}

int openexisting(const char *path) {
  return open(path, O_WRONLY | O_CLOEXEC | O_NOCTTY);
}

long writesome(int fd, const char *bytes, std::size_t n) {
  return static_cast<long>(write(fd, bytes, n));
}

int copymode(int fd, const char *path) {
  struct stat st;
  if (stat(path, &st) != 0) return errno == ENOENT ? 0 : -1;
  if (!S_ISREG(st.st_mode)) return 0;
  return fchmod(fd, st.st_mode & 0777);
}

int syncfile(int fd) {
  return fsync(fd);
}

int closefile(int fd) {
  return close(fd);
}

int replaceable(const char *path) {
  struct stat st;
  if (lstat(path, &st) != 0) return errno == ENOENT ? 0 : -1;
  if (S_ISDIR(st.st_mode)) {
    errno = EISDIR;
    return -1;
  }
  return 0;
}

int pathowner(const char *path, bool &exists, bool &mine) {
  struct stat st;
  exists = mine = false;
  if (lstat(path, &st) != 0) return errno == ENOENT ? 0 : -1;
  exists = true;
  mine = st.st_uid == geteuid();
  return 0;
}

int syncfolder(const char *path) {
  int fd = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  int status = fsync(fd);
  int saved = errno;
  close(fd);
  // Some file systems cannot sync a folder and say so with EINVAL; their
  // renames are as safe as they get.
  if (status != 0 && saved == EINVAL) status = 0;
  errno = saved;
  return status;
}

// Gives up a lock file that cannot be locked: closed, and removed when
// this run made it (one that was there stays); -1 with errno kept.
static int giveup(int fd, const char *path, bool created) {
  int saved = errno;
  if (created) unlink(path);
  close(fd);
  errno = saved;
  return -1;
}

// Opens the lock file at path, creating it (created says so), without
// following a symbolic link and without blocking on a FIFO; a descriptor
// of a plain file of at most one name, or -1 with errno set (ELOOP for a
// link, EINVAL for anything else that is not a plain file).
static int openlock(const char *path, bool &created) {
  const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int fd = open(path, O_RDWR | O_CREAT | O_EXCL | flags, 0666);
  created = fd >= 0;
  if (fd < 0 && errno == EEXIST) {
    fd = open(path, O_RDWR | flags);
    if (fd < 0 && errno == EACCES) fd = open(path, O_RDONLY | flags);
    // Gone between the two opens: its holder let it go (EAGAIN: again).
    if (fd < 0 && errno == ENOENT) errno = EAGAIN;
  } else if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
    // A folder this user may not write to: an existing lock file is
    // still shared with the others. With none there, the reason is the
    // create's, not that nothing is there.
    int denied = errno;
    fd = open(path, O_RDONLY | flags);
    if (fd < 0 && errno == ENOENT) errno = denied;
  }
  if (fd < 0) {
    // A socket opens as "No such device or address", a folder as "Is a
    // directory": either way no plain file, and so no lock.
    int saved = errno;
    struct stat there;
    if (saved != ELOOP && lstat(path, &there) == 0 && !S_ISREG(there.st_mode))
      saved = S_ISLNK(there.st_mode) ? ELOOP : EINVAL;
    errno = saved;
    return -1;
  }
  struct stat st;
  int status = fstat(fd, &st);
  int saved = errno;
  // No name at all (0 links) is a lock file its holder removed meanwhile,
  // which the caller finds out and opens again.
  if (status == 0 && (!S_ISREG(st.st_mode) || st.st_nlink > 1)) {
    status = -1;
    saved = EINVAL;
  }
  if (status != 0) {
    errno = saved;
    return giveup(fd, path, created);
  }
  return fd;
}

int lockfolder(const char *path, bool shared) {
  for (;;) {
    bool created = false;
    int fd = openlock(path, created);
    if (fd < 0 && errno == EAGAIN) continue;
    if (fd < 0) return -1;
    int status;
    do status = flock(fd, shared ? LOCK_SH : LOCK_EX);
    while (status != 0 && errno == EINTR);
    if (status != 0) return giveup(fd, path, created);
    // The holder before removes the file as it lets go: a lock on the
    // removed file guards nothing, so lock the one the name holds now.
    struct stat held, named;
    bool known = fstat(fd, &held) == 0;
    if (known && lstat(path, &named) == 0) {
      if (held.st_dev == named.st_dev && held.st_ino == named.st_ino) return fd;
    } else if (!known || errno != ENOENT) {
      // Which file the name holds cannot be told: as a failed lock.
      return giveup(fd, path, created);
    }
    close(fd);
  }
}

int unlockfolder(int handle, const char *path, bool shared) {
  // A reader removes the file only when no one else holds it or waits on
  // it with the lock taken: a reader beside it still reads.
  int status = 0;
  if (!shared || flock(handle, LOCK_EX | LOCK_NB) == 0) {
    status = unlink(path);
    if (status != 0 && errno == ENOENT) status = 0;
  }
  int saved = errno;
  if (close(handle) != 0 && status == 0) return -1;
  errno = saved;
  return status;
}

int fileidentity(const char *path, unsigned long long &device,
                 unsigned long long &inode, bool &known) {
  struct stat st;
  known = false;
  if (stat(path, &st) != 0) return -1;
  device = static_cast<unsigned long long>(st.st_dev);
  inode = static_cast<unsigned long long>(st.st_ino);
  known = true;
  return 0;
}

void removenow(const char *path) {
  unlink(path);
}

void droplocknow(int handle, const char *path, bool shared) {
  if (!shared || flock(handle, LOCK_EX | LOCK_NB) == 0) unlink(path);
}

void holdsignals(bool hold) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGHUP);
  sigprocmask(hold ? SIG_BLOCK : SIG_UNBLOCK, &set, nullptr);
}
