// Reading teams.dat the way teampick reads it, with the place of every name
// and a finding wherever the reading differs from how the file looks.
#include <cerrno>
#include <cstring>
#include <istream>

#include "datafile.h"
#include "league.h"
#include "teamdata/extract.h"
#include "teamdata/guardbuf.h"
#include "teamdata/hidden.h"
#include "teamdata/team.h"
#include "wording.h"

// What a byte-order mark at the start of teams.dat does to the first name,
// whose bytes (carriage returns dropped) are `text`.
static std::string bomname(int teams, const std::string &text) {
  std::string s = bomstart(teams, "name") + ": ";
  if (text.size() == 3)
    return s + "it stands alone, so team 1's name is these 3 invisible "
               "bytes and every name after it goes to the next team";
  return s + "team 1's name holds these 3 bytes before " +
         quote(text.substr(3)) +
         ", which some consoles show as stray characters";
}

// Notes each character of the name just read from b (its bytes raw, what
// teampick keeps of it name) that a terminal may act on, at its own place,
// and a NUL byte that ends the name early.
static void notehidden(posbuf &b, const std::string &raw,
                       const std::string &name, int teams,
                       std::vector<finding> &found, const std::string &file) {
  // Where byte j of the name (carriage returns dropped) sits in the file.
  auto placeof = [&](std::size_t j) { return b.placeofbyte(j); };
  const bool thirty = teams == nteams;
  for (std::size_t j = 0; j < name.size(); j++) {
    hiddenchar h = hiddenat(name.data(), name.size(), j);
    if (!actson(h)) {
      j += h.length - 1;
      continue;
    }
    std::string shows = "teamplan shows it as " + hiddenescape(h);
    note(found, file, placeof(j),
         "name " + quote(name) + " holds " + hiddenwords(h) + ": " +
             (thirty ? "teampick prints it as it is, and a terminal may act "
                       "on it or hide it; " +
                           shows
                     : shows));
    j += h.length - 1;
  }
  std::string full = noreturns(raw);
  if (full.size() > name.size() && full[name.size()] == '\0')
    note(found, file, placeof(name.size()),
         "name " + quote(full.substr(0, namemax + 1)) +
             " holds a NUL byte (\\x00): " + whoreads(teams) +
             "'s name ends there, so it shows " + quote(name));
}

// Adds f to found before the first finding of the same file that starts
// after it, so that a file's findings stay in the order of their places.
static void noteinorder(std::vector<finding> &found, finding f) {
  auto at = found.end();
  for (auto i = found.begin(); i != found.end(); ++i)
    if (i->file == f.file && i->placed && i->at.offset > f.at.offset) {
      at = i;
      break;
    }
  found.insert(at, std::move(f));
}

// Notes each line of teams.dat that holds more than one of the names read
// (teampick reads a name a word, not a line), at its second word: the
// teams its words are, and how far every later name moves from where one
// name a line would put it. A byte-order mark standing alone before a name
// is said by bomname instead.
static void sharedlines(const league &lg, std::vector<finding> &found) {
  long long moved = 0; // words beyond one a line so far
  for (int k = 0; k < lg.nnames;) {
    const std::vector<place> &at = lg.namewhere;
    int first = k;
    if (at[0].offset == 0 && k == 0 && lg.name[0].text == "\xef\xbb\xbf")
      first = 1;
    int end = k + 1;
    while (end < lg.nnames && at[static_cast<std::size_t>(end)].line ==
                                  at[static_cast<std::size_t>(k)].line)
      end++;
    k = end;
    int words = end - first;
    if (words < 2) continue;
    moved += words - 1;
    std::string s = "line " +
                    std::to_string(at[static_cast<std::size_t>(first)].line) +
                    " holds " + std::to_string(words) + " words, ";
    for (int j = first; j < end && j < first + 3; j++)
      s += (j == first   ? ""
            : words == 2 ? " and "
                         : ", ") +
           quote(lg.name[static_cast<std::size_t>(j)].text);
    if (words > 3) s += ", ...";
    s += ": " + whoreads(lg.n) + " reads each word as a name (teams " +
         std::to_string(first + 1) + (words == 2 ? " and " : " to ") +
         std::to_string(end) + ")";
    if (end < lg.nnames)
      s += ", so every name after this line is " + plural(moved, "team") +
           " further on than with one name a line";
    finding f;
    f.file = lg.teamsfile;
    f.placed = true;
    f.at = at[static_cast<std::size_t>(first + 1)];
    f.text = s;
    noteinorder(found, std::move(f));
  }
}

