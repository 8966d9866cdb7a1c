// What differs between the platforms teamplan runs on: terminals and raw
// file writes. One of system-posix.cc and system-win32.cc is built.
#ifndef TEAMPLAN_SYSTEM_H
#define TEAMPLAN_SYSTEM_H

#include <cstddef>

// True when standard output is a terminal (a console on Windows).
bool outputisterminal();

// Creates path, which must not exist yet, for writing bytes unchanged;
// a file descriptor, or -1 with errno set (EEXIST when it exists).
int createnew(const char *path);

// Writes up to n bytes; how many were written, or -1 with errno set.
long writesome(int fd, const char *bytes, std::size_t n);

// Flushes what was written to the disk; 0, or -1 with errno set.
int syncfile(int fd);

// Closes fd; 0, or -1 with errno set.
int closefile(int fd);

#endif
