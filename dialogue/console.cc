// Console reading and writing for the dialogue.
#include "console.h"

#include <cerrno>
#include <iostream>

#include "teamdata/extract.h"

std::istream *conin = &std::cin;
std::ostream *conout = &std::cout;
int writeerr = 0;

// Flushes the output and notes the first failure; false once writing
// has failed, so that no question is asked that the user cannot see.
static bool flushed() {
  if (writeerr) return false;
  errno = 0;
  conout->flush();
  if (conout->fail()) writeerr = errno ? errno : -1;
  return writeerr == 0;
}

void put(const char *text) {
  *conout << text;
}

void lineend() {
  conout->put('\n');
  flushed();
}

// The input is over: one line end, and the dialogue stops.
static bool ended() {
  lineend();
  return false;
}

// Drops the rest of the input line through its line feed; false when the
// input ends first.
static bool dropline() {
  std::streambuf *b = conin->rdbuf();
  for (;;) {
    int c = b->sbumpc();
    if (c == EOF) return false;
    if (c == '\n') return true;
  }
}

bool getteam(int n, short &slot) {
  for (;;) {
    *conout << "Enter team " << n << ": ";
    if (!flushed()) return false;
    short v = -1;
    bool ok = readint(*conin, false, v);
    if (ok && v >= 0 && v <= 30) {
      slot = v;
      return true;
    }
    // An extraction that met the end says so; the input is not asked
    // again, since a terminal would wait there for a second Ctrl+D.
    if (!ok && conin->eof()) return ended();
    if (!ok) conin->clear();
    if (!dropline()) return ended();
    put("Please enter a team number from 1 to 30.");
    lineend();
  }
}

// Reads the next non-blank character; false at the end of the input.
static bool getanswer(char &answer) {
  if (!flushed()) return false;
  std::streambuf *b = conin->rdbuf();
  int c = skipblank(b, false);
  if (c == EOF) return false;
  b->sbumpc();
  answer = static_cast<char>(c);
  return true;
}

bool ask(const char *question, const char *retry, char &answer) {
  put(question);
  if (!getanswer(answer)) return ended();
  while (answer != 'y' && answer != 'n') {
    lineend();
    put(retry);
    if (!getanswer(answer)) return ended();
  }
  return true;
}
