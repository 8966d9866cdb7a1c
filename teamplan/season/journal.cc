// Writing, reading and acting on the journal of a pair being replaced.
#include "journal.h"

#include <cerrno>
#include <cstring>
#include <istream>
#include <memory>
#include <string>

#include "teamdata/guardbuf.h"
#include "teamdata/path.h"
#include "teamdata/terminaltext.h"
#include "writefile.h"

const char journalname[] = ".teamplan-import.journal";

bool writejournal(disk &d, const std::string &dir, const journal &j,
                  std::string &err, std::string &left) {
  const std::string path = joinpath(dir, journalname);
  const std::string text = "teamplan import journal\nbackup " +
                           (j.backup.empty() ? "-" : j.backup) + "\nnumbers " +
                           j.numbers + "\nteams " + j.teams + "\n";
  std::string tmp, stays;
  left.clear();
  if (!writetemp(d, path, text, tmp, err, stays)) {
    if (!tmp.empty())
      left = "teamplan: the temporary file " + tmp + " is left behind (" +
             stays + "); the next import removes it\n";
    return false;
  }
  if (!movetemp(d, tmp, path, err)) {
    if (!droptemp(d, tmp, stays))
      left = "teamplan: the temporary file " + tmp + " is left behind (" +
             stays + "); the next import removes it\n";
    return false;
  }
  if (d.syncfolder(dir) != 0) {
    err = std::strerror(errno);
    if (!dropjournal(d, dir, stays))
      left = "teamplan: " + path + " is left behind (" + stays +
             "); the next import removes it\n";
    return false;
  }
  return true;
}

// The value of the line "key VALUE" read from in, "" when it is not one.
static std::string valueof(std::istream &in, const char *key) {
  std::string line;
  if (!std::getline(in, line)) return "";
  std::string head = std::string(key) + " ";
  if (line.compare(0, head.size(), head) != 0) return "";
  std::string value = line.substr(head.size());
  // A name in the folder, never a path elsewhere.
  if (value.find('/') != std::string::npos || value == "." || value == "..")
    return "";
  return value;
}

int readjournal(disk &d, const std::string &dir, journal &j) {
  std::unique_ptr<std::streambuf> src;
  fileid id;
  if (d.openread(joinpath(dir, journalname), src, id) != 0)
    return errno == ENOENT ? 0 : -1;
  guardbuf guard(src.get());
  std::istream in(&guard);
  std::string first;
  std::getline(in, first);
  j.backup = valueof(in, "backup");
  j.numbers = valueof(in, "numbers");
  j.teams = valueof(in, "teams");
  if (guard.error) {
    errno = guard.error;
    return -1;
  }
  if (first != "teamplan import journal" || j.backup.empty() ||
      j.numbers.empty() || j.teams.empty()) {
    errno = EINVAL;
    return -1;
  }
  if (j.backup == "-") j.backup.clear();
  return 1;
}

bool dropjournal(disk &d, const std::string &dir, std::string &err) {
  if (d.remove(joinpath(dir, journalname)) == 0) return true;
  err = std::strerror(errno);
  return false;
}

// Whether path is there; true too when that cannot be told, so that the
// state is never taken for a better one than it is.
static bool there(disk &d, const std::string &path) {
  pathstate state;
  return d.stat(path, state) != 0 || state != pathstate::missing;
}

// The folder as the user named it, for a sentence: "." for the current one.
static std::string foldername(const std::string &shown) {
  std::string name = shown;
  if (name.size() > 1 && name.back() == '/') name.pop_back();
  return terminalpath(name.empty() ? "." : name);
}

