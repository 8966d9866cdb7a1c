// Reading comma-separated values as spreadsheets write them, one record at
// a time, with the line and column of every field for error messages.
#ifndef TEAMPLAN_CSV_H
#define TEAMPLAN_CSV_H

#include <cstddef>
#include <streambuf>
#include <string>
#include <vector>

// One field of a record and where it starts.
struct csvfield {
  std::string text; // the value: quotes removed, doubled quotes undone,
                    // line ends inside quotes read as "\n"
  int line = 0;     // 1-based line of its first character
  int column = 0;   // 1-based column, counted in UTF-8 characters
};

// Where a record went wrong and why.
struct csverror {
  int line = 0;
  int column = 0;
  std::string message;
};

// A reader's place in its input between calls to readrecord.
struct csvreader {
  std::streambuf *in = nullptr;        // the text, read once, start to end
  std::size_t maxrecord = 1024 * 1024; // longest record accepted, in bytes
  char separator = ',';                // between fields: , ; tab or |
  int line = 1;                        // where the next character is
  int column = 1;
  bool started = false; // the byte-order mark check of this record is done
  int back[3] = {0, 0, 0};
  int nback = 0; // bytes looked at for a byte-order mark, not yet used
  // The input is not text (a zero byte, or no line end within maxrecord
  // bytes), so reading stops: stop says where and why, told once.
  bool stopped = false, told = false;
  csverror stop;
};

// What readrecord found.
enum csvresult { csvrecord, csvend, csvbad };

// Reads the next record into fields. Records end at LF, CR LF or CR; a
// UTF-8 byte-order mark at the start of a record is skipped (files joined
// with cat carry one at the start of each); a blank line is a record of
// one empty field. On csvbad, err says what and where, and
// the reader has skipped to the end of that line so reading can go on;
// unless the input is not text: at a zero byte (or the end of a line not
// found within maxrecord bytes) the record in hand is dropped, that fault
// is the next csvbad (with stopped set) and every call after it csvend.
csvresult readrecord(csvreader &r, std::vector<csvfield> &fields,
                     csverror &err);

#endif
