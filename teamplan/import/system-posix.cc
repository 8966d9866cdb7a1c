// POSIX terminals, file writes, folder locks and signals.
#include "system.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

bool outputisterminal() {
  return isatty(fileno(stdout)) != 0;
}

bool erroristerminal() {
  return isatty(fileno(stderr)) != 0;
}

void platformsignals() {
  std::signal(SIGXFSZ, SIG_IGN);
}

int createnew(const char *path) {
  return open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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

// Opens the lock file at path, creating it, without following a symbolic
// link and without blocking on a FIFO; a descriptor of a plain file with
// one name, or -1 with errno set (ELOOP for a link, EINVAL for anything
// else that is not a plain file).
static int openlock(const char *path) {
  int fd =
      open(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0 && errno == EACCES)
    fd = open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  // No name at all (0 links) is a lock file its holder removed meanwhile,
  // which the caller finds out and opens again.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink > 1) {
    close(fd);
    errno = EINVAL;
    return -1;
  }
  return fd;
}

int lockfolder(const char *path, bool shared) {
  for (;;) {
    int fd = openlock(path);
    if (fd < 0) return -1;
    int status;
    do status = flock(fd, shared ? LOCK_SH : LOCK_EX);
    while (status != 0 && errno == EINTR);
    if (status != 0) {
      int saved = errno;
      close(fd);
      errno = saved;
      return -1;
    }
    // The holder before removes the file as it lets go: a lock on the
    // removed file guards nothing, so lock the one the name holds now.
    struct stat held, named;
    if (fstat(fd, &held) == 0 && lstat(path, &named) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino)
      return fd;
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

void removenow(const char *path) {
  unlink(path);
}

void holdsignals(bool hold) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGHUP);
  sigprocmask(hold ? SIG_BLOCK : SIG_UNBLOCK, &set, nullptr);
}
