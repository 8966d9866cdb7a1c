// grid's output as users meet it: -o FILE, --color, and no SVG picture
// written to a terminal.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/files.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"
#include "tests/support/terminal.h"

namespace {

// Runs teamplan grid on one small season and checks where its picture goes and in what form. The
// tests compare runs whose output is captured through runteamplan with runs whose standard output
// is a terminal, through runonterminal, since colour and the refusal of SVG depend on that
// difference. They share just the two constants here: the season's folder, and the line that ends
// the message for a bad option value.
const std::string small = std::string(TESTDATA_DIR) + "/small";
const std::string hint = "Try 'teamplan grid --help' for more information.\n";

// Whether text holds a terminal colour sequence.
bool coloured(const std::string &text) {
  // Looks for the escape byte followed by [, which begins terminal control sequences in general,
  // so a sequence that sets no colour counts too.
  return text.find("\x1b[") != std::string::npos;
}

TEST(GridOutput, ColourAsAskedOrAsTheTerminalAllows) {
  runresult piped = runteamplan({"grid", small});
  ASSERT_EQ(piped.status, 0) << piped.err;
  EXPECT_FALSE(coloured(piped.out));
  // Here the value follows an equals sign and further down it is a separate word, so both
  // spellings are exercised.
  runresult always = runteamplan({"grid", small, "--color=always"});
  EXPECT_TRUE(coloured(always.out));
  ranterminal shown =
      runonterminal({"grid", small}, small, 0, 0, standardout::terminal);
  EXPECT_EQ(shown.status, 0);
  EXPECT_TRUE(coloured(shown.seen));
  ranterminal never = runonterminal({"grid", small, "--color", "never"}, small,
                                    0, 0, standardout::terminal);
  EXPECT_EQ(never.status, 0);
  EXPECT_FALSE(coloured(never.seen));
  // A team name must be there, or an empty screen would pass as uncoloured.
  EXPECT_NE(never.seen.find("Dunfell_Foxes"), std::string::npos);
  runresult bad = runteamplan({"grid", small, "--color", "sometimes"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err,
            "teamplan: --color needs auto, always or never, not 'sometimes'\n" +
                hint);
}

TEST(GridOutput, WritesToAFileWithDashO) {
  scratchfolder dir;
  for (const char *svg : {"", "--svg"}) {
    std::vector<std::string> args = {"grid", small};
    // The empty string stands for the plain text grid; passed on, it would be an argument of its
    // own.
    if (*svg) args.push_back(svg);
    runresult piped = runteamplan(args);
    ASSERT_EQ(piped.status, 0) << piped.err;
    // Both turns write to the same file, so the SVG run must replace the text grid in full to
    // match.
    args.insert(args.end(), {"-o", dir.path + "/out"});
    runresult written = runteamplan(args);
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.out, "");
    EXPECT_TRUE(readwhole(dir.path + "/out") == piped.out) << svg;
  }
  // A file that cannot be written is no option error, so the message ends without the hint.
  runresult folder = runteamplan({"grid", small, "-o", dir.path});
  EXPECT_EQ(folder.status, 2);
  // testdata/small has one problem, warned of before the grid is drawn.
  EXPECT_EQ(folder.err, "teamplan: warning: the data files in " + small +
                            " have 1 problem; run 'teamplan check " + small +
                            "' for details\nteamplan: cannot write " +
                            dir.path + ": it is a folder\n");
  runresult empty = runteamplan({"grid", small, "--output="});
  EXPECT_EQ(empty.status, 2);
  EXPECT_EQ(empty.err,
            "teamplan: -o needs a file name, not an empty string\n" + hint);
}

TEST(GridOutput, NoSvgPictureToATerminal) {
  scratchfolder dir;
  ranterminal refused = runonterminal({"grid", "--svg", small}, small, 0, 0,
                                      standardout::terminal);
  EXPECT_EQ(refused.status, 2);
  // The refusal must come before the picture starts, so not even its opening tag may reach the
  // screen.
  EXPECT_EQ(refused.seen.find("<svg"), std::string::npos);
  EXPECT_NE(refused.seen.find("teamplan: the SVG picture is not written to a "
                              "terminal: give -o FILE, as in teamplan grid "
                              "--svg -o season.svg"),
            std::string::npos)
      << refused.seen;
  // With -o the terminal is no longer where the picture goes, so the same command succeeds.
  ranterminal tofile =
      runonterminal({"grid", "--svg", small, "-o", dir.path + "/g.svg"}, small,
                    0, 0, standardout::terminal);
  EXPECT_EQ(tofile.status, 0) << tofile.seen;
  EXPECT_TRUE(readwhole(dir.path + "/g.svg") ==
              runteamplan({"grid", "--svg", small}).out);
}

} // namespace
