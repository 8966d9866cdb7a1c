// Windows consoles and file writes, through the C runtime's descriptors;
// files are opened in binary mode so that nothing turns LF into CR LF.
#include "system.h"

#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

bool outputisterminal() {
  return _isatty(_fileno(stdout)) != 0;
}

int createnew(const char *path) {
  return _open(path, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
               _S_IREAD | _S_IWRITE);
}

long writesome(int fd, const char *bytes, std::size_t n) {
  // _write takes an unsigned count; a short write is fine for the caller.
  unsigned chunk = n > INT_MAX ? INT_MAX : static_cast<unsigned>(n);
  return _write(fd, bytes, chunk);
}

int syncfile(int fd) {
  return _commit(fd);
}

int closefile(int fd) {
  return _close(fd);
}