// Reads teams.dat from b, as readnamesfrom says.
static void readnames(posbuf &b, league &lg, std::vector<finding> &found) {
  const std::string &file = lg.teamsfile;
  const std::string who = whoreads(lg.n);
  std::istream in(&b);
  for (int k = 0; k < lg.n; k++) {
    if (skipblank(&b, true) == EOF) {
      place at = b.where();
      notectrlz(b, file, lg.n, found);
      std::string empty =
          k + 1 == lg.n ? "the name of team " + std::to_string(lg.n) + " empty"
                        : "the names of teams " + std::to_string(k + 1) +
                              " to " + std::to_string(lg.n) + " empty";
      note(found, file, at,
           "the file ends after " + std::to_string(k) + " of " +
               plural(lg.n, "name") + ": " + who + " leaves " + empty);
      return;
    }
    place at = b.where();
    char name[namemax + 1];
    b.record(256);
    readword(in, true, name);
    std::string raw = trimreturns(b.stop());
    long long length = b.kept - b.returns;
    teamword &w = lg.name[static_cast<std::size_t>(k)];
    w.text = noreturns(raw);
    w.word = name; // ends at a NUL byte, as teampick's name does
    lg.namewhere[static_cast<std::size_t>(k)] = at;
    lg.nnames = k + 1;
    if (startswithbom(at, raw))
      note(found, file, at, bomname(lg.n, noreturns(raw)));
    if (raw.find('\r') != std::string::npos)
      note(found, file, at,
           "name " + quote(raw) + ": " + who +
               " drops the carriage return inside it and reads " +
               quote(noreturns(raw)));
    if (length > namemax) {
      std::size_t cut = std::strlen(name);
      std::string s = "name " + quote(noreturns(raw)) + " is " +
                      std::to_string(length) + " bytes long: " + who +
                      " keeps the first " + std::to_string(cut) + ", " +
                      quote(name);
      if (static_cast<int>(cut) < namemax)
        s += ", so as not to split a character";
      note(found, file, at, s);
    }
    if (!startswithbom(at, raw)) notehidden(b, raw, name, lg.n, found, file);
  }
  if (skipblank(&b, true) != EOF) {
    place at = b.where();
    long long more = countwords(&b, allwords);
    note(found, file, at,
         "more than " + plural(lg.n, "name") + ": " + who +
             " ignores the rest from here (" + std::to_string(more) + " more)");
  }
  notectrlz(b, file, lg.n, found);
}

void readnamesfrom(std::streambuf *src, league &lg,
                   std::vector<finding> &found) {
  guardbuf guard(src);
  posbuf b(&guard);
  readnames(b, lg, found);
  sharedlines(lg, found);
  if (guard.error) lg.unreadable = {"teams.dat", guard.error};
}

void readnamesfile(openeddata &file, league &lg, std::vector<finding> &found) {
  if (file.error) {
    if (file.error == EISDIR) {
      lg.unreadable = {"teams.dat", EISDIR};
      return;
    }
    note(found, lg.teamsfile,
         cantopen(file.error) + ": " + whoreads(lg.n) +
             " shows every team's name as empty");
    return;
  }
  readnamesfrom(file.fromstart(), lg, found);
}
