// A read buffer over another stream buffer that knows the line and column
// of the next unread byte, and can keep a copy of the bytes read.
#ifndef TEAMPLAN_POSBUF_H
#define TEAMPLAN_POSBUF_H

#include <streambuf>
#include <string>
#include <vector>

// Where a byte sits in a file: 1-based line and column (in bytes), and the
// 0-based offset. Lines end at line feeds only.
struct place {
  long long line = 1;   // line number
  long long column = 1; // byte within the line
  long long offset = 0; // bytes before it in the file
};

// Reads from src through a buffer of its own, counting what is consumed.
struct posbuf : std::streambuf {
  explicit posbuf(std::streambuf *src);

  // The place of the next unread byte.
  place where();

  // Starts keeping a copy of consumed bytes, at most cap of them, where a
  // run of one byte longer than 64 keeps only 64 (so 300 zeros before a 1
  // read as 64 zeros and the 1); `kept` counts them all.
  void record(std::size_t cap);

  // Where byte j (0-based) of what was consumed since record() sits,
  // carriage returns not counted, for the first 32 such bytes (a name's
  // kept bytes); the next unread byte's place past them.
  place placeofbyte(std::size_t j);

  // The size of the copy so far: where the next byte kept will go.
  std::size_t copied();

  // Starts a second copy, kept the same way, from here on (while
  // recording), and returns it.
  void mark();
  std::string sincemark();

  // Stops keeping bytes and returns the copy.
  std::string stop();

  // Reads at most `most` values written plainly (an optional sign and 1 to
  // 4 decimal digits, no 0 before another digit), each followed, after any
  // carriage returns, by a separator other than a carriage return, and all
  // lying whole in the buffer, into value and the places of their first
  // bytes into first; returns how many. It stops before the first other
  // word, having consumed the separators (blanks and carriage returns)
  // before it. Such a word reads as one value that looks as it reads, so a
  // reader need note nothing about it; anything else is left to the
  // general reading. Not while recording.
  long long plainvalues(short *value, place *first, long long most);

  // Bytes consumed since record(), including those past the cap, and how
  // many of them were carriage returns.
  long long kept = 0;
  long long returns = 0;

protected:
  int_type underflow() override;

private:
  void catchup(); // moves the counted place up to the read position
  void keep(std::string &to, char c); // adds c to a copy, as record says

  std::streambuf *src;
  char buf[4096];
  const char *counted = nullptr;
  place at;
  bool recording = false;
  std::size_t cap = 0;
  std::string copy;
  std::string tail; // from the last mark()
  static const std::size_t placesheld = 32;
  std::vector<place> firstplaces; // of the first bytes not CR, since record
};

#endif
