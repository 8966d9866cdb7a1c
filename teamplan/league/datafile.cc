// Opening a data file and the reading rules both files share.
#include "datafile.h"

#include <cerrno>
#include <cstring>

#include "teamdata/extract.h"
#include "wording.h"

// Holds one open data file and small rules for reading its words. take or failed sets the state;
// fromstart then hands out the buffer, rewinding it on each call after the first since take, so a
// size count and a later parse see the same bytes.
void openeddata::take(std::unique_ptr<std::streambuf> from) {
  src = std::move(from);
  bytes.source(src.get());
  error = 0;
  started = false;
}

void openeddata::failed(int openerror) {
  src.reset();
  bytes.source(nullptr);
  error = openerror;
  started = false;
}

std::streambuf *openeddata::fromstart() {
  if (started) bytes.rewind();
  started = true;
  return &bytes;
}

std::string cantopen(int error) {
  return std::string("cannot open it (") + std::strerror(error) + ")";
}

long long countwords(std::streambuf *b, long long most) {
  long long n = 0;
  int c;
  while (n < most && (c = skipblank(b, true)) != EOF) {
    n++;
    while ((c = peekc(b, true)) != EOF && !iswhite(c)) b->sbumpc();
  }
  return n;
}

void notectrlz(posbuf &b, const std::string &file, int teams,
               std::vector<finding> &found) {
  if (b.sgetc() != 26) return;
  // Taken while the Ctrl+Z is still unread, so the finding points at it and not at the byte after.
  place at = b.where();
  b.sbumpc();
  int c;
  // Blanks alone after it lose nothing, so they bring no finding; the first other byte settles it.
  while ((c = b.sbumpc()) != EOF)
    if (!iswhite(c)) {
      note(found, file, at,
           "a Ctrl+Z (byte 26) ends the file here for " + whoreads(teams) +
               ": it never reads what follows");
      return;
    }
}

std::string noreturns(const std::string &raw) {
  std::string s;
  for (char c : raw)
    if (c != '\r') s += c;
  return s;
}

std::string trimreturns(const std::string &raw) {
  std::size_t n = raw.size();
  while (n > 0 && raw[n - 1] == '\r') n--;
  return raw.substr(0, n);
}

bool startswithbom(const place &at, const std::string &raw) {
  // compare gives unequal for a word under 3 bytes, and position 0 is valid even in an empty one.
  return at.offset == 0 && raw.compare(0, 3, "\xef\xbb\xbf") == 0;
}

std::string bomstart(int teams, const char *what) {
  return "starts with a UTF-8 byte-order mark (EF BB BF); " + whoreads(teams) +
         " reads it as part of the first " + what;
}
