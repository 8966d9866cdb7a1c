// What differs between the platforms teamplan runs on: raw file writes,
// which file a path names, folder locks and signals. One of system-posix.cc and
// system-win32.cc is built.
#ifndef TEAMPLAN_SYSTEM_H
#define TEAMPLAN_SYSTEM_H

#include <cstddef>

// Sets up the signals of the process: writing past a file size limit
// (ulimit -f) fails with EFBIG, reported as any failed write, instead of
// killing the process with SIGXFSZ. Nothing to do on Windows.
void platformsignals();

// Creates path, which must not exist yet, for writing bytes unchanged;
// a file descriptor, or -1 with errno set (EEXIST when it exists).
int createnew(const char *path);

// 1 when path (links followed) is a device, FIFO or socket, 0 when a
// plain file or folder; -1 with errno set (ENOENT when nothing is there).
int specialfile(const char *path);

// Opens an existing path for writing, neither creating nor cutting it (a
// device or FIFO); a file descriptor, or -1 with errno set.
int openexisting(const char *path);

// Writes up to n bytes; how many were written, or -1 with errno set.
long writesome(int fd, const char *bytes, std::size_t n);

// Gives the new file fd the permission bits of the existing file at
// path, so that replacing a file keeps who may read it; 0, or -1 with
// errno set. Nothing to do when path does not exist or on Windows.
int copymode(int fd, const char *path);

// Flushes what was written to the disk; 0, or -1 with errno set.
int syncfile(int fd);

// Closes fd; 0, or -1 with errno set.
int closefile(int fd);

// 0 when a rename may put a file at path (nothing there, or a file that
// may be replaced); -1 with errno set when not (EISDIR for a folder,
// EACCES for a read-only file on Windows).
int replaceable(const char *path);

// Whether something is at path (a link is not followed) and whether the
// user running this owns it (always, on Windows); 0, or -1 with errno set.
int pathowner(const char *path, bool &exists, bool &mine);

// Flushes a folder's entries (the renames into it) to the disk; 0, or -1
// with errno set. Nothing to do on Windows.
int syncfolder(const char *path);

// Takes the lock on the lock file at path, creating it: exclusive for an
// import, shared for a reader, waiting while another process holds it in a
// way that excludes this one; a handle, or -1 with errno set. The lock
// file is opened without following a symbolic link and must be a plain
// file with one name: ELOOP for a link, EINVAL for anything else.
int lockfolder(const char *path, bool shared);

// Releases the lock and removes the lock file (a shared holder only when
// no one else holds it), so a waiting run goes on; 0, or -1 with errno set
// when the file could not be removed or closed.
int unlockfolder(int handle, const char *path, bool shared);

// Which file path names (links followed): its device and inode, known
// false where the system has no such numbers (Windows); 0, or -1 with
// errno set (ENOENT when nothing is there).
int fileidentity(const char *path, unsigned long long &device,
                 unsigned long long &inode, bool &known);

// Removes a file; safe to call from a signal handler.
void removenow(const char *path);

// Lets a lock taken by lockfolder go as unlockfolder does, from a signal
// handler: only calls that are safe there.
void droplocknow(int handle, const char *path, bool shared);

// Delays (true) or lets through again (false) the signals that stop a
// run, so that steps that must not be cut in two run whole; nothing on
// Windows.
void holdsignals(bool hold);

#endif
