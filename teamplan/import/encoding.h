// The games' bytes as UTF-8: checked when they claim to be UTF-8 already,
// converted when they are Windows-1252, Latin-1 or UTF-16 (as spreadsheets
// save "Unicode text", found by its byte-order mark).
#ifndef TEAMPLAN_ENCODING_H
#define TEAMPLAN_ENCODING_H

#include <streambuf>
#include <string>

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

#endif
