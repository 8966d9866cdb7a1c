// Names that a terminal would act on (an escape sequence, a title change,
// a bidirectional override, a NUL) reach no output raw: every command that
// writes a name writes it escaped, whole outputs through the executable.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/files.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"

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
  const std::string warning = "teamplan: warning: the data files have 5 "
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

// A name with a character that shows as nothing looks like the name
// without it: best writes it escaped and check reports it.
TEST(Names, AnInvisibleCharacterIsShownAndReported) {
  scratchfolder dir;
  ASSERT_TRUE(writewhole(dir.path + "/teams.dat",
                         "Juni\xe2\x80\x8bper Soft\xc2\xadhyphen C D\n"));
  ASSERT_TRUE(writewhole(dir.path + "/numbers.dat",
                         "0 1 0 0\n1 0 0 0\n0 0 0 1\n0 0 1 0\n"));
  runsetup in;
  in.dir = dir.path;
  runresult best = runteamplan({"best"}, in);
  EXPECT_EQ(best.out, "largest size: 2\n"
                      "  1 3  Juni\\u200bper C\n"
                      "  1 4  Juni\\u200bper D\n"
                      "  2 3  Soft\\u00adhyphen C\n"
                      "  2 4  Soft\\u00adhyphen D\n"
                      "showing 4 of 4 sets\n");
  EXPECT_EQ(best.status, 0);
  runresult check = runteamplan({"check"}, in);
  EXPECT_NE(check.out.find("teams.dat:1:5: name \"Juni\\u200bper\" holds "
                           "U+200B (an invisible character)"),
            std::string::npos)
      << check.out;
  EXPECT_NE(check.out.find("name \"Soft\\u00adhyphen\" holds U+00AD (a soft "
                           "hyphen"),
            std::string::npos)
      << check.out;
  EXPECT_EQ(check.status, 1);
  // The page and the SVG grid show them as the terminal does.
  runresult page = runteamplan({"page", "--time", "1"}, in);
  runresult svg = runteamplan({"grid", "--svg"}, in);
  for (const runresult *r : {&page, &svg}) {
    EXPECT_EQ(r->status, 0) << r->err;
    EXPECT_EQ(r->out.find("\xe2\x80\x8b"), std::string::npos);
    EXPECT_EQ(r->out.find("\xc2\xad"), std::string::npos);
    EXPECT_NE(r->out.find("Juni\\u200bper"), std::string::npos);
  }
}

// Whether text holds a byte a terminal acts on: ESC, BEL, or U+202E.
static bool holdsraw(const std::string &text) {
  return text.find('\x1b') != std::string::npos ||
         text.find('\x07') != std::string::npos ||
         text.find("\xe2\x80\xae") != std::string::npos;
}

TEST(Names, PageAndSvgShowABidiControlAsTheTerminalDoes) {
  scratchfolder dir;
  ASSERT_TRUE(writewhole(dir.path + "/teams.dat",
                         "\xe2\x80\xaeKrow O\xe2\x81\xa7X C1\xc2\x85 D\n"));
  ASSERT_TRUE(writewhole(dir.path + "/numbers.dat",
                         "0 1 0 0\n1 0 0 0\n0 0 0 1\n0 0 1 0\n"));
  runsetup in;
  in.dir = dir.path;
  runresult page = runteamplan({"page", "--time", "1"}, in);
  EXPECT_EQ(page.status, 0) << page.err;
  EXPECT_FALSE(holdsraw(page.out));
  EXPECT_EQ(page.out.find("\xe2\x81\xa7"), std::string::npos);
  EXPECT_EQ(page.out.find("\xc2\x85"), std::string::npos);
  // In the table, in an attribute, and in the script's data (a backslash
  // there, not a JSON escape that the script would turn back).
  EXPECT_NE(page.out.find("\">\\u202eKrow</label>"), std::string::npos);
  EXPECT_NE(page.out.find("title=\"1 \\u202eKrow - 2 O\\u2067X: 1 game\""),
            std::string::npos);
  EXPECT_NE(page.out.find("\"names\":[\"\\\\u202eKrow\",\"O\\\\u2067X\","
                          "\"C1\\\\u0085\",\"D\"]"),
            std::string::npos);
  runresult svg = runteamplan({"grid", "--svg"}, in);
  EXPECT_EQ(svg.status, 0) << svg.err;
  EXPECT_FALSE(holdsraw(svg.out));
  EXPECT_NE(svg.out.find(">1 \\u202eKrow<"), std::string::npos);
}

TEST(Names, PathsReachTheTerminalEscapedInFindingsAndCannotRead) {
  scratchfolder dir;
  const std::string hostile = "x\x1b]0;PWNED\x07y";
  const std::string shown = "x\\x1b]0;PWNED\\x07y";
  std::filesystem::create_directories(dir.path + "/" + hostile);
  ASSERT_TRUE(writewhole(dir.path + "/" + hostile + "/teams.dat", "A\n"));
  ASSERT_TRUE(
      writewhole(dir.path + "/" + hostile + "/numbers.dat", "0 1\n1 0\n"));
  runsetup in;
  in.dir = dir.path;
  runresult check = runteamplan({"check", hostile, "--teams", "2"}, in);
  EXPECT_EQ(check.status, 1);
  EXPECT_FALSE(holdsraw(check.out + check.err));
  EXPECT_EQ(check.out.rfind(shown + "/teams.dat:", 0), 0u) << check.out;
  // A data file that is a folder cannot be read.
  std::filesystem::remove(dir.path + "/" + hostile + "/numbers.dat");
  std::filesystem::create_directories(dir.path + "/" + hostile +
                                      "/numbers.dat");
  for (const char *command : {"check", "grid", "best"}) {
    runresult r = runteamplan({command, hostile}, in);
    EXPECT_EQ(r.status, 2) << command;
    EXPECT_EQ(r.err, "teamplan: cannot read " + shown +
                         "/numbers.dat: it is a folder\n")
        << command;
  }
  // The summary names the folder written the same way.
  ASSERT_TRUE(writewhole(dir.path + "/g.csv", "home,away\nA,B\nB,C\n"));
  std::filesystem::create_directories(dir.path + "/" + hostile + "/new");
  runresult wrote =
      runteamplan({"import", "g.csv", "-o", hostile + "/new"}, in);
  EXPECT_EQ(wrote.status, 0) << wrote.err;
  EXPECT_FALSE(holdsraw(wrote.out + wrote.err));
  EXPECT_NE(wrote.out.find("Wrote " + shown + "/new/numbers.dat and " + shown +
                           "/new/teams.dat.\n"),
            std::string::npos)
      << wrote.out;
  runresult import = runteamplan({"import", hostile + ".csv", "-o", "out"}, in);
  EXPECT_EQ(import.status, 2);
  EXPECT_EQ(import.err, "teamplan: cannot read " + shown +
                            ".csv: No such file or directory\n");
}

} // namespace
