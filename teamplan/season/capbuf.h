// A data file that is not a plain file (a device, FIFO or socket) read up
// to a cap, so that one that never ends (/dev/zero, an endless writer)
// fails as unreadable instead of being read forever.
#ifndef TEAMPLAN_CAPBUF_H
#define TEAMPLAN_CAPBUF_H

#include <cerrno>
#include <memory>
#include <streambuf>

// Far more than the data files of the largest league take (1000 teams:
// a million values, some 64 bytes a value).
const long long capbytes = 64LL << 20;

// The errno of the read that would pass the cap.
const int pastcap = EFBIG;

// Passes up to cap bytes of src through; a read past them throws
// std::ios_base::failure with pastcap. A seek is passed on to src (so a
// device that can seek still rewinds), and the count starts again at
// where it lands.
struct capbuf : std::streambuf {
  capbuf(std::unique_ptr<std::streambuf> src, long long cap);

protected:
  int_type underflow() override;
  pos_type seekoff(off_type off, std::ios_base::seekdir dir,
                   std::ios_base::openmode which) override;
  pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;

private:
  std::unique_ptr<std::streambuf> src;
  long long cap;
  long long taken = 0; // bytes taken from src since its start
  char buf[4096];
};

#endif
