// For the tests: a disk held in memory that fails any one call (a read of
// a few bytes, a write, a rename, a lock...), or every call from one on,
// with a chosen errno or a short write.
#ifndef TEAMPLAN_MEMORYDISK_H
#define TEAMPLAN_MEMORYDISK_H

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "disk.h"

struct memorydisk : disk {
  // The files by path; two names of one file share their contents.
  std::map<std::string, std::shared_ptr<std::string>> files;
  std::set<std::string> others;  // paths that another user owns
  std::set<std::string> folders; // paths that are folders

  long calls = 0;               // calls made so far
  long failat = 0;              // the call that fails (1-based), 0: none
  bool onwards = false;         // every call from failat on fails
  int error = 5;                // errno of a failed call (EIO)
  bool shortwrite = false;      // a failed write writes one byte instead
  std::string only;             // when set, only calls whose log starts so fail
  std::vector<std::string> log; // "rename a b", one line a call
  std::size_t chunk = 64;       // the most bytes one read gives

  // The files directly in dir, by name, with their contents.
  std::map<std::string, std::string> in(const std::string &dir) const;

  int folder(const std::string &path) override;
  int openread(const std::string &path, std::unique_ptr<std::streambuf> &in,
               fileid &id) override;
  int identify(const std::string &path, fileid &id) override;
  int special(const std::string &path) override;
  int openexisting(const std::string &path) override;
  int createnew(const std::string &path) override;
  long writesome(int fd, const char *bytes, std::size_t n) override;
  int copymode(int fd, const std::string &path) override;
  int syncfile(int fd) override;
  int closefile(int fd) override;
  int replaceable(const std::string &path) override;
  int stat(const std::string &path, pathstate &state) override;
  int link(const std::string &from, const std::string &to) override;
  int rename(const std::string &from, const std::string &to) override;
  int remove(const std::string &path) override;
  int makefolder(const std::string &path) override;
  int removefolder(const std::string &path) override;
  int list(const std::string &dir, std::vector<std::string> &names) override;
  int syncfolder(const std::string &dir) override;
  int lock(const std::string &path, bool shared) override;
  int unlock(int handle, const std::string &path, bool shared) override;

  // Counts a call; true (errno set) when it is to fail.
  bool fails(const std::string &call);

private:
  // An open file written through a descriptor: its contents, and how long
  // they were when it was opened (a failed close loses what came after).
  struct written {
    std::shared_ptr<std::string> bytes;
    std::size_t atopen;
  };
  std::map<int, written> open;
  int nextfd = 10;
};

#endif
