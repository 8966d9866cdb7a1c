// The command line's table of usage errors and unreadable input, with the
// exit status and the whole output each one gets.
#include <gtest/gtest.h>

#include "tests/support/folder.h"
#include "tests/support/run.h"

namespace {

// Bad arguments, and folders and files that cannot be read: each one's
// exit status and its whole output. Bad arguments end with a hint to the
// help; unreadable input ends with none.
TEST(Usage, Errors) {
  // The test data folder that the rows expect to hold 12 teams and 1 problem, which is why --with
  // 13 fails there after a warning. Its teams.dat also serves as a path that exists but is not a
  // folder.
  std::string small = std::string(TESTDATA_DIR) + "/small";
  // Lives to the end of the test, so its path can be used by the runs in the loop below.
  scratchfolder emptyfolder;
  std::string empty = emptyfolder.path;
  // Never created, so opening it fails with "No such file or directory". The import row adds .csv
  // to it, which gives another name that does not exist in the same folder.
  std::string missing = empty + "/none";
  // Ends the errors where no command was recognised, including an unknown command given to help:
  // "help chek" gets this hint, while "help best grid" gets the one for help itself.
  std::string hint = "Try 'teamplan --help' for more information.\n";
  // The hint for one command: in("grid") gives "Try 'teamplan grid --help' for more information."
  // and a newline. It starts from a std::string because two C strings cannot be joined with +.
  auto in = [](const char *command) {
    return std::string("Try 'teamplan ") + command +
           " --help' for more information.\n";
  };
  // The whole error for a --time value that best refuses, with the value quoted as it was given:
  // badtime("1.") ends its first line with "not '1.'", and badtime("") with "not ''". The rows
  // using it show the accepted form from outside: no sign, exponent, unit or bare point, digits
  // after a point when there is one, and 2000000000 is too large.
  auto badtime = [&](const std::string &value) {
    return "teamplan: --time needs a number of seconds such as 10 or 2.5, "
           "not '" +
           value + "'\n" + in("best");
  };
  // The same message for fewest; only the hint's command differs. Its rows add a hexadecimal value
  // and 1000000000.5, which has the right form but is too large. A change to the wording of the
  // --time error must be made in both lambdas.
  auto badfewesttime = [&](const std::string &value) {
    return "teamplan: --time needs a number of seconds such as 10 or 2.5, "
           "not '" +
           value + "'\n" + in("fewest");
  };
  // Some rows differ in one detail that decides the message. --with is unknown to check, but grid
  // knows it and refuses it only for want of --svg. "plan" gets no suggestion, while "chek" and
  // "fewst" are close enough to a command to get one. --with without a value and --with= with an
  // empty one are told apart: the first lacks team numbers, the second has a malformed list.
  struct {
    // The words after the program name, one string each, with no shell between: "" is a real empty
    // argument, and ";" needs no quoting. A value may be its own word or follow an = sign, and the
    // rows try both.
    std::vector<std::string> args;
    // The exit status, 2 in each row here, for bad arguments and unreadable input alike.
    int status;
    // Both streams as whole texts, newlines included. A row that expects a warning or note lists
    // it before the error, since err holds the lines in the order they are written: the import row
    // has the note that --teams is now --order, then the error under the new name.
    std::string out, err;
  } cases[] = {
      {{},
       2,
       "",
       "teamplan: missing command (check, grid, best, fewest, page, import "
       "or help)\n" +
           hint},
      {{"plan"}, 2, "", "teamplan: unknown command 'plan'\n" + hint},
      {{"--verbose"}, 2, "", "teamplan: unknown option '--verbose'\n" + hint},
      {{"check", "--with", "3"},
       2,
       "",
       "teamplan: unknown option '--with' for check\n" + in("check")},
      {{"grid", "--count"},
       2,
       "",
       "teamplan: unknown option '--count' for grid\n" + in("grid")},
      {{"best", "-x"},
       2,
       "",
       "teamplan: unknown option '-x' for best\n" + in("best")},
      {{"check", "--teams"},
       2,
       "",
       "teamplan: --teams needs a number\n" + in("check")},
      // An empty -o is said the same way by every command that writes one.
      {{"page", "-o", ""},
       2,
       "",
       "teamplan: -o needs a file name, not an empty string\n" + in("page")},
      {{"grid", "--output="},
       2,
       "",
       "teamplan: -o needs a file name, not an empty string\n" + in("grid")},
      {{"check", "--teams", "1"},
       2,
       "",
       "teamplan: --teams needs a number from 2 to 1000, not '1'\n" +
           in("check")},
      {{"grid", "--teams=1001"},
       2,
       "",
       "teamplan: --teams needs a number from 2 to 1000, not '1001'\n" +
           in("grid")},
      {{"best", "--teams", "+30"},
       2,
       "",
       "teamplan: --teams needs a number from 2 to 1000, not '+30'\n" +
           in("best")},
      {{"best", "--limit", "-1"},
       2,
       "",
       "teamplan: --limit needs a number from 0 to 1000000, not '-1'\n" +
           in("best")},
      {{"best", "--limit", "1000001"},
       2,
       "",
       "teamplan: --limit needs a number from 0 to 1000000, not '1000001'\n" +
           in("best")},
      {{"best", "--with"},
       2,
       "",
       "teamplan: --with needs team numbers\n" + in("best")},
      {{"best", "--with", "3,,4"},
       2,
       "",
       "teamplan: --with needs team numbers separated by commas, such as "
       "3,7,12, not '3,,4'\n" +
           in("best")},
      {{"best", "--with", "0"},
       2,
       "",
       "teamplan: --with needs team numbers separated by commas, such as "
       "3,7,12, not '0'\n" +
           in("best")},
      {{"best", "--with="},
       2,
       "",
       "teamplan: --with needs team numbers separated by commas, such as "
       "3,7,12, not ''\n" +
           in("best")},
      {{"best", "--count=yes"},
       2,
       "",
       "teamplan: --count takes no value\n" + in("best")},
      // An option given again: its last value counts.
      {{"check", "--teams", "5", "--teams=1"},
       2,
       "",
       "teamplan: --teams needs a number from 2 to 1000, not '1'\n" +
           in("check")},
      {{"chek"},
       2,
       "",
       "teamplan: unknown command 'chek'; did you mean 'check'?\n" + hint},
      {{"fewst"},
       2,
       "",
       "teamplan: unknown command 'fewst'; did you mean 'fewest'?\n" + hint},
      {{"help", "chek"},
       2,
       "",
       "teamplan: unknown command 'chek'; did you mean 'check'?\n" + hint},
      {{"help", "best", "grid"},
       2,
       "",
       "teamplan: one command expected, got 'best' and 'grid'\n" + in("help")},
      {{"best", "-cx"},
       2,
       "",
       "teamplan: unknown option '-cx' for best\n" + in("best")},
      {{"best", "--time"},
       2,
       "",
       "teamplan: --time needs a value\n" + in("best")},
      {{"best", "--time", "x"}, 2, "", badtime("x")},
      {{"best", "--time", "-1"}, 2, "", badtime("-1")},
      {{"best", "--time", "1."}, 2, "", badtime("1.")},
      {{"best", "--time", "."}, 2, "", badtime(".")},
      {{"best", "--time="}, 2, "", badtime("")},
      {{"best", "--time", "1e3"}, 2, "", badtime("1e3")},
      {{"best", "--time", "2000000000"}, 2, "", badtime("2000000000")},
      {{"best", "--time", "1.5s"}, 2, "", badtime("1.5s")},
      {{"best", "--quiet=1"},
       2,
       "",
       "teamplan: --quiet takes no value\n" + in("best")},
      {{"grid", "--with", "3"},
       2,
       "",
       "teamplan: --with draws only with --svg\n" + in("grid")},
      {{"grid", "--svg=yes"},
       2,
       "",
       "teamplan: --svg takes no value\n" + in("grid")},
      {{"check", "--svg"},
       2,
       "",
       "teamplan: unknown option '--svg' for check\n" + in("check")},
      {{"fewest"},
       2,
       "",
       "teamplan: fewest needs K, how many teams a set holds\n" + in("fewest")},
      {{"fewest", "0"},
       2,
       "",
       "teamplan: K needs a number from 1 to 1000, not '0'\n" + in("fewest")},
      {{"fewest", "x3"},
       2,
       "",
       "teamplan: K needs a number from 1 to 1000, not 'x3'\n" + in("fewest")},
      {{"fewest", "3", "a", "b"},
       2,
       "",
       "teamplan: too many folders: 'b'\n" + in("fewest")},
      {{"fewest", "3", "--teams"},
       2,
       "",
       "teamplan: --teams needs a number\n" + in("fewest")},
      {{"fewest", "3", "--svg"},
       2,
       "",
       "teamplan: unknown option '--svg' for fewest\n" + in("fewest")},
      {{"fewest", "3", "--time"},
       2,
       "",
       "teamplan: --time needs a value\n" + in("fewest")},
      {{"fewest", "3", "--time", "x"}, 2, "", badfewesttime("x")},
      {{"fewest", "3", "--time", "-0.5"}, 2, "", badfewesttime("-0.5")},
      {{"fewest", "3", "--time", "2."}, 2, "", badfewesttime("2.")},
      {{"fewest", "3", "--time="}, 2, "", badfewesttime("")},
      {{"fewest", "3", "--time", "1e9"}, 2, "", badfewesttime("1e9")},
      {{"fewest", "3", "--time", "1000000000.5"},
       2,
       "",
       badfewesttime("1000000000.5")},
      {{"fewest", "3", "--time", "0x10"}, 2, "", badfewesttime("0x10")},
      {{"fewest", "3", "--quiet=yes"},
       2,
       "",
       "teamplan: --quiet takes no value\n" + in("fewest")},
      {{"import"}, 2, "", "teamplan: no games file given\n" + in("import")},
      {{"import", "--delimiter", ";", "g.csv"},
       2,
       "",
       "teamplan: unknown option '--delimiter' for import\n" + in("import")},
      {{"import", "g.csv", "--teams"},
       2,
       "",
       "teamplan: note: --teams is now --order\n"
       "teamplan: --order needs a file of names\n" +
           in("import")},
      {{"import", missing + ".csv"},
       2,
       "",
       "teamplan: cannot read " + missing +
           ".csv: No such file or directory\n"},
      {{"check", "a", "b"},
       2,
       "",
       "teamplan: too many folders: 'b'\n" + in("check")},
      {{"check", ""},
       2,
       "",
       "teamplan: the folder name is empty\n" + in("check")},
      {{"best", small, "--with", "13"},
       2,
       "",
       "teamplan: warning: the data files in " + small +
           " have 1 problem; run 'teamplan check " + small +
           "' for details\n"
           "teamplan: --with: there is no team 13 in a league of 12 teams\n" +
           in("best")},
      {{"check", missing},
       2,
       "",
       "teamplan: cannot read " + missing + ": No such file or directory\n"},
      {{"best", missing},
       2,
       "",
       "teamplan: cannot read " + missing + ": No such file or directory\n"},
      {{"grid", missing},
       2,
       "",
       "teamplan: cannot read " + missing + ": No such file or directory\n"},
      {{"fewest", "3", missing},
       2,
       "",
       "teamplan: cannot read " + missing + ": No such file or directory\n"},
      {{"page", missing, "-o", empty + "/page.html"},
       2,
       "",
       "teamplan: cannot read " + missing + ": No such file or directory\n"},
      {{"check", small + "/teams.dat"},
       2,
       "",
       "teamplan: cannot read " + small + "/teams.dat: it is not a folder\n"},
      {{"grid", empty},
       2,
       "",
       "teamplan: cannot read " + empty +
           "/numbers.dat: No such file or directory\n"},
  };
  // Each row is a run of its own, so their order does not matter. The page row names its output
  // inside the scratch folder, so that a page written by mistake would not land among other files.
  for (const auto &c : cases) {
    // Runs with the default setup. The folders "a" and "b" need not exist: the expected error is
    // about their number, not about reading them.
    runresult r = runteamplan(c.args);
    // Shown with a failure, to tell which argument list it came from.
    std::string what = testing::PrintToString(c.args);
    // Compared exactly, so an extra line, a lost hint or a changed quote fails the row.
    EXPECT_EQ(r.err, c.err) << what;
    // Nothing may reach standard output when a run is refused, so that a redirected file or a pipe
    // gets no error text as data.
    EXPECT_EQ(r.out, c.out) << what;
    EXPECT_EQ(r.status, c.status) << what;
  }
}

} // namespace
