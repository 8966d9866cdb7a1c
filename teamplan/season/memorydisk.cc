// The in-memory disk of the fault tests.
#include "memorydisk.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ios>
#include <system_error>

// The folder part of path, "" when none.
static std::string folderof(const std::string &path) {
  // Only the last slash counts: "s/teams.dat" gives "s", while "teams.dat" and "/teams.dat" both
  // give "".
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

// Matches on the exact folder part, so "s/a/b" is found in "s/a" but not in "s". It copies the
// contents and does not go through fails(), so a test can look at the result without moving the
// call count.
std::map<std::string, std::string>
memorydisk::in(const std::string &dir) const {
  std::map<std::string, std::string> found;
  for (const auto &f : files)
    if (folderof(f.first) == dir)
      found[f.first.substr(dir.size() + 1)] = *f.second;
  return found;
}

// Counts and logs the call before deciding, so calls that succeed are numbered too. With failat 3,
// call 3 fails and call 4 succeeds again, unless onwards is set.
bool memorydisk::fails(const std::string &call) {
  calls++;
  log.push_back(call);
  if (failat == 0 || calls < failat || (calls > failat && !onwards))
    return false;
  // A call that the prefix rules out has still been counted: with failat 3 and only "rename",
  // nothing fails at call 3 if that is an "open".
  if (!only.empty() && call.compare(0, only.size(), only) != 0) return false;
  errno = error;
  return true;
}

namespace {
// A file opened for reading: its bytes as they were at the open (a rename
// over the name leaves them), a chunk a read, each read a call of the disk
// that can fail; it seeks back to its start as a file does.
struct memoryread : std::streambuf {
  memorydisk &d;
  // Shared ownership keeps the contents alive for this reader after the name is removed or renamed
  // over.
  std::shared_ptr<std::string> bytes;
  std::string path;
  // How far bytes have been handed to the get area, which is ahead of the reader while part of a
  // chunk is unread.
  std::size_t at = 0;

  memoryread(memorydisk &disk, std::shared_ptr<std::string> b,
             const std::string &p)
      : d(disk), bytes(std::move(b)), path(p) {}

  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    // Asked before the end is checked, so the read that finds the end is a call as well: 100 bytes
    // in chunks of 64 take three calls (64, 36, then none).
    if (d.fails("read " + path))
      throw std::ios_base::failure(
          "read failed", std::error_code(errno, std::system_category()));
    if (at >= bytes->size()) return traits_type::eof();
    std::size_t n = std::min(d.chunk, bytes->size() - at);
    // The get area points straight into the shared string; nothing is copied here.
    char *p = &(*bytes)[at];
    at += n;
    setg(p, p, p + n);
    return traits_type::to_int_type(*gptr());
  }
  // One read of up to n bytes is one call, as read(2) is: what it gives is
  // kept even when the next one fails.
  std::streamsize xsgetn(char *s, std::streamsize n) override {
    if (n <= 0) return 0;
    // Refills at most once and only when the chunk is used up, so a request for 1000 bytes with a
    // chunk of 64 gives 64 and the caller has to ask again.
    if (gptr() == egptr() &&
        traits_type::eq_int_type(underflow(), traits_type::eof()))
      return 0;
    std::streamsize got = std::min<std::streamsize>(n, egptr() - gptr());
    traits_type::copy(s, gptr(), static_cast<std::size_t>(got));
    gbump(static_cast<int>(got));
    return got;
  }
  pos_type seekoff(off_type off, std::ios_base::seekdir dir,
                   std::ios_base::openmode) override {
    // Only asking for the current position is supported here; going back to the start is seekpos's
    // work.
    if (off != 0 || dir != std::ios_base::cur) return pos_type(off_type(-1));
    // Takes off what is still unread: after 10 bytes of a first chunk of 64, 64 - 54 gives 10.
    return pos_type(static_cast<off_type>(at) - (egptr() - gptr()));
  }
  pos_type seekpos(pos_type p, std::ios_base::openmode) override {
    if (p != pos_type(0) || d.fails("seek " + path))
      return pos_type(off_type(-1));
    at = 0;
    // Without emptying the get area, the rest of the old chunk would be read before the bytes at
    // the start.
    setg(nullptr, nullptr, nullptr);
    return p;
  }
};
} // namespace

int memorydisk::folder(const std::string &path) {
  if (fails("folder " + path)) return -1;
  // A folder need not be listed in folders: a file directly in it is enough to make it exist.
  if (folders.count(path) || !in(path).empty()) return 0;
  errno = files.count(path) ? ENOTDIR : ENOENT;
  return -1;
}

int memorydisk::openread(const std::string &path,
                         std::unique_ptr<std::streambuf> &in, fileid &id) {
  if (fails("open " + path)) return -1;
  if (folders.count(path)) {
    errno = EISDIR;
    return -1;
  }
  // Also keeps the files[path] below from creating an empty entry for a missing name. As identify
  // counts no call, an open is one call.
  if (identify(path, id) != 0) return -1;
  in = std::make_unique<memoryread>(*this, files[path], path);
  return 0;
}

int memorydisk::identify(const std::string &path, fileid &id) {
  auto f = files.find(path);
  if (f == files.end()) {
    errno = ENOENT;
    return -1;
  }
  // Two names of one file share their contents, and so their address.
  id.device = 1;
  // Rename moves the pointer and not the string, so a file keeps its id under its new name.
  id.inode = reinterpret_cast<std::uintptr_t>(f->second.get());
  id.known = true;
  return 0;
}

int memorydisk::special(const std::string &path) {
  if (fails("special " + path)) return -1;
  if (files.count(path) || folders.count(path)) return 0;
  errno = ENOENT;
  return -1;
}

