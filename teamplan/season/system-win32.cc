// Windows file writes and folder locks, through the C runtime's
// descriptors; files are opened in binary mode so that nothing turns LF
// into CR LF.
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0600 // GetFileInformationByHandleEx
#endif
#include "system.h"

#include <windows.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

// errno for the last Windows error, as far as it has one.
static int lasterrno() {
  switch (GetLastError()) {
  case ERROR_FILE_NOT_FOUND:
  case ERROR_PATH_NOT_FOUND:
    return ENOENT;
  case ERROR_ACCESS_DENIED:
  case ERROR_SHARING_VIOLATION:
  case ERROR_LOCK_VIOLATION:
    return EACCES;
  case ERROR_TOO_MANY_OPEN_FILES:
    return EMFILE;
  case ERROR_DISK_FULL:
    return ENOSPC;
  default:
    return EIO;
  }
}

void platformsignals() {
  // No file size limit kills a process here.
}

int createnew(const char *path) {
  return _open(path, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
               _S_IREAD | _S_IWRITE);
}

int specialfile(const char *path) {
  struct _stat64 st;
  if (_stat64(path, &st) != 0) return -1;
  return (st.st_mode & _S_IFMT) == _S_IFCHR;
}

int openexisting(const char *path) {
  return _open(path, _O_WRONLY | _O_BINARY);
}

long writesome(int fd, const char *bytes, std::size_t n) {
  // _write takes an unsigned count; a short write is fine for the caller.
  unsigned chunk = n > INT_MAX ? INT_MAX : static_cast<unsigned>(n);
  return _write(fd, bytes, chunk);
}

int copymode(int, const char *) {
  // A file here has no permission bits beyond read-only, and a read-only
  // file is refused before anything is written.
  return 0;
}

int syncfile(int fd) {
  return _commit(fd);
}

int closefile(int fd) {
  return _close(fd);
}

int replaceable(const char *path) {
  DWORD attributes = GetFileAttributesA(path);
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    DWORD e = GetLastError();
    if (e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND) return 0;
    errno = lasterrno();
    return -1;
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    errno = EISDIR;
    return -1;
  }
  if (attributes & FILE_ATTRIBUTE_READONLY) {
    errno = EACCES;
    return -1;
  }
  return 0;
}

int pathowner(const char *path, bool &exists, bool &mine) {
  exists = mine = false;
  if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) {
    DWORD e = GetLastError();
    if (e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND) return 0;
    errno = lasterrno();
    return -1;
  }
  // Whoever may replace a file here may remove what it made beside it.
  exists = mine = true;
  return 0;
}

int syncfolder(const char *) {
  // The renames are flushed with the files' own metadata.
  return 0;
}

int lockfolder(const char *path, bool shared) {
  for (int tries = 0;; tries++) {
    // A reparse point (a symbolic link, a junction) is opened itself, not
    // followed, and then refused, as is anything but a plain file.
    HANDLE h = CreateFileA(
        path, GENERIC_READ | GENERIC_WRITE | DELETE,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
        nullptr);
    if (h == INVALID_HANDLE_VALUE) {
      // A lock file being removed by its last holder cannot be opened
      // for a moment; so wait a little, a bounded number of times.
      if (GetLastError() == ERROR_ACCESS_DENIED && tries < 200) {
        Sleep(10);
        continue;
      }
      errno = lasterrno();
      return -1;
    }
    BY_HANDLE_FILE_INFORMATION about = {};
    if (!GetFileInformationByHandle(h, &about) ||
        GetFileType(h) != FILE_TYPE_DISK ||
        (about.dwFileAttributes &
         (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) ||
        about.nNumberOfLinks > 1) {
      errno = about.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT ? ELOOP
                                                                    : EINVAL;
      CloseHandle(h);
      return -1;
    }
    OVERLAPPED place = {};
    if (!LockFileEx(h, shared ? 0 : LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &place)) {
      errno = lasterrno();
      CloseHandle(h);
      return -1;
    }
    // The holder before removes the file as it lets go: a lock on a
    // removed file guards nothing, so open the one the name holds now.
    FILE_STANDARD_INFO info;
    if (GetFileInformationByHandleEx(h, FileStandardInfo, &info, sizeof info) &&
        !info.DeletePending) {
      int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDWR);
      if (fd >= 0) return fd;
      errno = EMFILE;
      CloseHandle(h);
      return -1;
    }
    CloseHandle(h);
  }
}

int unlockfolder(int handle, const char *, bool shared) {
  // A reader removes the file only when no one else holds it: its shared
  // lock let go, an exclusive one must be had at once.
  int status = 0;
  HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(handle));
  bool alone = !shared;
  if (shared) {
    OVERLAPPED place = {};
    UnlockFileEx(h, 0, 1, 0, &place);
    OVERLAPPED again = {};
    alone = LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY,
                       0, 1, 0, &again) != 0;
  }
  if (alone) {
    FILE_DISPOSITION_INFO gone = {};
    gone.DeleteFile = TRUE;
    if (!SetFileInformationByHandle(h, FileDispositionInfo, &gone,
                                    sizeof gone)) {
      errno = lasterrno();
      status = -1;
    }
  }
  if (_close(handle) != 0) status = -1;
  return status;
}

int fileidentity(const char *path, unsigned long long &device,
                 unsigned long long &inode, bool &known) {
  // No inode numbers through the C runtime: outputs are told apart from
  // inputs by their paths alone.
  device = inode = 0;
  known = false;
  struct _stat64 st;
  return _stat64(path, &st) == 0 ? 0 : -1;
}

void removenow(const char *path) {
  _unlink(path);
}

void droplocknow(int handle, const char *path, bool shared) {
  // The console's Ctrl+C handler runs on a thread of its own, where the
  // whole unlock may run.
  unlockfolder(handle, path, shared);
}

void holdsignals(bool) {
  // Ctrl+C runs its handler on a thread of its own; nothing to hold.
}
