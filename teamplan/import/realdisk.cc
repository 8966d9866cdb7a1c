// The disk import writes to: the platform's calls of system.h and the
// standard library's file system.
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "disk.h"
#include "system.h"

namespace fs = std::filesystem;

namespace {
// Sets errno from a failed std::filesystem call; -1.
int failed(const std::error_code &ec) {
  // Only the numbers of these two categories are taken over as errno; a number from another
  // category would mean something else there, so it becomes EIO.
  errno = ec.category() == std::generic_category() ||
                  ec.category() == std::system_category()
              ? ec.value()
              : EIO;
  // A failure must not leave errno at 0, which would read as success.
  if (errno == 0) errno = EIO;
  return -1;
}

// The leading :: is needed wherever a member shares its name with the platform call. Without it
// the name would find the member itself, and the call would recurse without end.
struct systemdisk : disk {
  int createnew(const std::string &path) override {
    return ::createnew(path.c_str());
  }
  long writesome(int fd, const char *bytes, std::size_t n) override {
    return ::writesome(fd, bytes, n);
  }
  int copymode(int fd, const std::string &path) override {
    return ::copymode(fd, path.c_str());
  }
  int syncfile(int fd) override { return ::syncfile(fd); }
  int closefile(int fd) override { return ::closefile(fd); }
  int replaceable(const std::string &path) override {
    return ::replaceable(path.c_str());
  }
  int stat(const std::string &path, pathstate &state) override {
    bool exists = false, mine = false;
    if (pathowner(path.c_str(), exists, mine) != 0) return -1;
    // mine is looked at only when the path exists. If pathowner fails, state keeps its old value.
    state = !exists ? pathstate::missing
            : mine  ? pathstate::mine
                    : pathstate::other;
    return 0;
  }
  int link(const std::string &from, const std::string &to) override {
    std::error_code ec;
    fs::create_hard_link(from, to, ec);
    return ec ? failed(ec) : 0;
  }
  int rename(const std::string &from, const std::string &to) override {
    std::error_code ec;
    // Replaces a file that is already at the new name, whereas create_hard_link above fails if the
    // name is taken.
    fs::rename(from, to, ec);
    return ec ? failed(ec) : 0;
  }
  int remove(const std::string &path) override {
    std::error_code ec;
    // The library returns false without an error when nothing is there. That is turned into ENOENT
    // here, so a missing file is a failure, as it is on the memory disk.
    if (!fs::remove(path, ec) && !ec)
      ec = std::make_error_code(std::errc::no_such_file_or_directory);
    return ec ? failed(ec) : 0;
  }
  int list(const std::string &dir, std::vector<std::string> &names) override {
    std::error_code ec;
    names.clear();
    // ec is tested before each step, so an error on opening or on moving ahead ends the loop and
    // is returned below. names may then hold a part of the folder.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end;
         it.increment(ec))
      names.push_back(it->path().filename().string());
    return ec ? failed(ec) : 0;
  }
  int syncfolder(const std::string &dir) override {
    return ::syncfolder(dir.c_str());
  }
  int lock(const std::string &path) override {
    return lockfolder(path.c_str(), false);
  }
  int unlock(int handle, const std::string &path) override {
    return unlockfolder(handle, path.c_str(), false);
  }
};
} // namespace

disk &realdisk() {
  // Built at the first call and shared by all later ones, so the reference stays valid after the
  // function returns.
  static systemdisk d;
  return d;
}