std::string journalnote(disk &d, const std::string &dir,
                        const std::string &shown, const journal &j,
                        bool &mixed) {
  const std::string in = joinpath(shown, "");
  const bool teamsin = !there(d, joinpath(dir, j.teams));
  const bool numbersin = !there(d, joinpath(dir, j.numbers));
  mixed = !teamsin && numbersin;
  std::string kept =
      j.backup.empty() ? "there was no numbers.dat before"
      : there(d, joinpath(dir, j.backup))
          ? "the old numbers.dat is kept as " + terminalpath(in + j.backup)
      // Past both renames the copy is removed before the journal.
      : teamsin ? "the old numbers.dat is removed"
                : "numbers.dat is the old one";
  std::string record = " (" + terminalpath(in + journalname) + "); ";
  if (mixed)
    return terminalpath(in) + "numbers.dat and " + terminalpath(in) +
           "teams.dat may not be one pair: an import was stopped between "
           "replacing the two" +
           record + kept + "; the next import there puts the old pair back";
  return "an import into " + foldername(shown) + " was stopped " +
         (teamsin ? "after it replaced both data files, which are one pair"
                  : "before it replaced either data file") +
         record + kept + "; the next import there sets this right";
}

// Puts the old numbers.dat back at pnum from its copy at backup: a rename
// (one between two names of one file does nothing, so the copy may still
// be there after it), or the copy removed when the old one is still in
// place. False with errno set when it cannot.
static bool putback(disk &d, const std::string &backup, const std::string &pnum,
                    bool inplace) {
  if (!inplace && d.rename(backup, pnum) != 0) return false;
  return !there(d, backup) || d.remove(backup) == 0;
}

bool recoverpair(disk &d, const std::string &dir, const std::string &shown,
                 std::ostream &err) {
  journal j;
  int found = readjournal(d, dir, j);
  if (found == 0) return true;
  const std::string in = joinpath(shown, "");
  const std::string jpath = terminalpath(in + journalname);
  if (found < 0) {
    err << "teamplan: cannot read " << jpath << ", left by an import that was "
        << "stopped: " << std::strerror(errno)
        << "; if numbers.dat and teams.dat are one pair, remove it\n";
    return false;
  }
  const std::string pnum = joinpath(dir, "numbers.dat");
  const std::string backup = j.backup.empty() ? "" : joinpath(dir, j.backup);
  const std::string shownbackup = terminalpath(in + j.backup);
  const bool teamsin = !there(d, joinpath(dir, j.teams));
  const bool numbersin = !there(d, joinpath(dir, j.numbers));
  std::string did;
  bool ok = true;
  if (teamsin) {
    // Both renames were made: the pair is the stopped import's, whole.
    ok = backup.empty() || !there(d, backup) || d.remove(backup) == 0;
    did = "finished it: its numbers.dat and teams.dat are one pair";
  } else if (!numbersin) {
    // Nothing was renamed into place: the old pair stands, with its copy.
    ok = backup.empty() || !there(d, backup) ||
         putback(d, backup, pnum, there(d, pnum));
    did = "nothing had been replaced yet";
  } else if (backup.empty()) {
    // teams.dat is as it was, and there was no numbers.dat beside it.
    ok = d.remove(pnum) == 0 || errno == ENOENT;
    did = "removed the numbers.dat it had made (there was none before)";
  } else {
    ok = putback(d, backup, pnum, false);
    did = "put the old numbers.dat back from " + shownbackup;
  }
  if (!ok) {
    err << "teamplan: an import into " << foldername(shown)
        << " was stopped while it replaced the data files, and what it left "
        << "cannot be set right (" << std::strerror(errno) << "): "
        << (teamsin || !numbersin || backup.empty()
                ? "remove " +
                      (backup.empty() ? in + "numbers.dat" : shownbackup)
                : "rename " + shownbackup + " to " + in + "numbers.dat")
        << " and " << jpath << "\n";
    return false;
  }
  std::string why;
  if (!dropjournal(d, dir, why)) {
    err << "teamplan: cannot remove " << jpath << ": " << why << "\n";
    return false;
  }
  err << "teamplan: an import into " << foldername(shown)
      << " was stopped while it replaced the data files; " << did << "\n";
  return true;
}
