// A small reader for RFC 4180 comma-separated values, streaming so that
// memory stays bounded by the longest record, not the file. Written here
// rather than taken from a library for two reasons: the licences of the
// libraries considered do not fit this MIT-licensed program, and none of
// them gives the line and column of each field and fault, which every
// message of the import names.
#include "csv.h"

#include <cstdio>

#include "utf8.h"

// The next byte without using it, or EOF.
static int peekbyte(csvreader &r) {
  return r.nback > 0 ? r.back[0] : r.in->sgetc();
}

// Uses the next byte.
static int takebyte(csvreader &r) {
  if (r.nback == 0) return r.in->sbumpc();
  int c = r.back[0];
  for (int i = 1; i < r.nback; i++) r.back[i - 1] = r.back[i];
  r.nback--;
  return c;
}

// Skips a UTF-8 byte-order mark; bytes that only begin like one are kept
// in back, so a name starting with such a character is read whole.
static void skipmark(csvreader &r) {
  r.started = true;
  static const int mark[3] = {0xef, 0xbb, 0xbf};
  for (int i = 0; i < 3; i++) {
    if (r.in->sgetc() != mark[i]) return;
    r.back[r.nback++] = r.in->sbumpc();
  }
  r.nback = 0;
}

// The next character, with every line end (LF, CR LF, CR) read as '\n'.
static int lookc(csvreader &r) {
  if (!r.started) skipmark(r);
  int c = peekbyte(r);
  return c == '\r' ? '\n' : c;
}

// Uses the next character and moves the position past it; a column is
// one UTF-8 character, so continuation bytes do not count.
static int takec(csvreader &r) {
  if (!r.started) skipmark(r);
  int c = takebyte(r);
  if (c == '\r') {
    if (peekbyte(r) == '\n') takebyte(r);
    c = '\n';
  }
  if (c == '\n') {
    r.line++;
    r.column = 1;
  } else if (c != EOF && !iscontinuation(c)) {
    r.column++;
  }
  return c;
}

// Drops the rest of the current line, so reading goes on at the next.
static void skipline(csvreader &r) {
  int c;
  while ((c = takec(r)) != EOF && c != '\n') {
  }
}

static csvresult bad(csvreader &r, csverror &err, int line, int column,
                     std::string message) {
  err.line = line;
  err.column = column;
  err.message = std::move(message);
  skipline(r);
  return csvbad;
}

// How a character is shown in a message.
static std::string shown(int c) {
  char buf[16];
  if (c >= 0x20 && c < 0x7f)
    std::snprintf(buf, sizeof buf, "'%c'", c);
  else
    std::snprintf(buf, sizeof buf, "byte 0x%02X", static_cast<unsigned>(c));
  return buf;
}

csvresult readrecord(csvreader &r, std::vector<csvfield> &fields,
                     csverror &err) {
  fields.clear();
  if (r.nback == 0) r.started = false;
  if (lookc(r) == EOF) return csvend;
  int startline = r.line;
  int startcolumn = r.column;
  std::size_t bytes = 0;
  for (;;) {
    csvfield f;
    f.line = r.line;
    f.column = r.column;
    bool blank = true; // only spaces and tabs so far: a quote may open
    int c;
    for (;;) {
      c = takec(r);
      if (c == EOF || c == '\n') break;
      if (++bytes > r.maxrecord)
        return bad(r, err, startline, startcolumn,
                   "record longer than " + std::to_string(r.maxrecord) +
                       " bytes");
      if (c == r.separator) break;
      if (c == '"' && blank) break;
      if (c != ' ' && c != '\t') blank = false;
      f.text += static_cast<char>(c);
    }
    if (c == '"') {
      // A quoted field: spaces before the quote are not part of it.
      f.text.clear();
      f.line = r.line;
      f.column = r.column - 1;
      for (;;) {
        c = takec(r);
        if (c == EOF)
          return bad(r, err, f.line, f.column,
                     "unterminated quoted field: the quote opened here is "
                     "never closed");
        if (++bytes > r.maxrecord)
          return bad(r, err, f.line, f.column,
                     "quoted field runs past " + std::to_string(r.maxrecord) +
                         " bytes: is its closing quote missing?");
        if (c == '"') {
          if (lookc(r) != '"') break;
          takec(r);
        }
        f.text += static_cast<char>(c);
      }
      // After the closing quote only spaces may come before the field ends.
      while (((c = lookc(r)) == ' ' || c == '\t') && c != r.separator) takec(r);
      if (c != EOF && c != r.separator && c != '\n')
        return bad(r, err, r.line, r.column,
                   "unexpected " + shown(c) +
                       " after a closing quote (a quote inside a quoted "
                       "field is written twice: \"\")");
      c = takec(r);
    }
    fields.push_back(std::move(f));
    if (c != r.separator) return csvrecord;
  }
}