int memorydisk::openexisting(const std::string &path) {
  // No devices in memory.
  errno = fails("openexisting " + path) ? errno : ENODEV;
  return -1;
}

int memorydisk::createnew(const std::string &path) {
  if (fails("create " + path)) return -1;
  if (files.count(path) || folders.count(path)) {
    errno = EEXIST;
    return -1;
  }
  // The name and the descriptor share one string, so what is written shows under the name at once
  // and follows a rename.
  files[path] = std::make_shared<std::string>();
  open[nextfd] = {files[path], 0};
  return nextfd++;
}

long memorydisk::writesome(int fd, const char *bytes, std::size_t n) {
  bool failed = fails("write");
  // A short write looks like success to the caller, which must write the rest itself. A failing
  // write of a single byte gives -1 even with shortwrite set.
  if (failed && shortwrite && n > 1) {
    open.at(fd).bytes->append(bytes, 1);
    return 1;
  }
  if (failed) return -1;
  open.at(fd).bytes->append(bytes, n);
  return static_cast<long>(n);
}

int memorydisk::copymode(int, const std::string &) {
  return fails("copymode") ? -1 : 0;
}

int memorydisk::syncfile(int) {
  return fails("sync") ? -1 : 0;
}

int memorydisk::closefile(int fd) {
  // The descriptor goes whether or not the close reports an error. A close
  // that fails is a write-back that failed, as on a network file system:
  // what was written through the descriptor is lost.
  written w = open.at(fd);
  open.erase(fd);
  if (!fails("close")) return 0;
  int saved = errno;
  // For a file from createnew this is a cut to 0 bytes; its name stays, now with empty contents.
  w.bytes->resize(w.atopen);
  errno = saved;
  return -1;
}

int memorydisk::replaceable(const std::string &path) {
  if (fails("replaceable " + path)) return -1;
  if (folders.count(path)) {
    errno = EISDIR;
    return -1;
  }
  return 0;
}

int memorydisk::stat(const std::string &path, pathstate &state) {
  if (fails("stat " + path)) return -1;
  state = !files.count(path) && !folders.count(path) ? pathstate::missing
          : others.count(path)                       ? pathstate::other
                                                     : pathstate::mine;
  return 0;
}

int memorydisk::link(const std::string &from, const std::string &to) {
  if (fails("link " + from + " " + to)) return -1;
  if (!files.count(from)) {
    errno = ENOENT;
    return -1;
  }
  if (files.count(to) || folders.count(to)) {
    errno = EEXIST;
    return -1;
  }
  // Shares the string instead of copying it, so identify gives both names the same id.
  files[to] = files[from];
  if (others.count(from)) others.insert(to);
  return 0;
}

int memorydisk::rename(const std::string &from, const std::string &to) {
  if (fails("rename " + from + " " + to)) return -1;
  if (!files.count(from)) {
    errno = ENOENT;
    return -1;
  }
  if (folders.count(to)) {
    errno = EISDIR;
    return -1;
  }
  std::shared_ptr<std::string> f = files[from];
  files.erase(from);
  files[to] = f;
  // The replaced file's owner goes with it; then the mark of the moved file, if it has one, goes
  // to the new name.
  others.erase(to);
  if (others.erase(from)) others.insert(to);
  return 0;
}

int memorydisk::remove(const std::string &path) {
  if (fails("remove " + path)) return -1;
  if (!files.erase(path)) {
    errno = ENOENT;
    return -1;
  }
  others.erase(path);
  return 0;
}

int memorydisk::makefolder(const std::string &path) {
  if (fails("makefolder " + path)) return -1;
  if (files.count(path) || folders.count(path)) {
    errno = EEXIST;
    return -1;
  }
  std::string parent = folderof(path);
  if (!parent.empty() && !folders.count(parent)) {
    errno = files.count(parent) ? ENOTDIR : ENOENT;
    return -1;
  }
  folders.insert(path);
  return 0;
}

int memorydisk::removefolder(const std::string &path) {
  if (fails("removefolder " + path)) return -1;
  if (!folders.count(path)) {
    errno = files.count(path) ? ENOTDIR : ENOENT;
    return -1;
  }
  // Anything below it, a file or a folder, keeps it.
  std::string below = path + "/";
  // The names are sorted, so the first one not below "s/" starts with it if any does. The slash
  // keeps "s2/x" from counting as inside "s".
  auto file = files.lower_bound(below);
  auto folder = folders.lower_bound(below);
  if ((file != files.end() &&
       file->first.compare(0, below.size(), below) == 0) ||
      (folder != folders.end() &&
       folder->compare(0, below.size(), below) == 0)) {
    errno = ENOTEMPTY;
    return -1;
  }
  folders.erase(path);
  return 0;
}

int memorydisk::list(const std::string &dir, std::vector<std::string> &names) {
  if (fails("list " + dir)) return -1;
  names.clear();
  // Names come in the map's sorted order, and files only: subfolders are not listed. A folder that
  // is not there gives an empty list, not an error.
  for (const auto &f : in(dir)) names.push_back(f.first);
  return 0;
}

int memorydisk::syncfolder(const std::string &dir) {
  return fails("syncfolder " + dir) ? -1 : 0;
}

// Nothing is held and nobody waits: each lock that does not fail gives handle 1, shared or not.
int memorydisk::lock(const std::string &path, bool) {
  return fails("lock " + path) ? -1 : 1;
}

int memorydisk::unlock(int, const std::string &path, bool) {
  return fails("unlock " + path) ? -1 : 0;
}
