// Every source of names (the games, --names, --rename, --order, --drop)
// passes one set of rules and is matched one way, through the real
// executable: no look-alike extra team, no hidden character written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;

namespace {

// One import into out: the files it reads, the arguments after "import"
// ("-o out" is added), and all it should leave.
struct namecase {
  const char *name;
  // Each pair is a path under the scratch folder and the bytes to write there; args names the file
  // by the same path.
  std::vector<std::pair<std::string, std::string>> files;
  std::vector<std::string> args;
  // In the cases below, 1 goes with bad file contents or a name that matches no team, and 2 with a
  // --rename argument refused outright.
  int status;
  // Compared whole, so an extra, missing or reordered warning fails the case too.
  std::string err;
  std::string teams; // teams.dat, or "" when nothing may be written
};

// Krow comes first here but Bears leads the expected teams.dat unless --order says otherwise, so
// the --order case shows that the file decided.
const std::string games = "home,away\nKrow,Bears\nBears,Lions\nLions,Krow\n";
// Six spellings of three teams: U+00A0 in the first Costa Rica, U+00AD in Lions, U+2028 in Bears.
// The last literal is split after \xa8 because the "a" of "ars" is a hex digit and would be read
// as part of the escape.
const std::string hidden = "home,away\nCosta\xc2\xa0Rica,Bears\nCosta "
                           "Rica,Lions\nBears,Li\xc2\xadons\nBe\xe2\x80\xa8"
                           "ars,Lions\n";
const std::string softhyphen =
    "c.csv:4:7: warning: the away team 'Li\\u00adons' holds U+00AD (a soft "
    "hyphen, which shows only where a line breaks), which is dropped: it is "
    "the team 'Lions'\n";
const std::string separator =
    "c.csv:5:1: warning: the home team 'Be\\u2028ars' holds U+2028 (a line or "
    "paragraph separator), which is dropped: it is the team 'Bears'\n";
const std::string bidi =
    "U+202E (a bidirectional control, which turns the text around it)";

// Runs each case in its own folder and compares exit status, error output and teams.dat.
TEST(NameRules, HoldForEverySourceAndMatchAsWithDoes) {
  // Two cases need tracing. In the bad --order file one line makes two errors: its name is
  // refused, which leaves Krow unlisted. In the --drop and --rename case, "costa rica" takes out
  // both spellings and "BEARS" renames both, leaving two teams.
  const namecase cases[] = {
      {"the games: a no-break space is a space, a soft hyphen and a line "
       "separator are dropped, so no look-alike team is made",
       {{"c.csv", hidden}},
       {"c.csv"},
       0,
       softhyphen + separator,
       "Bears\nCosta_Rica\nLions\n"},
      {"--names: a bidirectional control and a soft hyphen dropped",
       {{"g.csv", games},
        {"map.csv", "Krow,\xe2\x80\xaeKrow\nLions,Li\xc2\xadons\n"}},
       {"g.csv", "--names", "map.csv"},
       0,
       "map.csv:1:6: warning: the name to use holds " + bidi +
           ", which is dropped: it is 'Krow'\n"
           "map.csv:2:7: warning: the name to use holds U+00AD (a soft "
           "hyphen, which shows only where a line breaks), which is dropped: "
           "it is 'Lions'\n",
       "Bears\nKrow\nLions\n"},
      {"--names: a name of a zero-width space alone is empty",
       {{"g.csv", games}, {"map.csv", "Krow,Krow\nBears,\xe2\x80\x8b\n"}},
       {"g.csv", "--names", "map.csv"},
       1,
       "map.csv:2:7: the name to use is empty\n"
       "teamplan: 1 error; nothing written\n",
       ""},
      {"--rename: invalid UTF-8 refused",
       {{"g.csv", games}},
       {"g.csv", "--rename", "Krow=K\xffrow"},
       2,
       "teamplan: --rename 'Krow=K\\xffrow': the new name holds the byte "
       "\\xff (not part of a UTF-8 character)\n"
       "Try 'teamplan import --help' for more information.\n",
       ""},
      {"--rename: a bidirectional control dropped, the old name matched "
       "without regard to case",
       {{"g.csv", games}},
       {"g.csv", "--rename", "krow=\xe2\x80\xaeKrows"},
       0,
       "teamplan: warning: --rename 'krow=\\u202eKrows': the new name holds " +
           bidi + ", which is dropped: it is 'Krows'\n",
       "Bears\nKrows\nLions\n"},
      {"--order: a bidirectional control dropped, names matched without "
       "regard to case",
       {{"g.csv", games}, {"order.txt", "\xe2\x80\xaeKrow\nbears\nLIONS\n"}},
       {"g.csv", "--order", "order.txt"},
       0,
       "order.txt:1: warning: name '\\u202eKrow' holds " + bidi +
           ", which is dropped: it is 'Krow'\n",
       "Krow\nBears\nLions\n"},
      {"--order: invalid UTF-8 refused",
       {{"g.csv", games}, {"order.txt", "K\xffrow\nBears\nLions\n"}},
       {"g.csv", "--order", "order.txt"},
       1,
       "order.txt:1: name 'K\\xffrow' holds the byte \\xff (not part of a "
       "UTF-8 character)\n"
       "g.csv:2:1: 'Krow' plays in the games but is not in order.txt\n"
       "teamplan: 2 errors; nothing written\n",
       ""},
      {"--drop and --rename matched as --with matches",
       {{"c.csv", hidden}},
       {"c.csv", "--drop", "costa rica", "--rename", "BEARS=Brown Bears"},
       0,
       softhyphen + separator,
       "Brown_Bears\nLions\n"},
      {"--drop: a near miss",
       {{"g.csv", games}},
       {"g.csv", "--drop", "krows"},
       1,
       "teamplan: --drop 'krows': no team of that name plays in g.csv; near "
       "misses: 'Krow'\n"
       "teamplan: 1 error; nothing written\n",
       ""},
  };
  for (const namecase &c : cases) {
    SCOPED_TRACE(c.name);
    scratchfolder scratch;
    // A failed ASSERT ends the whole test, since later checks would mean nothing without the
    // input; the EXPECTs below let the remaining cases run.
    for (const auto &f : c.files)
      ASSERT_TRUE(writewhole(scratch.path + "/" + f.first, f.second));
    // Made beforehand because fs::is_empty throws on a missing path, and a refused import may stop
    // before making it.
    fs::create_directory(scratch.path + "/out");
    std::vector<std::string> args = {"import"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {"-o", "out"});
    runsetup setup;
    // The relative file names and "-o out" depend on this folder, and it lets the expected
    // messages say plain "c.csv".
    setup.dir = scratch.path;
    runresult r = runteamplan(args, setup);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, c.err);
    // The whole folder is checked, so a lone numbers.dat or a leftover temporary fails as well.
    if (c.teams.empty())
      EXPECT_TRUE(fs::is_empty(scratch.path + "/out")) << "something written";
    else
      EXPECT_EQ(readwhole(scratch.path + "/out/teams.dat"), c.teams);
  }
}

} // namespace
