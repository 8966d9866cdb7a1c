// Writing a command's output file: refused over an input, else whole or
// not at all.
#include "output.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "journal.h"
#include "lock.h"
#include "teamdata/cannot.h"
#include "teamdata/path.h"
#include "teamdata/terminaltext.h"
#include "writefile.h"

namespace fs = std::filesystem;

// path made absolute with its links and dot parts resolved as far as it
// exists, so that two spellings of one path compare equal.
static std::string resolved(const std::string &path) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
  return ec ? path : p.lexically_normal().string();
}

// The file read that file is, "" when none: the same file, or the path of
// one of the folder's files that a reader reads or takes turns on.
static std::string inputat(disk &d, const readfiles &read,
                           const std::string &file) {
  fileid id;
  if (d.identify(file, id) == 0)
    for (std::size_t i = 0; i < read.ids.size(); i++)
      if (read.ids[i] == id) return read.paths[i];
  const std::string target = resolved(file);
  for (const char *name : {"numbers.dat", "teams.dat", lockname, journalname}) {
    if (resolved(joinpath(read.dir, name)) == target)
      return joinpath(read.shown, name);
  }
  return "";
}

// Where a write to file lands: links are followed, as a plain write would
// follow them, to the file they lead to (made when it is not there yet),
// so that the link stays; file itself when it is no link or a loop.
static std::string linkend(const std::string &file) {
  std::error_code ec;
  fs::path p = file;
  for (int hops = 0; hops < 40; hops++) {
    // Not there (an error to some libraries) is where the write goes.
    if (!fs::is_symlink(fs::symlink_status(p, ec))) return p.string();
    fs::path to = fs::read_symlink(p, ec);
    if (ec) return file;
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  return file;
}

// Writes text to a device or FIFO that is there; 0, or -1 with errno set.
static int writeexisting(disk &d, const std::string &file,
                         const std::string &text) {
  int f = d.openexisting(file);
  if (f < 0) return -1;
  const char *p = text.data();
  std::size_t left = text.size();
  int status = 0;
  while (left > 0) {
    long n = d.writesome(f, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      status = -1;
      break;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  int saved = errno;
  if (d.closefile(f) != 0 && status == 0) return -1;
  errno = saved;
  return status;
}

// "teamplan: cannot write FILE: REASON" and status 2.
static exitstatus cantwrite(std::ostream &err, const std::string &file,
                            const std::string &reason) {
  err << "teamplan: " << cannot("write", file, reason) << '\n';
  return exitusage;
}

exitstatus writeoutput(disk &d, const readfiles &read, const std::string &file,
                       const std::string &text, std::ostream &err) {
  std::string input = inputat(d, read, file);
  if (!input.empty())
    return cantwrite(err, file,
                     input == file
                         ? "it is one of the files this command reads"
                         : "it is " + terminalpath(input) +
                               ", one of the files this command reads");
  std::string target = linkend(file);
  int special = d.special(target);
  if (special < 0 && errno != ENOENT)
    return cantwrite(err, file, reasonfor(errno));
  if (special > 0) {
    if (writeexisting(d, target, text) != 0)
      return cantwrite(err, file, reasonfor(errno));
    return exitfine;
  }
  if (d.replaceable(target) != 0) return cantwrite(err, file, reasonfor(errno));
  std::string tmp, why, stays;
  if (!writetemp(d, target, text, tmp, why, stays)) {
    if (!tmp.empty())
      err << "teamplan: the temporary file " << terminalpath(tmp)
          << " is left behind (" << stays << "); remove it\n";
    return cantwrite(err, file, why);
  }
  if (!movetemp(d, tmp, target, why)) {
    std::string left;
    if (!droptemp(d, tmp, left))
      err << "teamplan: the temporary file " << terminalpath(tmp)
          << " is left behind (" << left << "); remove it\n";
    return cantwrite(err, file, why);
  }
  return exitfine;
}
