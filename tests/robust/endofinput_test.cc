// The end of the console input at every byte of a full session.
//
// The input has ended when a read finds no byte left. The dialogue is then
// waiting at a prompt W, the last thing it wrote. If that read had taken
// nothing but blanks since W was written, the program writes exactly one
// line end and exits with status 0. Otherwise the input ended inside an
// answer: a number is complete and is used, a line being discarded is
// over; the program goes on, and when it asks again it is with another
// prompt than W, after which the same rule holds. W is never written again
// after the input ended. Whatever the cut, the output ends with a prompt
// and one line end (the session's own end is "Run Again? (y or n) " and
// one line end as well), and the exit status is 0.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "inprocess.h"
#include "tests/support/run.h"

namespace {

// Two runs on the example season: the four picks, a retry at the offer,
// a bad team number at the fifth pick, run again, an out-of-range pick,
// four offers answered n y n y, a fifth pick, a retry at run again.
const std::string session = "7\n12\n3\n20\nY\ny\nx\n5\ny\n"
                            "1\n2\n99\n3\n6\nn\ny\nn\ny\n10\nq\nn\n";

// Console input with no buffer of its own, so that it sees every byte
// the dialogue takes and every time it finds the input over.
struct tapbuf : std::streambuf {
  std::string data;
  size_t pos = 0;
  const std::ostringstream *out = nullptr;
  // Output length when each byte was taken, and at each end reported.
  std::vector<size_t> takenat, endsat;

  int underflow() override {
    if (pos < data.size()) return static_cast<unsigned char>(data[pos]);
    endsat.push_back(out->str().size());
    return traits_type::eof();
  }
  int uflow() override {
    int c = underflow();
    if (c != traits_type::eof()) {
      takenat.push_back(out->str().size());
      pos++;
    }
    return c;
  }
};

bool blank(char c) {
  return std::strchr(" \t\n\r\v\f", c) != nullptr;
}

TEST(EndOfInput, EveryCutOfASessionEndsCleanly) {
  for (size_t cut = 0; cut <= session.size(); cut++) {
    SCOPED_TRACE("input cut after " + std::to_string(cut) + " bytes: \"" +
                 session.substr(0, cut) + "\"");
    std::ostringstream out;
    tapbuf tap;
    tap.data = session.substr(0, cut);
    tap.out = &out;
    std::istream in(&tap);
    int status = runinprocess(SEASON_DIR, in, out);
    std::string o = out.str();
    EXPECT_EQ(status, 0);
    ASSERT_FALSE(o.empty());
    EXPECT_EQ(o.back(), '\n');
    EXPECT_GT(endsinprompt(o.substr(0, o.size() - 1)), 0u)
        << "the output does not end with a prompt and one line end";
    // The end is final: a terminal asked again would wait for another
    // Ctrl+D.
    EXPECT_LE(tap.endsat.size(), 1u) << "input read again after its end";
    for (size_t at : tap.endsat) {
      std::string before = o.substr(0, at);
      size_t w = endsinprompt(before);
      ASSERT_GT(w, 0u) << "input read while no prompt was shown";
      std::string prompt = before.substr(before.size() - w);
      bool answered = false;
      for (size_t i = 0; i < tap.takenat.size(); i++)
        if (tap.takenat[i] == at && !blank(tap.data[i])) answered = true;
      if (!answered)
        EXPECT_EQ(o.substr(at), "\n") << "more than one line end after the "
                                         "input ended at \""
                                      << prompt << "\"";
      else
        EXPECT_EQ(o.find(prompt, at), std::string::npos)
            << "\"" << prompt << "\" repeated after the input ended";
    }
    // The real program, with the cut input in a file, does the same.
    runresult r = runteampick(SEASON_DIR, tap.data);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, o);
    EXPECT_EQ(r.err, "");
  }
}

} // namespace
