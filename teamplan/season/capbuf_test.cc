// The cap on a data file that is not a plain file: a file of exactly the
// cap's bytes is whole, one byte more fails as past it, and a seek back to
// the start counts again from there.
#include <gtest/gtest.h>

#include <ios>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>

#include "capbuf.h"

namespace {

// What reading all of b gives: its bytes, and the errno it failed with.
std::string readall(std::streambuf &b, int &error) {
  std::string got;
  error = 0;
  try {
    for (int c; (c = b.sbumpc()) != EOF;) got += static_cast<char>(c);
  } catch (const std::ios_base::failure &e) {
    error = e.code().value();
  }
  return got;
}

TEST(Capbuf, ExactlyTheCapIsWholeAndOneByteMoreFails) {
  const struct {
    std::size_t size;
    bool whole;
  } cases[] = {
      {0, true}, {9999, true}, {10000, true}, {10001, false}, {50000, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.size);
    std::string bytes(c.size, 'x');
    capbuf b(std::make_unique<std::stringbuf>(bytes), 10000);
    int error = 0;
    std::string got = readall(b, error);
    EXPECT_EQ(error, c.whole ? 0 : pastcap);
    EXPECT_EQ(got, c.whole ? bytes : bytes.substr(0, 10000));
  }
}

TEST(Capbuf, ASeekToTheStartCountsAgain) {
  std::string bytes;
  for (int i = 0; i < 9000; i++) bytes += static_cast<char>('a' + i % 26);
  capbuf b(std::make_unique<std::stringbuf>(bytes), 10000);
  int error = 0;
  EXPECT_EQ(readall(b, error), bytes);
  EXPECT_EQ(b.pubseekpos(0, std::ios::in), std::streampos(0));
  EXPECT_EQ(readall(b, error), bytes);
  EXPECT_EQ(error, 0);
  // Where the reader is, with bytes still in the buffer.
  ASSERT_EQ(b.pubseekpos(0, std::ios::in), std::streampos(0));
  for (int i = 0; i < 10; i++) b.sbumpc();
  EXPECT_EQ(b.pubseekoff(0, std::ios::cur, std::ios::in), std::streampos(10));
  EXPECT_EQ(b.sgetc(), bytes[10]);
}

} // namespace
