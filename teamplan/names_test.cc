// Names that a terminal would act on (an escape sequence, a title change,
// a bidirectional override, a NUL) reach no output raw: every command that
// writes a name writes it escaped, whole outputs through the executable.
#include <gtest/gtest.h>

#include <string>

#include "support/files.h"
#include "support/folder.h"
#include "support/run.h"

namespace {

// One command on the hostile league and all it writes.
struct namecase {
  std::vector<std::string> args;
  const char *out;
  int status;
};

TEST(Names, AreWrittenEscapedByEveryCommand) {
  scratchfolder dir;
  // 1 and 2 meet, 3 and 4 meet; team 3's name ends at its NUL.
  ASSERT_TRUE(writewhole(dir.path + "/teams.dat",
                         std::string("A\x1b]0;PWNED\x07 B\xe2\x80\xae"
                                     "C Dun\0fell Back\\slash\n",
                                     37)));
  ASSERT_TRUE(writewhole(dir.path + "/numbers.dat",
                         "0 1 0 0\n1 0 0 0\n0 0 0 1\n0 0 1 0\n"));
  const std::string warning = "teamplan: warning: the data files have 4 "
                              "problems; run 'teamplan check' for details\n";
  runsetup in;
  in.dir = dir.path;
  const namecase cases[] = {
      {{"best"},
       "largest size: 2\n"
       "  1 3  A\\x1b]0;PWNED\\x07 Dun\n"
       "  1 4  A\\x1b]0;PWNED\\x07 Back\\\\slash\n"
       "  2 3  B\\u202eC Dun\n"
       "  2 4  B\\u202eC Back\\\\slash\n"
       "showing 4 of 4 sets\n",
       0},
      {{"grid"},
       "  1234\n"
       "1  #.. A\\x1b]0;PWNED\\x07\n"
       "2 # .. B\\u202eC\n"
       "3 .. # Dun\n"
       "4 ..#  Back\\\\slash\n"
       "# meet  . never meet  > only the row says they meet  < only the "
       "column says so\n",
       0},
      {{"best", "--with", "1,2"},
       "team 1 (A\\x1b]0;PWNED\\x07) and team 2 (B\\u202eC) meet\n"
       "no set of teams that never meet holds teams 1 2\n",
       1},
      {{"fewest", "2", "--with", "3"},
       "fewest games among 2 teams with teams 3: 0\n"
       "  1 3  A\\x1b]0;PWNED\\x07 Dun\n"
       "  2 3  B\\u202eC Dun\n"
       "showing 2 of 2 sets\n",
       0},
  };
  for (const namecase &c : cases) {
    SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
    runresult r = runteamplan(c.args, in);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, warning);
    EXPECT_EQ(r.status, c.status);
  }
  // A near miss names the team the same way.
  runresult miss = runteamplan({"best", "--with", "Back_slash"}, in);
  EXPECT_EQ(miss.err, warning + "teamplan: --with: no team is named "
                                "'Back_slash'; near misses: team 4 "
                                "(Back\\\\slash)\n"
                                "Try 'teamplan best --help' for more "
                                "information.\n");
  EXPECT_EQ(miss.status, 2);
}

} // namespace
