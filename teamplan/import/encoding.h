// The games' bytes as UTF-8: checked when they claim to be UTF-8 already,
// converted when they are Windows-1252 or Latin-1.
#ifndef TEAMPLAN_ENCODING_H
#define TEAMPLAN_ENCODING_H

#include <streambuf>
#include <string>

// The encodings a list of games may be read in.
enum class textencoding { utf8, cp1252, latin1 };

// The encoding named by an --encoding value (utf-8, utf8, cp1252,
// windows-1252, latin1, iso-8859-1, any case); false for another name.
bool encodingnamed(const std::string &name, textencoding &encoding);

// Passes the bytes of src on as UTF-8, one block at a time, and ends for
// good at the first byte that is not a character of the encoding, keeping
// where it stands: line and column as the CSV reader counts them (line
// ends LF, CR LF or CR; one column a character; a byte-order mark at the
// start of a line takes none).
struct textbuf : std::streambuf {
  textbuf(std::streambuf *src, textencoding encoding);

  bool bad = false; // the data ended at a byte that does not belong
  int badline = 0;  // where that byte's character starts
  int badcolumn = 0;
  unsigned badbyte = 0; // the byte, the first of its sequence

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
};

// The message for the byte that ended a textbuf.
std::string encodingmessage(const textbuf &t, textencoding encoding);

#endif
