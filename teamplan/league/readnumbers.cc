// Reading a league the way teampick reads it, noting every difference
// between what it reads and what the files seem to say.
#include "league.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>

#include "extract.h"
#include "guardbuf.h"
#include "wording.h"
#include "team.h"

std::string joinpath(const std::string &dir, const char *file) {
  if (dir.empty()) return file;
  if (dir.back() == '/') return dir + file;
  return dir + "/" + file;
}

static void note(std::vector<finding> &found, const std::string &file,
                 const place &at, const std::string &text) {
  finding f;
  f.file = file;
  f.placed = true;
  f.at = at;
  f.text = text;
  found.push_back(f);
}

static void unplaced(std::vector<finding> &found, const std::string &file,
                     const std::string &text) {
  finding f;
  f.file = file;
  f.text = text;
  found.push_back(f);
}

// Who reads a league this way: teampick for 30 teams, only teamplan for
// other sizes.
static std::string reader(int n) {
  return n == nteams ? "teampick" : "teamplan";
}

static std::string cantopen(int err) {
  return std::string("cannot open it (") + std::strerror(err) + ")";
}

// A folder opens as a file on POSIX systems (its reads then fail) but not
// on Windows, where it would look like a missing file; so it is taken as
// unreadable before it is opened, the same everywhere.
static bool isfolder(const std::string &path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

// Opens path for reading bytes; false with errno set when it cannot be
// opened, or with error EISDIR when it is a folder.
static bool openbytes(std::filebuf &fb, const std::string &path, int &error) {
  error = 0;
  if (isfolder(path)) {
    error = EISDIR;
    return false;
  }
  errno = 0;
  return fb.open(path, std::ios::in | std::ios::binary) != nullptr;
}

int countnames(const std::string &path, int &error) {
  std::filebuf fb;
  if (!openbytes(fb, path, error)) return -1;
  guardbuf guard(&fb);
  std::istream in(&guard);
  char name[namemax + 1];
  int n = 0;
  while (n <= leaguemax && readword(in, true, name)) n++;
  error = guard.error;
  return n;
}

// How many whitespace-separated words the file holds as teampick's
// reading sees them, counting at most to most; -1 when it cannot be opened.
// error gets the errno of a failed read, else 0.
static long long countwords(const std::string &path, long long most,
                            int &error);

int leaguesize(const std::string &dir, int &names, readfailure &failed) {
  int error = 0;
  names = countnames(joinpath(dir, "teams.dat"), error);
  if (error) failed = {"teams.dat", error};
  long long words =
      countwords(joinpath(dir, "numbers.dat"), nteams * nteams + 1, error);
  if (error && !failed.file) failed = {"numbers.dat", error};
  if (names != nteams && words == nteams * nteams) return nteams;
  return names >= leaguemin && names <= leaguemax ? names : 0;
}

// At the end of what teampick reads: when that end is a Ctrl+Z with more
// than blanks after it, says that the rest is never read.
static void ctrlz(posbuf &b, const std::string &file, int n,
                  std::vector<finding> &found) {
  if (b.sgetc() != 26) return;
  place at = b.where();
  b.sbumpc();
  int c;
  while ((c = b.sbumpc()) != EOF)
    if (!iswhite(c)) {
      note(found, file, at,
           "a Ctrl+Z (byte 26) ends the file here for " + reader(n) +
               ": it never reads what follows");
      return;
    }
}

// Counts the whitespace-separated words left, as teampick's reading sees
// them (up to a Ctrl+Z).
static long long wordsleft(posbuf &b) {
  long long n = 0;
  int c;
  while ((c = skipblank(&b, true)) != EOF) {
    n++;
    while ((c = peekc(&b, true)) != EOF && !iswhite(c)) b.sbumpc();
  }
  return n;
}

static long long countwords(const std::string &path, long long most,
                            int &error) {
  std::filebuf fb;
  if (!openbytes(fb, path, error)) return -1;
  guardbuf guard(&fb);
  long long n = 0;
  int c;
  while (n < most && (c = skipblank(&guard, true)) != EOF) {
    n++;
    while ((c = peekc(&guard, true)) != EOF && !iswhite(c)) guard.sbumpc();
  }
  error = guard.error;
  return n;
}

// "entries 124 to 900 (from row 5, column 4) keep their values ...".
static std::string keeps(long long k, long long total, int n) {
  std::string at = "row " + std::to_string(k / n + 1) + ", column " +
                   std::to_string(k % n + 1);
  std::string s;
  if (k == total - 1)
    s = "entry " + std::to_string(total) + " (" + at + ") keeps its value";
  else
    s = "entries " + std::to_string(k + 1) + " to " + std::to_string(total) +
        " (from " + at + ") keep their values";
  if (n != nteams) return s + " of 0";
  return s + " from teampick's previous run (0 in a fresh process)";
}

// The raw bytes without the carriage returns teampick drops.
static std::string noreturns(const std::string &raw) {
  std::string s;
  for (char c : raw)
    if (c != '\r') s += c;
  return s;
}

// raw without the carriage returns at its end (those of a CR LF line end).
static std::string trimreturns(const std::string &raw) {
  std::size_t n = raw.size();
  while (n > 0 && raw[n - 1] == '\r') n--;
  return raw.substr(0, n);
}

namespace {
// One value as teampick reads it out of a word of the file.
struct part {
  std::size_t begin; // offset of its first byte in the word's copy
  bool ok;           // whether it was read as a number
  short value;       // what teampick stores
};
} // namespace

// How a lone value written as text (carriage returns dropped) looks to a
// reader; empty when it looks like what teampick stores.
static std::string looks(const std::string &raw, const std::string &text,
                         short value, int n) {
  std::string who = reader(n);
  std::size_t i = 0;
  bool neg = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+'))
    neg = text[i++] == '-';
  int base = 10;
  std::size_t digits = i;
  if (text.size() > i + 1 && text[i] == '0') {
    if (text[i + 1] == 'x' || text[i + 1] == 'X') {
      base = 16;
      digits = i + 2;
    } else {
      base = 8;
      digits = i + 1;
    }
  }
  // The value as written in its base, and read as decimal, held exactly up
  // to a limit far beyond 16 bits.
  const long long big = 1000000000000LL;
  long long exact = 0, decimal = 0;
  bool huge = false;
  for (std::size_t j = digits; j < text.size(); j++) {
    char c = text[j];
    int d = c >= 'a' ? c - 'a' + 10 : c >= 'A' ? c - 'A' + 10 : c - '0';
    exact = exact * base + d;
    if (d < 10) decimal = decimal * 10 + d;
    if (exact > big || decimal > big) huge = true;
    if (huge) break;
  }
  if (neg) {
    exact = -exact;
    decimal = -decimal;
  }
  std::string s;
  const std::string modulo = "keeps numbers modulo 65536 (-32768 to 32767)";
  std::string v = std::to_string(value);
  if (base != 10 && (base == 16 || huge || decimal != value)) {
    s = quote(raw) + (base == 16 ? " is hexadecimal"
                                 : " is octal (it starts "
                                   "with 0)");
    if (!huge && exact == value)
      s += ": " + who + " reads " + v;
    else
      s += (huge ? "" : " for " + std::to_string(exact)) + ": " + who +
           " stores " + v + ", as it " + modulo;
  } else if (base == 10 && (huge || exact != value)) {
    s = quote(raw) + " is stored as " + v + ": " + who + " " + modulo;
  }
  if (!s.empty() && value == 0) s += ", and 0 means the teams never meet";
  return s;
}

// The findings for one whitespace-separated word of numbers.dat that
// teampick read as `parts` (the last one failed when `failed`).
static void word(const std::string &raw, const std::vector<part> &parts,
                 bool failed, long long k, long long total, int n,
                 const std::string &file, const place &at,
                 std::vector<finding> &found) {
  std::string shown = trimreturns(raw);
  if (shown.find('\r') != std::string::npos)
    note(found, file, at,
         quote(shown) + ": " + reader(n) +
             " drops the carriage return inside it and reads " +
             quote(noreturns(shown)));
  auto text = [&](std::size_t i) {
    std::size_t end = i + 1 < parts.size() ? parts[i + 1].begin : raw.size();
    if (parts[i].begin >= raw.size()) return std::string();
    return noreturns(raw.substr(parts[i].begin, end - parts[i].begin));
  };
  if (parts.size() == 1 && !failed) {
    std::string s = looks(shown, noreturns(shown), parts[0].value, n);
    if (!s.empty()) note(found, file, at, s);
    return;
  }
  if (parts.size() == 1) {
    std::string t = noreturns(shown);
    std::string why;
    std::size_t i = t.size() > 0 && (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (i == 1 && (t.size() == 1 || t[1] < '0' || t[1] > '9'))
      why = " (a sign must be followed directly by a digit)";
    else if (t.size() >= i + 2 && t[i] == '0' &&
             (t[i + 1] == 'x' || t[i + 1] == 'X'))
      why = " (0x must be followed by a hexadecimal digit)";
    note(found, file, at,
         quote(shown) + " is not a number" + why + ": " + reader(n) +
             " stops reading here, so " + keeps(k, total, n));
    return;
  }
  std::size_t nok = failed ? parts.size() - 1 : parts.size();
  std::string s = quote(shown) + " is read as ";
  if (nok > 1) s += std::to_string(nok) + " values, ";
  bool octal = false;
  for (std::size_t i = 0; i < nok; i++) {
    if (i > 0) s += i + 1 == nok ? " and " : ", ";
    if (i == 5 && nok > 6) {
      s += "...";
      i = nok - 2;
      continue;
    }
    s += std::to_string(parts[i].value);
    // A leading 0 stops before an 8 or 9, which starts the next value.
    std::string t = text(i), u = i + 1 < parts.size() ? text(i + 1) : "";
    std::size_t z = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (t.size() > z && t[z] == '0' && !u.empty() &&
        (u[0] == '8' || u[0] == '9'))
      octal = true;
  }
  if (octal)
    s += " (a leading 0 makes a number octal, and 8 and 9 are not octal "
         "digits)";
  if (failed)
    s += ", then " + reader(n) + " stops at " + quote(text(parts.size() - 1)) +
         ", which is not a number, so " + keeps(k, total, n);
  note(found, file, at, s);
}

// The three bytes an editor saving "UTF-8 with BOM" puts first.
static const char bom[] = "\xef\xbb\xbf";

// Whether the word read at `at` is the file's first and starts with a
// byte-order mark.
static bool startswithbom(const place &at, const std::string &raw) {
  return at.offset == 0 && raw.compare(0, 3, bom) == 0;
}

// The start of the finding for a byte-order mark, up to "first value" or
// "first name".
static std::string bomstart(int n, const char *what) {
  return "starts with a UTF-8 byte-order mark (EF BB BF); " + reader(n) +
         " reads it as part of the first " + what;
}

// Reads numbers.dat from b, as readnumbersfrom says.
static void readnumbers(posbuf &b, league &lg, std::vector<finding> &found) {
  const std::string &file = lg.numbersfile;
  long long total = static_cast<long long>(lg.n) * lg.n;
  std::istream in(&b);
  long long k = 0;
  while (k < total) {
    if (skipblank(&b, true) == EOF) {
      place at = b.where();
      ctrlz(b, file, lg.n, found);
      note(found, file, at,
           "the file ends after " + std::to_string(k) + " of " +
               count(total, "value") + ": " + keeps(k, total, lg.n));
      return;
    }
    place at = b.where();
    std::vector<part> parts;
    bool failed = false;
    b.record(256);
    for (;;) {
      place pa = b.where();
      part p{static_cast<std::size_t>(b.kept), false, 0};
      if (!readint(in, true, p.value)) {
        int c;
        while ((c = peekc(&b, true)) != EOF && !iswhite(c)) b.sbumpc();
        parts.push_back(p);
        failed = true;
        break;
      }
      p.ok = true;
      parts.push_back(p);
      lg.value[static_cast<std::size_t>(k)] = p.value;
      lg.where[static_cast<std::size_t>(k)] = pa;
      lg.nread = ++k;
      int c = peekc(&b, true);
      if (c == EOF || iswhite(c) || k == total) break;
    }
    std::string raw = b.stop();
    if (startswithbom(at, raw)) {
      // No number starts with the mark's first byte, so nothing is read.
      note(found, file, at,
           bomstart(lg.n, "value") + ": that is then not a number, so " +
               reader(lg.n) + " reads none of the file and " +
               keeps(0, total, lg.n));
      return;
    }
    word(raw, parts, failed, k, total, lg.n, file, at, found);
    if (failed) return;
  }
  int c = skipblank(&b, true);
  if (c != EOF) {
    place at = b.where();
    long long more = wordsleft(b);
    note(found, file, at,
         "more than " + count(total, "value") + ": " + reader(lg.n) +
             " reads the first " + std::to_string(total) +
             " and ignores the rest from here (" + std::to_string(more) +
             " more)");
  }
  ctrlz(b, file, lg.n, found);
}

// What a byte-order mark at the start of teams.dat does to the first name,
// whose bytes (carriage returns dropped) are `text`.
static std::string bomname(int n, const std::string &text) {
  std::string s = bomstart(n, "name") + ": ";
  if (text.size() == 3)
    return s + "it stands alone, so team 1's name is these 3 invisible "
               "bytes and every name after it goes to the next team";
  return s + "team 1's name holds these 3 bytes before " +
         quote(text.substr(3)) +
         ", which some consoles show as stray "
         "characters";
}

// Reads teams.dat from b, as readnamesfrom says.
static void readnames(posbuf &b, league &lg, std::vector<finding> &found) {
  const std::string &file = lg.teamsfile;
  std::istream in(&b);
  for (int k = 0; k < lg.n; k++) {
    if (skipblank(&b, true) == EOF) {
      place at = b.where();
      ctrlz(b, file, lg.n, found);
      std::string empty =
          k + 1 == lg.n ? "the name of team " + std::to_string(lg.n) + " empty"
                        : "the names of teams " + std::to_string(k + 1) +
                              " to " + std::to_string(lg.n) + " empty";
      note(found, file, at,
           "the file ends after " + std::to_string(k) + " of " +
               count(lg.n, "name") + ": " + reader(lg.n) + " leaves " + empty);
      return;
    }
    place at = b.where();
    char name[namemax + 1];
    b.record(256);
    readword(in, true, name);
    std::string raw = trimreturns(b.stop());
    long long length = b.kept - b.returns;
    lg.name[static_cast<std::size_t>(k)] = name;
    lg.namewhere[static_cast<std::size_t>(k)] = at;
    lg.nnames = k + 1;
    if (startswithbom(at, raw))
      note(found, file, at, bomname(lg.n, noreturns(raw)));
    if (raw.find('\r') != std::string::npos)
      note(found, file, at,
           "name " + quote(raw) + ": " + reader(lg.n) +
               " drops the carriage return inside it and reads " +
               quote(noreturns(raw)));
    if (length > namemax) {
      std::size_t cut = std::strlen(name);
      std::string s = "name " + quote(noreturns(raw)) + " is " +
                      std::to_string(length) + " bytes long: " + reader(lg.n) +
                      " keeps the first " + std::to_string(cut) + ", " +
                      quote(name);
      if (static_cast<int>(cut) < namemax)
        s += ", so as not to split a character";
      note(found, file, at, s);
    }
  }
  if (skipblank(&b, true) != EOF) {
    place at = b.where();
    long long more = wordsleft(b);
    note(found, file, at,
         "more than " + count(lg.n, "name") + ": " + reader(lg.n) +
             " ignores the rest from here (" + std::to_string(more) + " more)");
  }
  ctrlz(b, file, lg.n, found);
}

void readnumbersfrom(std::streambuf *src, league &lg,
                     std::vector<finding> &found) {
  guardbuf guard(src);
  posbuf b(&guard);
  readnumbers(b, lg, found);
  if (guard.error) lg.unreadable = {"numbers.dat", guard.error};
}

void readnamesfrom(std::streambuf *src, league &lg,
                   std::vector<finding> &found) {
  guardbuf guard(src);
  posbuf b(&guard);
  readnames(b, lg, found);
  if (guard.error) lg.unreadable = {"teams.dat", guard.error};
}

void readnumbersfile(const std::string &path, league &lg,
                     std::vector<finding> &found) {
  std::filebuf fb;
  int error;
  if (!openbytes(fb, path, error)) {
    if (error) {
      lg.unreadable = {"numbers.dat", error};
      return;
    }
    unplaced(found, lg.numbersfile,
             cantopen(errno) +
                 (lg.n == nteams ? ": teampick keeps every entry at its value "
                                   "from its previous run (0 in a fresh "
                                   "process, where no two teams meet)"
                                 : ": teamplan takes every entry as 0, where "
                                   "no two teams meet"));
    return;
  }
  readnumbersfrom(&fb, lg, found);
}

void readnamesfile(const std::string &path, league &lg,
                   std::vector<finding> &found) {
  std::filebuf fb;
  int error;
  if (!openbytes(fb, path, error)) {
    if (error) {
      lg.unreadable = {"teams.dat", error};
      return;
    }
    unplaced(found, lg.teamsfile,
             cantopen(errno) + ": " + reader(lg.n) +
                 " shows every team's name as empty");
    return;
  }
  readnamesfrom(&fb, lg, found);
}

void readleague(const std::string &dir, const std::string &shown, int n,
                league &lg, std::vector<finding> &found) {
  lg.n = n;
  std::size_t cells = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  lg.value.assign(cells, 0);
  lg.where.assign(cells, place());
  lg.nread = 0;
  lg.name.assign(static_cast<std::size_t>(n), std::string());
  lg.namewhere.assign(static_cast<std::size_t>(n), place());
  lg.nnames = 0;
  lg.numbersfile = joinpath(shown, "numbers.dat");
  lg.teamsfile = joinpath(shown, "teams.dat");
  lg.unreadable = readfailure();
  readnumbersfile(joinpath(dir, "numbers.dat"), lg, found);
  if (lg.unreadable.file) return;
  readnamesfile(joinpath(dir, "teams.dat"), lg, found);
}

std::string cantread(const std::string &shown, const readfailure &failed) {
  return "teamplan: " + joinpath(shown, failed.file) +
         ": cannot read: " + std::strerror(failed.error) + "\n";
}

bool loadleague(const std::string &dir, const std::string &shown, int teams,
                league &lg, std::ostream &err) {
  for (const char *file : {"numbers.dat", "teams.dat"}) {
    std::filebuf fb;
    int error;
    if (!openbytes(fb, joinpath(dir, file), error)) {
      if (error)
        err << cantread(shown, {file, error});
      else
        err << "teamplan: " << joinpath(shown, file) << ": " << cantopen(errno)
            << '\n';
      return false;
    }
  }
  int n = teams, names = 0;
  if (n == 0) {
    readfailure failed;
    n = leaguesize(dir, names, failed);
    if (failed.file) {
      err << cantread(shown, failed);
      return false;
    }
    if (n == 0) {
      err << "teamplan: " << joinpath(shown, "teams.dat") << ": "
          << (names > leaguemax ? "more than " + count(leaguemax, "name")
                                : count(names, "name"))
          << ", but a league has " << leaguemin << " to " << leaguemax
          << " teams (or say how many with --teams N)\n";
      return false;
    }
  }
  std::vector<finding> found;
  readleague(dir, shown, n, lg, found);
  if (lg.unreadable.file) {
    err << cantread(shown, lg.unreadable);
    return false;
  }
  if (!found.empty())
    err << "teamplan: warning: the data files"
        << (shown.empty() ? "" : " in " + shown) << " have "
        << count(static_cast<long long>(found.size()), "problem")
        << "; run 'teamplan check" << (shown.empty() ? "" : " " + shown)
        << "' for details\n";
  return true;
}

bool plays(const league &lg, int a, int b) {
  std::size_t n = static_cast<std::size_t>(lg.n);
  std::size_t x = static_cast<std::size_t>(a), y = static_cast<std::size_t>(b);
  return lg.value[x * n + y] != 0 || lg.value[y * n + x] != 0;
}
