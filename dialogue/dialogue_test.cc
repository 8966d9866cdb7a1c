// The dialogue in-process, on string streams: what the transcripts of the
// program cannot show directly (the picks stored, the answer kept, the
// input left unread), and the platform decisions.
#include "dialogue.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "console.h"
#include "platform.h"
#include "teamdata/readdata.h"
#include "teamdata/team.h"

namespace {

struct session {
  std::istringstream in;
  std::ostringstream out;
  explicit session(const std::string &typed) : in(typed) {
    conin = &in;
    conout = &out;
    writeerr = 0;
  }
  ~session() {
    conin = &std::cin;
    conout = &std::cout;
    writeerr = 0;
  }
  std::string left() {
    std::string s;
    std::getline(in, s, '\0');
    return s;
  }
};

// Teams 1..6 never meet each other; every other pair meets.
void loadsix() {
  std::string text;
  for (int x = 1; x <= nteams; x++)
    for (int y = 1; y <= nteams; y++)
      text += (x == y || (x <= 6 && y <= 6)) ? "0 " : "1 ";
  std::istringstream numbers(text);
  readnumbers(numbers);
  std::istringstream names("");
  readnames(names);
}

TEST(Calculate, StoresPicksAndTheLastOfferAnswer) {
  loadsix();
  session s("1 2 3 4 n y 6 rest");
  short teament[6] = {9, 9, 9, 9, 9, 9};
  response = 'x';
  ASSERT_TRUE(calculate(teament));
  EXPECT_EQ(response, 'y');
  EXPECT_EQ(teament[0], 9); // slot 0 is never written
  EXPECT_EQ(teament[1], 1);
  EXPECT_EQ(teament[4], 4);
  EXPECT_EQ(teament[5], 6);
  EXPECT_EQ(s.left(), " rest");
}

TEST(Calculate, ResetsTheAnswerWhenNoOfferIsMade) {
  loadsix();
  session s("1 2 3 9\n");
  short teament[6] = {0, 0, 0, 0, 0, 25};
  response = 'y';
  ASSERT_TRUE(calculate(teament));
  EXPECT_EQ(response, 'n');
  EXPECT_EQ(teament[5], 25); // no fifth pick: the old number stays
}

TEST(Calculate, StopsAtTheEndOfInputWithOneLineEnd) {
  loadsix();
  session s("1 2");
  short teament[6] = {};
  EXPECT_FALSE(calculate(teament));
  const std::string &out = s.out.str();
  // The recap's two blank lines, the prompt, then exactly one line end.
  std::string tail = "\n\n\nEnter team 3: \n";
  ASSERT_GE(out.size(), tail.size());
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
}

TEST(Calculate, StopsReadingOnceOutputFails) {
  loadsix();
  session s("1 2 3 4 n n\n");
  s.out.setstate(std::ios::badbit);
  short teament[6] = {};
  EXPECT_FALSE(calculate(teament));
  EXPECT_NE(writeerr, 0);
  EXPECT_EQ(s.left(), "1 2 3 4 n n\n"); // nothing read for an unseen prompt
}

// The console window stays, marked inactive, only when it is the
// program's own (one process on it) and the dialogue ran in it.
TEST(Platform, KeepsOnlyItsOwnWindowWhenNothingIsRedirected) {
  struct windowcase {
    const char *setting;
    unsigned long processes;
    bool inconsole, outconsole, keep;
  };
  const windowcase cases[] = {
      {"started by a double-click", 1, true, true, true},
      {"in a Command Prompt", 2, true, true, false},
      {"in a Command Prompt under a batch file", 3, true, true, false},
      {"own window, input from a file", 1, false, true, false},
      {"own window, output to a file", 1, true, false, false},
      {"own window, both redirected", 1, false, false, false},
      {"no console at all", 0, false, false, false},
  };
  for (const windowcase &c : cases)
    EXPECT_EQ(keepwindow(c.processes, c.inconsole, c.outconsole), c.keep)
        << c.setting;
}

} // namespace
