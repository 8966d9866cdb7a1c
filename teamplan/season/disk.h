// Every file call teamplan makes on a season's folder, to read the data
// files and to replace them or write a picture or page beside them, behind
// one interface: the real one goes to the system, and a test's in-memory
// one can fail any call as a full, failing or read-only disk would.
#ifndef TEAMPLAN_DISK_H
#define TEAMPLAN_DISK_H

#include <cstddef>
#include <memory>
#include <streambuf>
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
// Which file a path names, as the system tells files apart (device and
// inode); two paths of one file have the same.
struct fileid {
  unsigned long long device = 0, inode = 0;
  bool known = false; // false where the system cannot tell
  bool operator==(const fileid &o) const {
    return known && o.known && device == o.device && inode == o.inode;
  }
};

struct disk {
  virtual ~disk() = default;
  // 0 when path is a folder; -1 with errno set when it is missing or
  // cannot be looked at (ENOTDIR when it is something else).
  virtual int folder(const std::string &path) = 0;
  // Opens path for reading bytes: in gets them (a failed read throws
  // std::ios_base::failure, as a file buffer's does) and id which file it
  // is. EISDIR for a folder.
  virtual int openread(const std::string &path,
                       std::unique_ptr<std::streambuf> &in, fileid &id) = 0;
  // Which file path names now, links followed; ENOENT when none.
  virtual int identify(const std::string &path, fileid &id) = 0;
  // 1 when path (links followed) is a device, FIFO or socket, 0 when it
  // is a plain file or a folder; -1 with errno set (ENOENT: nothing there).
  virtual int special(const std::string &path) = 0;
  // Opens such a path for writing as it is, neither made nor cut; a
  // descriptor.
  virtual int openexisting(const std::string &path) = 0;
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
  // Makes the folder path, whose parent is there (EEXIST when something
  // is at path already, a folder or not).
  virtual int makefolder(const std::string &path) = 0;
  // Removes the folder path while it is empty (ENOTEMPTY when it is not,
  // ENOTDIR when path is not a folder).
  virtual int removefolder(const std::string &path) = 0;
  // The names (no folder) of what dir holds.
  virtual int list(const std::string &dir, std::vector<std::string> &names) = 0;
  // Flushes dir's entries to the disk.
  virtual int syncfolder(const std::string &dir) = 0;
  // The folder lock, as lockfolder and unlockfolder in system.h: shared
  // for a reader. The real disk also lets it go (removing the file when it
  // is the last holder) when a signal stops the run.
  virtual int lock(const std::string &path, bool shared) = 0;
  virtual int unlock(int handle, const std::string &path, bool shared) = 0;
};

// The system's files.
disk &realdisk();

#endif
