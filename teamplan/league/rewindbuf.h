// A read buffer that can start again at its first byte, so that a file
// opened once is read twice (for the league's size, then for its values):
// a file that can seek goes back; a pipe or FIFO replays what was read.
#ifndef TEAMPLAN_REWINDBUF_H
#define TEAMPLAN_REWINDBUF_H

#include <streambuf>
#include <string>

struct rewindbuf : std::streambuf {
  // Reads from src (null: no bytes at all).
  explicit rewindbuf(std::streambuf *src = nullptr);
  void source(std::streambuf *src);

  // Starts again at the first byte. A source that cannot seek has its
  // bytes kept in memory until the first rewind (only what was read
  // before it: for the league's size, a bounded count of words). When the
  // seek back fails, every read after it throws std::ios_base::failure
  // with the seek's errno (a guardbuf over this takes it as a read error).
  void rewind();

protected:
  int_type underflow() override;

private:
  std::streambuf *src;
  bool seekable = false;
  bool keeping = false;     // keeping what is read, for a replay
  std::string kept;         // what was read before a rewind, when not seekable
  std::size_t replayed = 0; // how much of kept was served again
  int lost = 0;             // errno of a failed seek back to the start, else 0
  char buf[4096];
};

#endif
