// Reading numbers.dat the way teampick reads it, with the place of every
// value and a finding wherever the reading differs from how the file looks.
#include <cerrno>
#include <istream>

#include "datafile.h"
#include "league.h"
#include "teamdata/extract.h"
#include "teamdata/guardbuf.h"
#include "teamdata/team.h"
#include "valuewords.h"
#include "wording.h"

// Reads numbers.dat from b, as readnumbersfrom says.
static void readnumbers(posbuf &b, league &lg, std::vector<finding> &found,
                        bool quick) {
  // Needs lg.value and lg.where to hold n*n entries already, because values are stored by index
  // and nothing here grows them.
  const std::string &file = lg.numbersfile;
  const std::string who = whoreads(lg.n);
  // One factor is widened first, so the product is not computed in int.
  long long total = static_cast<long long>(lg.n) * lg.n;
  std::istream in(&b);
  while (lg.nread < total) {
    // The quick path takes a run of values in bulk, at most as many as are still missing. Where it
    // stops short, the code below reads one word value by value, then the loop tries the quick
    // path again.
    if (quick) {
      std::size_t k = static_cast<std::size_t>(lg.nread);
      lg.nread += b.plainvalues(&lg.value[k], &lg.where[k], total - lg.nread);
      if (lg.nread == total) break;
    }
    if (skipblank(&b, true) == EOF) {
      place at = b.where();
      notectrlz(b, file, lg.n, found);
      note(found, file, at,
           "the file ends after " + std::to_string(lg.nread) + " of " +
               plural(total, "value") + ": " + keeps(lg.nread, lg.n));
      return;
    }
    // One whitespace-separated word, which may hold several values run
    // together (08 is 0 then 8) and may end in one that fails.
    place at = b.where();
    std::vector<part> parts;
    bool failed = false;
    // The copy starts at the word's first byte, so each part's begin is an offset into raw.
    b.record(256);
    for (;;) {
      place partat = b.where();
      part p{b.copied(), 0};
      b.mark();
      if (!readint(in, true, p.value)) {
        // The rest of the word is consumed so that raw and last show it whole. The failed part
        // does not raise nread, which therefore stays the 0-based index of the first entry not
        // read.
        int c;
        while ((c = peekc(&b, true)) != EOF && !iswhite(c)) b.sbumpc();
        parts.push_back(p);
        failed = true;
        break;
      }
      parts.push_back(p);
      // Entries fill row by row: with 30 teams, index 31 is row 2, column 2.
      std::size_t k = static_cast<std::size_t>(lg.nread++);
      lg.value[k] = p.value;
      lg.where[k] = partat;
      int c = peekc(&b, true);
      // Reading stops at the last entry even inside a word: if 08 begins there, 0 is stored and
      // the 8 is counted below as one value more.
      if (c == EOF || iswhite(c) || lg.nread == total) break;
    }
    std::string last = b.sincemark();
    std::string raw = b.stop();
    if (startswithbom(at, raw)) {
      // No number starts with the mark's first byte, so nothing is read.
      note(found, file, at,
           bomstart(lg.n, "value") + ": that is then not a number, so " + who +
               " reads none of the file and " + keeps(0, lg.n));
      return;
    }
    noteword(lg, raw, last, parts, failed, at, found);
    if (failed) return;
  }
  // Reached only once all n*n values are stored; the early returns have reported their own stop.
  if (skipblank(&b, true) != EOF) {
    place at = b.where();
    long long more = countwords(&b, allwords);
    note(found, file, at,
         "more than " + plural(total, "value") + ": " + who +
             " reads the first " + std::to_string(total) +
             " and ignores the rest from here (" + std::to_string(more) +
             " more)");
  }
  notectrlz(b, file, lg.n, found);
}

void readnumbersfrom(std::streambuf *src, league &lg,
                     std::vector<finding> &found, bool quick) {
  // The guard sits between the source and posbuf, and its error is looked at only after reading.
  // Values stored and findings added before a read error stay in place.
  guardbuf guard(src);
  posbuf b(&guard);
  readnumbers(b, lg, found, quick);
  if (guard.error) lg.unreadable = {"numbers.dat", guard.error};
}

void readnumbersfrom(std::streambuf *src, league &lg,
                     std::vector<finding> &found) {
  readnumbersfrom(src, lg, found, true);
}

void readnumbersfile(openeddata &file, league &lg,
                     std::vector<finding> &found) {
  if (file.error) {
    // A directory is recorded as unreadable, while other open errors become a finding and leave
    // the entries untouched.
    if (file.error == EISDIR) {
      lg.unreadable = {"numbers.dat", EISDIR};
      return;
    }
    note(found, lg.numbersfile,
         cantopen(file.error) +
             (lg.n == nteams ? ": teampick keeps every entry at its value "
                               "from its previous run (0 in a fresh "
                               "process, where no two teams meet)"
                             : ": teamplan takes every entry as 0, where "
                               "no two teams meet"));
    return;
  }
  readnumbersfrom(file.fromstart(), lg, found);
}
