// What reading either data file shares: opening its bytes, the words left
// after what teampick reads, the Ctrl+Z that ends it, carriage returns and
// a byte-order mark.
#ifndef TEAMPLAN_DATAFILE_H
#define TEAMPLAN_DATAFILE_H

#include <limits>
#include <memory>
#include <streambuf>
#include <string>
#include <vector>

#include "finding.h"
#include "posbuf.h"
#include "rewindbuf.h"

// A data file opened once for a command and read from that one open as
// often as the reading needs (its size, then its values), so that what
// is read is one file's bytes even when the name is given to another
// file meanwhile, and a FIFO or a pipe is read once. Whoever opens the
// file (the season's folder, through its disk) hands it over here.
struct openeddata {
  openeddata() = default;
  openeddata(const openeddata &) = delete;
  openeddata &operator=(const openeddata &) = delete;

  // Reads from src from now on; or, when it could not be opened, notes
  // the errno of its open (EISDIR for a folder).
  void take(std::unique_ptr<std::streambuf> src);
  void failed(int openerror);

  // The bytes from the first on, again after each call.
  std::streambuf *fromstart();

  int error = 0; // errno of a failed open, EISDIR for a folder; 0: open
private:
  std::unique_ptr<std::streambuf> src;
  rewindbuf bytes;
  bool started = false;
};

// "cannot open it (REASON)" for the errno of a failed open.
std::string cantopen(int error);

// Counts whitespace-separated words from b on as teampick's reading sees
// them (up to a Ctrl+Z), stopping at most.
long long countwords(std::streambuf *b, long long most);

// The bound for countwords that counts every word.
const long long allwords = std::numeric_limits<long long>::max();

// At the end of what teampick reads from b: when that end is a Ctrl+Z with
// more than blanks after it, notes that the rest is never read.
void notectrlz(posbuf &b, const std::string &file, int teams,
               std::vector<finding> &found);

// raw without any of the carriage returns teampick drops.
std::string noreturns(const std::string &raw);

// raw without the carriage returns at its end (those of a CR LF line end).
std::string trimreturns(const std::string &raw);

// Whether a word read at `at`, whose bytes are raw, is the file's first and
// starts with the UTF-8 byte-order mark EF BB BF.
bool startswithbom(const place &at, const std::string &raw);

// The start of the finding for a byte-order mark, up to "first value" or
// "first name" as `what` says.
std::string bomstart(int teams, const char *what);

#endif
