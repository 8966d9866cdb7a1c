// The guard buffer: one end is final, a read error is an end with errno.
#include "guardbuf.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace {

// A source that gives its text, then the end, then text again, as a
// terminal does when Ctrl+D is typed and the user goes on typing; or that
// throws as a file buffer does on a failed read(2) at its k-th read.
struct scripted : std::streambuf {
  std::string text;
  std::string after;
  int failat = 0; // throw at this read (1-based); 0: never
  int reads = 0;
  bool over = false;

  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (++reads == failat)
      throw std::ios_base::failure(
          "read failed", std::error_code(EIO, std::system_category()));
    std::string &next = over ? after : text;
    if (next.empty() || (reads > 1 && !over)) {
      over = true;
      return traits_type::eof();
    }
    setg(&next[0], &next[0], &next[0] + next.size());
    return traits_type::to_int_type(*gptr());
  }
};

std::string drain(std::streambuf &b) {
  std::string s;
  for (int c; (c = b.sbumpc()) != EOF;) s += static_cast<char>(c);
  return s;
}

TEST(GuardBuf, NeverAsksAgainAfterTheEnd) {
  scripted src;
  src.text = "12 ";
  src.after = "typed after the end";
  guardbuf g(&src);
  EXPECT_EQ(drain(g), "12 ");
  EXPECT_TRUE(g.ended);
  int reads = src.reads;
  EXPECT_EQ(g.sgetc(), EOF);
  EXPECT_EQ(g.sbumpc(), EOF);
  EXPECT_EQ(src.reads, reads);
  EXPECT_EQ(g.error, 0);
}

TEST(GuardBuf, ReadErrorEndsTheDataWithItsErrno) {
  scripted src;
  src.text = "abc";
  src.failat = 2;
  guardbuf g(&src);
  EXPECT_EQ(drain(g), "abc");
  EXPECT_TRUE(g.ended);
  EXPECT_EQ(g.error, EIO);
  EXPECT_EQ(g.sgetc(), EOF);
  EXPECT_EQ(src.reads, 2);
}

TEST(GuardBuf, FolderOpenedAsAFileReadsAsNothing) {
  std::filebuf fb;
  ASSERT_TRUE(fb.open(".", std::ios::in | std::ios::binary));
  guardbuf g(&fb);
  EXPECT_EQ(g.sgetc(), EOF);
  EXPECT_TRUE(g.ended);
  EXPECT_EQ(g.error, EISDIR);
}

TEST(GuardBuf, LeavesItsSourceWhereTheReaderStopped) {
  std::stringbuf src("12 rest");
  {
    guardbuf g(&src);
    EXPECT_EQ(g.sbumpc(), '1');
    EXPECT_EQ(g.sbumpc(), '2');
    EXPECT_EQ(g.sgetc(), ' '); // looked at, not taken
  }
  EXPECT_EQ(drain(src), " rest");
}

// A terminal hands over a line at a time and waits for the next: the
// guard takes the line it has and asks for no more until the reader wants
// a byte past it.
TEST(GuardBuf, TakesWhatItsSourceHoldsAndAsksNoMore) {
  scripted src;
  src.text = "7\n";
  src.after = "typed later";
  guardbuf g(&src);
  EXPECT_EQ(g.sbumpc(), '7');
  EXPECT_EQ(g.sbumpc(), '\n');
  EXPECT_EQ(src.reads, 1);
}

TEST(GuardBuf, NoSourceIsAnEnd) {
  guardbuf g(nullptr);
  EXPECT_EQ(g.sgetc(), EOF);
  EXPECT_TRUE(g.ended);
}

} // namespace
