// A list's text as import reads it: its bytes as UTF-8 (encoding.cc),
// standard input that reports its read errors (stdiobuf.cc), the
// separator found from the first rows (separator.cc) and the records with
// the place of every field (csv.cc).
#ifndef TEAMPLAN_CSV_H
#define TEAMPLAN_CSV_H

#include <cstddef>
#include <cstdio>
#include <streambuf>
#include <string>
#include <vector>

// encoding.cc: the games' bytes as UTF-8: checked when they claim to be UTF-8
// already, converted when they are Windows-1252, Latin-1 or UTF-16 (as
// spreadsheets save "Unicode text", found by its byte-order mark).

// The encodings a list of games may be read in.
enum class textencoding { utf8, cp1252, latin1, utf16le, utf16be };

// The encoding named by an --encoding value (utf-8, utf8, cp1252,
// windows-1252, latin1, iso-8859-1, utf-16le, utf-16be, and utf-16 for
// little-endian unless a byte-order mark says otherwise, any case); false
// for another name.
bool encodingnamed(const std::string &name, textencoding &encoding);

// Passes the bytes of src on as UTF-8, one block at a time, and ends for
// good at the first byte that is not a character of the encoding, keeping
// where it stands: line and column as the CSV reader counts them (line
// ends LF, CR LF or CR; one column a character; a byte-order mark at the
// start of a line takes none). Read as UTF-8 or UTF-16, bytes FF FE or
// FE FF at the very start mean UTF-16, little- or big-endian, from there on.
struct textbuf : std::streambuf {
  textbuf(std::streambuf *src, textencoding encoding);

  bool bad = false; // the data ended at a byte that does not belong
  int badline = 0;  // where that byte's character starts
  int badcolumn = 0;
  unsigned badbyte = 0; // the byte, the first of its sequence
  // Of the bytes read as UTF-8, how many, and how many were 0 at even and
  // at odd offsets: the look of UTF-16 without its byte-order mark.
  unsigned long bytes = 0, zeros[2] = {0, 0};

  // What the bytes are read as: the encoding given, or UTF-16 after its
  // byte-order mark.
  textencoding readas() const { return encoding; }

protected:
  int_type underflow() override;

private:
  std::streambuf *src;
  textencoding encoding;
  int line = 1, column = 1;
  bool aftercr =
      false; // the last character was CR: an LF after it ends no line
  char block[4096];
  // Reads one character of src onto the end of block at n; false at the
  // end of src or at a byte that does not belong (bad then says so).
  bool takechar(std::size_t &n);
  // The same for UTF-16 and for the byte-order mark that announces it.
  bool takeutf16(std::size_t &n, unsigned &u);
  bool takemark();
  // The same for a one-byte code page (b, the byte, is taken already) and
  // for UTF-8, whose sequence b starts.
  bool takecodepage(std::size_t &n, unsigned b);
  bool takeutf8(std::size_t &n, unsigned b);
  // Moves the place past the character b that block holds from start to n.
  void advance(std::size_t start, std::size_t n, unsigned b);
  bool started = false; // the first byte was looked at for a mark
  int pending = -1;     // a byte taken while looking, not yet used
  // Notes that the character at the current place ends the data.
  void refuse(unsigned byte);
};

// "utf-16le" or "utf-16be" when t's UTF-8 bytes so far look like UTF-16
// without a byte-order mark (a zero beside most others), else "".
std::string utf16look(const textbuf &t);

// The message for the byte that ended a textbuf; t.encoding is what it
// was read as.
std::string encodingmessage(const textbuf &t, textencoding encoding);

// stdiobuf.cc: standard input as a stream buffer that reports its read errors.

// Reads a C stream in blocks. The library's own buffer for std::cin ends
// quietly on a read error; this one throws std::ios_base::failure with
// the errno, as a file buffer does, so that a guardbuf above it records
// why the data ended.
struct stdiobuf : std::streambuf {
  explicit stdiobuf(std::FILE *source);

protected:
  int_type underflow() override;

private:
  std::FILE *source;
  int failed = 0; // errno of a read error behind the bytes still held
  char block[65536];
};

// separator.cc: finding the character that separates the fields of a list of
// games from its first rows, and reading those rows again after the look.

// The separators looked for, in the order that breaks a tie.
extern const char separators[5];

// Takes the first rows of in (up to 20 line ends or 64 KiB) for a look;
// ended tells whether that was all of in.
std::string takesample(std::streambuf *in, bool &ended);

// The separator among , ; tab and | that splits the sample's first record
// into two or more fields and the most of the records after it into as
// many; ',' when none does.
char findseparator(const std::string &sample, bool ended);

// The separator an --sep value names: one character, or "tab"; 0 when it
// names none that can separate fields (a quote, a letter, a line end...).
char separatornamed(const std::string &value);

// A separator as messages show it: ',' or tab.
std::string separatorshown(char separator);

// Gives the sample taken first, then the rest of src.
struct replaybuf : std::streambuf {
  replaybuf(std::string sample, std::streambuf *src);

protected:
  int_type underflow() override;

private:
  std::string sample;
  std::streambuf *src;
  bool replayed = false;
  char block[4096];
};

// csv.cc: reading comma-separated values as spreadsheets write them, one record
// at a time, with the line and column of every field for error messages.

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
  std::streambuf *in = nullptr;         // the text, read once, start to end
  std::size_t maxrecord = 1024 * 1024;  // longest record accepted, in bytes
  char separator = ',';                 // between fields: , ; tab or |
  const char *kind = "a list of games"; // what the text is, for messages
  int line = 1;                         // where the next character is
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
