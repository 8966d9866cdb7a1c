// A small reader for RFC 4180 comma-separated values, streaming so that
// memory stays bounded by the longest record, not the file. Written here
// rather than taken from a library for two reasons: the licences of the
// libraries considered do not fit this MIT-licensed program, and none of
// them gives the line and column of each field and fault, which every
// message of the import names.
#include "csv.h"

#include <climits>
#include <cstdio>

#include "teamdata/utf8.h"

// Stops the reading at the current place for why.
static void stopat(csvreader &r, int line, int column, std::string why) {
  if (r.stopped) return;
  r.stopped = true;
  r.stop.line = line;
  r.stop.column = column;
  r.stop.message = std::move(why) + "; reading stops here";
}

// The next byte of the input, or EOF; a zero byte is no text, so the
// input ends there.
static int inputbyte(csvreader &r) {
  if (r.stopped) return EOF;
  int c = r.in->sgetc();
  if (c != 0) return c;
  stopat(r, r.line, r.column,
         std::string("byte 0x00: the file is not text (") + r.kind +
             " holds no zero bytes)");
  return EOF;
}

// The next byte without using it, or EOF.
static int peekbyte(csvreader &r) {
  return r.nback > 0 ? r.back[0] : inputbyte(r);
}

// Uses the next byte.
static int takebyte(csvreader &r) {
  if (r.nback == 0) return inputbyte(r) == EOF ? EOF : r.in->sbumpc();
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
    // Only an LF counts here: a zero byte after the CR is the next
    // record's to find.
    int next = r.nback > 0 ? r.back[0] : r.in->sgetc();
    if (next == '\n') takebyte(r);
    c = '\n';
  }
  if (c == '\n') {
    // A count that would overflow: 2 GB of line ends is no list of games.
    if (r.line == INT_MAX - 1)
      stopat(r, r.line, r.column,
             "more than " + std::to_string(INT_MAX - 1) + " lines");
    else
      r.line++;
    r.column = 1;
  } else if (c != EOF && !iscontinuation(c)) {
    r.column++;
  }
  return c;
}

// Drops the rest of the current line, so reading goes on at the next;
// a line that does not end within the longest record is no text.
static void skipline(csvreader &r) {
  int c;
  for (std::size_t bytes = 0; (c = takec(r)) != EOF && c != '\n';)
    if (++bytes > r.maxrecord) {
      stopat(r, r.line, r.column,
             "no line end within " + std::to_string(r.maxrecord) +
                 " bytes: the file is not text");
      return;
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

// Gives the fault that stopped the reading, once; the end after it.
static csvresult stopped(csvreader &r, std::vector<csvfield> &fields,
                         csverror &err) {
  fields.clear();
  if (r.told) return csvend;
  r.told = true;
  err = r.stop;
  return csvbad;
}

static csvresult readfields(csvreader &r, std::vector<csvfield> &fields,
                            csverror &err);

csvresult readrecord(csvreader &r, std::vector<csvfield> &fields,
                     csverror &err) {
  if (r.stopped) return stopped(r, fields, err);
  csvresult got = readfields(r, fields, err);
  // A record or quote that ran into where the input stops ends there,
  // unused; a fault found before it is told first.
  if (r.stopped && got != csvbad) return stopped(r, fields, err);
  return got;
}

// readrecord's work, up to where the input stops.
static csvresult readfields(csvreader &r, std::vector<csvfield> &fields,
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
        if (c == EOF && r.stopped) return csvend;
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
          bytes++; // the limit counts bytes: both quotes of a pair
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
