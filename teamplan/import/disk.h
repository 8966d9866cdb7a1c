// Every file call import makes to replace the data files, behind one
// interface: the real one goes to the system, and a test's in-memory one
// can fail any call as a full, failing or read-only disk would.
#ifndef TEAMPLAN_DISK_H
#define TEAMPLAN_DISK_H

#include <cstddef>
#include <string>
#include <vector>

// Whether and how a path exists (lstat's view: a link is not followed).
enum class pathstate {
  missing, // nothing there
  mine,    // a file or link owned by the user running import
  other,   // a file or link that another user owns
};

// Each call returns 0 (or what it names) on success and -1 with errno set
// on failure, as the system's own calls do.
struct disk {
  virtual ~disk() = default;
  // Creates path, which must not exist yet, for writing (EEXIST when it
  // does); a descriptor.
  virtual int createnew(const std::string &path) = 0;
  // Writes up to n bytes; how many were written.
  virtual long writesome(int fd, const char *bytes, std::size_t n) = 0;
  // Gives fd the permission bits of the file at path, when there is one.
  virtual int copymode(int fd, const std::string &path) = 0;
  virtual int syncfile(int fd) = 0;
  virtual int closefile(int fd) = 0;
  // 0 when a rename may put a file at path (EISDIR for a folder).
  virtual int replaceable(const std::string &path) = 0;
  // What is at path, in state.
  virtual int stat(const std::string &path, pathstate &state) = 0;
  // A second name to for the file at from (EEXIST when to exists).
  virtual int link(const std::string &from, const std::string &to) = 0;
  // Renames from to to, replacing a file there.
  virtual int rename(const std::string &from, const std::string &to) = 0;
  virtual int remove(const std::string &path) = 0;
  // The names (no folder) of what dir holds.
  virtual int list(const std::string &dir, std::vector<std::string> &names) = 0;
  // Flushes dir's entries to the disk.
  virtual int syncfolder(const std::string &dir) = 0;
  // The folder lock, as lockfolder and unlockfolder in system.h.
  virtual int lock(const std::string &path) = 0;
  virtual int unlock(int handle, const std::string &path) = 0;
};

// The system's files.
disk &realdisk();

#endif
