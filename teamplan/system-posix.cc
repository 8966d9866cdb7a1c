// POSIX terminals and file writes.
#include "system.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

bool outputisterminal() {
  return isatty(fileno(stdout)) != 0;
}

// O_EXCL makes this fail with -1 when path already exists; the umask narrows 0666.
int createnew(const char *path) {
  return open(path, O_WRONLY | O_CREAT | O_EXCL, 0666);
}

// May write fewer than n bytes; returns the count, or -1.
long writesome(int fd, const char *bytes, std::size_t n) {
  return static_cast<long>(write(fd, bytes, n));
}

int syncfile(int fd) {
  return fsync(fd);
}

int closefile(int fd) {
  return close(fd);
}
