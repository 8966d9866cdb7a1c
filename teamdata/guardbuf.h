// A read buffer that ends its data for good at the first end or read error
// of the buffer it reads from.
#ifndef TEAMDATA_GUARDBUF_H
#define TEAMDATA_GUARDBUF_H

#include <streambuf>

// Passes bytes through from src, taking only what src already holds once
// it has one byte for the reader, so a terminal is never asked for more
// than the reader takes. Once src has ended or failed,
// every read ends at once without asking src again: one Ctrl+D ends a
// terminal's input, and a read error (a folder, a failing disk, a closed
// descriptor) is the end of the data instead of an exception.
struct guardbuf : std::streambuf {
  explicit guardbuf(std::streambuf *src);
  ~guardbuf() override;
  guardbuf(const guardbuf &) = delete;
  guardbuf &operator=(const guardbuf &) = delete;

  // Whether the data has ended, by its end or by a read error.
  bool ended = false;

  // errno of the read error that ended the data (EIO when the error named
  // none), or 0 when it simply ended (or has not).
  int error = 0;

protected:
  int_type underflow() override;

private:
  std::streambuf *src;
  char taken[4096]; // bytes taken from src, those from gptr() on unread
};

#endif
