// Reading a season's folder: found, locked shared, each file opened once
// and read, the lock let go; the one load sequence of every reader.
#include "season.h"

#include <cerrno>

#include "capbuf.h"
#include "journal.h"
#include "league/check.h"
#include "league/wording.h"
#include "lock.h"
#include "teamdata/cannot.h"
#include "teamdata/path.h"
#include "teamdata/terminaltext.h"

std::string cantread(const std::string &shown, const readfailure &failed) {
  return "teamplan: " +
         cannot("read", joinpath(shown, failed.file), reasonfor(failed.error)) +
         "\n";
}

// As cantread, for a file that failed while it was read: a device, FIFO
// or socket read to its cap is said to go on.
static std::string cantreadon(const std::string &shown,
                              const readfailure &failed) {
  if (failed.error != pastcap) return cantread(shown, failed);
  return "teamplan: " +
         cannot("read", joinpath(shown, failed.file),
                "it is not a plain file and goes on past " +
                    std::to_string(capbytes >> 20) + " MiB") +
         "\n";
}

bool findfolder(disk &d, const std::string &dir, std::ostream &err) {
  if (d.folder(dir) == 0) return true;
  int error = errno;
  err << "teamplan: "
      << cannot("read", dir,
                error == ENOTDIR ? "it is not a folder" : reasonfor(error))
      << '\n';
  return false;
}

// Opens one data file of dir through d into file, noting which file it is;
// one that is not a plain file is read up to capbytes. 0, or the errno of
// telling which kind of file it is (a failed open is noted in file).
static int opendata(disk &d, const std::string &dir, const char *name,
                    openeddata &file, season &s) {
  std::string path = joinpath(dir, name);
  std::unique_ptr<std::streambuf> in;
  fileid id;
  if (d.openread(path, in, id) != 0) {
    file.failed(errno ? errno : EIO);
    return 0;
  }
  int special = d.special(path);
  if (special < 0) return errno ? errno : EIO;
  if (special) in = std::make_unique<capbuf>(std::move(in), capbytes);
  file.take(std::move(in));
  s.reads.ids.push_back(id);
  s.reads.paths.push_back(joinpath(s.reads.shown, name));
  return 0;
}

// The size the league is read at: --teams, else as the files make it. For
// check a size neither file gives is 30 (and s.size says so when not 30);
// else it is an error. 0 after a message on err.
static int leaguesizefor(const seasonfolder &f, bool forcheck,
                         leaguefiles &files, season &s, std::ostream &err) {
  if (f.teams != 0) {
    if (forcheck) s.size = sizeproblem(f.shown, f.teams, 0, f.teams);
    return f.teams;
  }
  int names = 0;
  readfailure failed;
  int n = leaguesize(files, names, failed);
  if (failed.file) {
    err << cantreadon(f.shown, failed);
    return 0;
  }
  if (n == 0 && forcheck) return nteams;
  if (forcheck) s.size = sizeproblem(f.shown, 0, names, n);
  if (n == 0)
    err << "teamplan: " << terminalpath(joinpath(f.shown, "teams.dat")) << ": "
        << (names > leaguemax ? "more than " + plural(leaguemax, "name")
                              : plural(names, "name"))
        << ", but a league has " << leaguemin << " to " << leaguemax
        << " teams (or say how many with --teams N)\n";
  return n;
}

// Notes in s what the journal of an import that was stopped while it
// replaced the pair says, when there is one; false after a message when it
// cannot be read.
static bool readstopped(disk &d, const seasonfolder &f, season &s,
                        std::ostream &err) {
  journal j;
  int found = readjournal(d, f.dir, j);
  if (found < 0) {
    int error = errno;
    err << "teamplan: "
        << cannot("read", joinpath(f.shown, journalname),
                  error == EINVAL ? "it is not the journal of an import"
                                  : reasonfor(error))
        << '\n';
    return false;
  }
  if (found > 0) s.stopped = journalnote(d, f.dir, f.shown, j, s.mixed);
  return true;
}

// Reads the season of f under the folder's lock taken shared: both files
// are of one pair, whatever an import does meanwhile.
static bool readseason(disk &d, const seasonfolder &f, bool forcheck, season &s,
                       std::ostream &err) {
  if (!findfolder(d, f.dir, err)) return false;
  s.reads.dir = f.dir;
  s.reads.shown = f.shown;
  folderlock lock;
  std::string why;
  if (!lockforreading(d, f.dir, lock, why)) {
    err << "teamplan: cannot lock the folder " << terminalpath(f.dir) << ": "
        << why << '\n';
    return false;
  }
  leaguefiles files;
  for (const char *name : {"numbers.dat", "teams.dat"})
    if (int error = opendata(d, f.dir, name,
                             name[0] == 'n' ? files.numbers : files.teams, s)) {
      err << cantread(f.shown, {name, error});
      return false;
    }
  // A data file that cannot be opened is said before the journal, which
  // cannot be read then either in a folder that may not be searched.
  if (!forcheck)
    for (const openeddata *o : {&files.numbers, &files.teams})
      if (o->error) {
        err << cantread(
            f.shown,
            {o == &files.numbers ? "numbers.dat" : "teams.dat", o->error});
        return false;
      }
  if (!readstopped(d, f, s, err)) return false;
  int n = leaguesizefor(f, forcheck, files, s, err);
  if (n == 0) return false;
  readleague(files, f.shown, n, s.lg, s.found);
  unlockreading(lock);
  if (s.lg.unreadable.file) {
    err << cantreadon(f.shown, s.lg.unreadable);
    return false;
  }
  return true;
}

bool readforcheck(disk &d, const seasonfolder &f, season &s,
                  std::ostream &err) {
  return readseason(d, f, true, s, err);
}

bool loadseason(disk &d, const seasonfolder &f, season &s, std::ostream &err) {
  if (!readseason(d, f, false, s, err)) return false;
  if (!s.stopped.empty())
    err << "teamplan: " << (s.mixed ? "warning: " : "note: ") << s.stopped
        << '\n';
  if (!s.found.empty())
    err << "teamplan: warning: the data files"
        << (f.shown.empty() ? "" : " in " + terminalpath(f.shown)) << " have "
        << plural(static_cast<long long>(s.found.size()), "problem")
        << "; run 'teamplan check"
        << (f.shown.empty() ? "" : " " + terminalpath(f.shown))
        << "' for details\n";
  return true;
}
