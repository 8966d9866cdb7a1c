// The disk teamplan reads and writes: the platform's calls of system.h and
// the standard library's file system.
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "disk.h"
#include "system.h"
#include "teamdata/openfile.h"
#include "tempguard.h"

namespace fs = std::filesystem;

namespace {
// Sets errno from a failed std::filesystem call; -1.
int failed(const std::error_code &ec) {
  errno = ec.category() == std::generic_category() ||
                  ec.category() == std::system_category()
              ? ec.value()
              : EIO;
  if (errno == 0) errno = EIO;
  return -1;
}

struct systemdisk : disk {
  int folder(const std::string &path) override {
    std::error_code ec;
    fs::file_status st = fs::status(path, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) return failed(ec);
    errno = !fs::exists(st) ? ENOENT : ENOTDIR;
    return fs::is_directory(st) ? 0 : -1;
  }
  int openread(const std::string &path, std::unique_ptr<std::streambuf> &in,
               fileid &id) override {
    auto fb = std::make_unique<std::filebuf>();
    if (int error = openforreading(*fb, path)) {
      errno = error;
      return -1;
    }
    // Told after the open, by name: a file put in its place between the
    // two is taken for the one read, which only makes a refused output
    // more likely, never a replaced input.
    if (identify(path, id) != 0) id = fileid();
    in = std::move(fb);
    return 0;
  }
  int identify(const std::string &path, fileid &id) override {
    id = fileid();
    return fileidentity(path.c_str(), id.device, id.inode, id.known);
  }
  int special(const std::string &path) override {
    return specialfile(path.c_str());
  }
  int openexisting(const std::string &path) override {
    return ::openexisting(path.c_str());
  }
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
    fs::rename(from, to, ec);
    return ec ? failed(ec) : 0;
  }
  int remove(const std::string &path) override {
    std::error_code ec;
    if (!fs::remove(path, ec) && !ec)
      ec = std::make_error_code(std::errc::no_such_file_or_directory);
    return ec ? failed(ec) : 0;
  }
  int makefolder(const std::string &path) override {
    std::error_code ec;
    if (fs::create_directory(path, ec)) return 0;
    // A folder that is there already is no error to create_directory.
    if (!ec) ec = std::make_error_code(std::errc::file_exists);
    return failed(ec);
  }
  int removefolder(const std::string &path) override {
    std::error_code ec;
    fs::file_status st = fs::symlink_status(path, ec);
    if (ec) return failed(ec);
    // remove() takes a file as well; only a folder is meant here.
    if (!fs::is_directory(st)) {
      errno = ENOTDIR;
      return -1;
    }
    if (!fs::remove(path, ec) && !ec)
      ec = std::make_error_code(std::errc::no_such_file_or_directory);
    return ec ? failed(ec) : 0;
  }
  int list(const std::string &dir, std::vector<std::string> &names) override {
    std::error_code ec;
    names.clear();
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end;
         it.increment(ec))
      names.push_back(it->path().filename().string());
    return ec ? failed(ec) : 0;
  }
  int syncfolder(const std::string &dir) override {
    return ::syncfolder(dir.c_str());
  }
  int lock(const std::string &path, bool shared) override {
    int handle = lockfolder(path.c_str(), shared);
    // A signal lets the lock go as unlock would; ending the process lets
    // the lock itself go. Killed before this, it leaves an empty lock
    // file, which the next import takes and removes.
    if (handle >= 0) guardlock(handle, path, shared);
    return handle;
  }
  int unlock(int handle, const std::string &path, bool shared) override {
    // Forgotten first: once the file is gone, a waiting run may create a
    // new one at that name, which a signal here must not remove.
    unguardlock(path);
    return unlockfolder(handle, path.c_str(), shared);
  }
};
} // namespace

disk &realdisk() {
  static systemdisk d;
  return d;
}
