// Misspelt commands and options answered, and every echoed word escaped.
#include <gtest/gtest.h>

#include "tests/support/run.h"

namespace {

// A misspelt command or option of any command, letters swapped too, is
// answered with what comes close; every word typed is echoed with the
// characters a terminal acts on escaped, never raw.
TEST(Usage, DidYouMeanAndEchoedWords) {
  // Builds the last line expected on standard error. The space travels with the command's name, so
  // in("best") gives "Try 'teamplan best --help' ..." and in("") gives "Try 'teamplan --help' ..."
  // without a doubled space. The rows pass "" where no command was recognised, which includes a
  // misspelt word after help; a surplus word after help gets in("help") instead.
  auto in = [](const std::string &command) {
    return "Try 'teamplan " + (command.empty() ? "" : command + " ") +
           "--help' for more information.\n";
  };
  // A hex escape in a literal runs on for as long as hex digits follow. Here the ] ends \x1b and
  // the closing quote ends \x07; a letter from a to f straight after either would be taken into
  // the escape and change the byte.
  const std::string osc = "\x1b]0;owned\x07"; // sets a terminal's title
  // The doubled backslashes make this plain printable text: ESC and BEL each become four
  // characters and the eight between them stay, so the 10 bytes of osc are expected back as 16.
  const std::string shown = "\\x1b]0;owned\\x07";
  // Only the two rows that expect "no team is named" pass SEASON_DIR; the other rows for best give
  // no folder and still expect their usage error, so a bad option has to be reported ahead of a
  // missing folder.
  struct {
    // The words after the program's name, one element each: {"best", "--limt", "5"} is teamplan
    // best --limt 5.
    std::vector<std::string> args;
    // The whole of standard error, final newline included, not a part to search for.
    std::string err;
  } cases[] = {
      {{"bset"},
       "teamplan: unknown command 'bset'; did you mean 'best'?\n" + in("")},
      {{"pgae"},
       "teamplan: unknown command 'pgae'; did you mean 'page'?\n" + in("")},
      {{"help", "imoprt"},
       "teamplan: unknown command 'imoprt'; did you mean 'import'?\n" + in("")},
      {{"--hlep"},
       "teamplan: unknown option '--hlep'; did you mean '--help'?\n" + in("")},
      {{"best", "--limt", "5"},
       "teamplan: unknown option '--limt' for best; did you mean "
       "'--limit'?\n" +
           in("best")},
      {{"best", "--lmiit=5"},
       "teamplan: unknown option '--lmiit' for best; did you mean "
       "'--limit'?\n" +
           in("best")},
      {{"best", "-limit", "5"},
       "teamplan: unknown option '-limit' for best; did you mean "
       "'--limit'?\n" +
           in("best")},
      {{"check", "--team", "5"},
       "teamplan: unknown option '--team' for check; did you mean "
       "'--teams'?\n" +
           in("check")},
      {{"grid", "--colour", "never"},
       "teamplan: unknown option '--colour' for grid; did you mean "
       "'--color'?\n" +
           in("grid")},
      {{"fewest", "3", "--qiuet"},
       "teamplan: unknown option '--qiuet' for fewest; did you mean "
       "'--quiet'?\n" +
           in("fewest")},
      {{"page", "--tiem", "3"},
       "teamplan: unknown option '--tiem' for page; did you mean "
       "'--time'?\n" +
           in("page")},
      {{"import", "g.csv", "--froce"},
       "teamplan: unknown option '--froce' for import; did you mean "
       "'--force'?\n" +
           in("import")},
      {{"import", "g.csv", "--hepl"},
       "teamplan: unknown option '--hepl' for import; did you mean "
       "'--help'?\n" +
           in("import")},
      {{osc}, "teamplan: unknown command '" + shown + "'\n" + in("")},
      {{"--" + osc}, "teamplan: unknown option '--" + shown + "'\n" + in("")},
      {{"best", "--" + osc},
       "teamplan: unknown option '--" + shown + "' for best\n" + in("best")},
      {{"help", "grid", osc},
       "teamplan: one command expected, got 'grid' and '" + shown + "'\n" +
           in("help")},
      {{"best", "--time", osc},
       "teamplan: --time needs a number of seconds such as 10 or 2.5, not '" +
           shown + "'\n" + in("best")},
      {{"best", "--limit", osc},
       "teamplan: --limit needs a number from 0 to 1000000, not '" + shown +
           "'\n" + in("best")},
      {{"check", "--teams", osc},
       "teamplan: --teams needs a number from 2 to 1000, not '" + shown +
           "'\n" + in("check")},
      {{"grid", "--color", osc},
       "teamplan: --color needs auto, always or never, not '" + shown + "'\n" +
           in("grid")},
      {{"best", "--with", "3,," + osc},
       "teamplan: --with needs team numbers separated by commas, such as "
       "3,7,12, not '3,," +
           shown + "'\n" + in("best")},
      {{"best", SEASON_DIR, "--with", osc},
       "teamplan: --with: no team is named '" + shown + "'\n" + in("best")},
      {{"fewest", osc},
       "teamplan: K needs a number from 1 to 1000, not '" + shown + "'\n" +
           in("fewest")},
      // A bidirectional override as \uNNNN, as in a name.
      {{"grid", "--color",
        "\xe2\x80\xae"
        "never"},
       "teamplan: --color needs auto, always or never, not '\\u202enever'; "
       "did you mean 'never'?\n" +
           in("grid")},
      // Invisible characters too, or the word would pass for another.
      {{"be\xe2\x80\x8bst"},
       "teamplan: unknown command 'be\\u200bst'\n" + in("")},
      {{"best", "--ti\xc2\xadme", "1"},
       "teamplan: unknown option '--ti\\u00adme' for best\n" + in("best")},
      {{"best", "--time", "1\xc2\xad"},
       "teamplan: --time needs a number of seconds such as 10 or 2.5, not "
       "'1\\u00ad'\n" +
           in("best")},
      {{"best", SEASON_DIR, "--with", "Juni\xe2\x81\xa0per"},
       "teamplan: --with: no team is named 'Juni\\u2060per'\n" + in("best")},
  };
  for (const auto &c : cases) {
    runresult r = runteamplan(c.args);
    // PrintToString quotes the words and writes control characters as escapes, so a failing row
    // can be told from its label without osc acting on the terminal that shows the test log.
    std::string what = testing::PrintToString(c.args);
    // Equality also catches a raw copy of the word printed beside the escaped one, which a search
    // for the escaped text would miss.
    EXPECT_EQ(r.err, c.err) << what;
    // A usage error must leave standard output empty, so that a pipe or a redirected file never
    // receives the message as if it were a result.
    EXPECT_EQ(r.out, "") << what;
    EXPECT_EQ(r.status, 2) << what;
  }
}

} // namespace
