// teamplan import's output folder: its name as given, shown escaped, made
// with its parents, and its data files never overwritten unasked or left
// half written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "importscratch_test.h"
#include "teamdata/readdata.h"
#include "teamdata/team.h"
#include "tests/support/files.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"
#include "tests/support/seasons.h"

// Outside Windows a \ ending the folder's name is part of the name: the
// files go inside that folder, not beside it under a longer name.
TEST(Import, BackslashEndsAFolderName) {
  scratch s;
  fs::create_directory(s.work / "back\\");
  runresult r = runimport(s, "crlf.csv -o 'back\\'");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("Wrote back\\/numbers.dat and back\\/teams.dat.\n"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(readwhole(s.work / "back\\" / "teams.dat"),
            "Bears\nLions\nTigers\n");
  EXPECT_FALSE(fs::exists(s.work / "back\\numbers.dat"));
}

// A folder whose name holds bytes a terminal acts on or hides is shown
// escaped in every line, and the command to paste names that same folder.
TEST(Import, AFolderFromOutsideIsShownEscapedAndPastedWhole) {
  scratch s;
  const std::string dir = "e\x1b]0;T\x07\xe2\x80\xae\xe2\x80\x8b"
                          "d\xff",
                    shown = "e\\x1b]0;T\\x07\\u202e\\u200bd\\xff";
  fs::create_directory(s.work / dir);
  ASSERT_TRUE(writewhole(s.work / dir / "s.csv", "home,away\nA,B\nC,D\n"));
  runsetup in;
  in.dir = s.work.string();
  const std::vector<std::string> args = {"import", dir + "/s.csv", "-o",
                                         dir + "/new"};
  runresult r = runteamplan(args, in);
  ASSERT_EQ(r.status, 0) << r.err;
  for (const std::string &line :
       {"Read 2 games between 4 teams from " + shown + "/s.csv.\n",
        "Made the folder " + shown + "/new.\n",
        "Wrote " + shown + "/new/numbers.dat and " + shown +
            "/new/teams.dat.\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
  for (const char *raw :
       {"\x1b", "\x07", "\xe2\x80\xae", "\xe2\x80\x8b", "\xff"})
    EXPECT_EQ(r.out.find(raw), std::string::npos) << r.out;
  // The word after "teamplan check" is read back by bash to the folder.
  const std::string before = "'teamplan check ", after = "', then";
  std::size_t at = r.out.find(before), end = r.out.find(after, at);
  ASSERT_NE(end, std::string::npos) << r.out;
  std::string word = r.out.substr(at + before.size(), end - at - before.size());
  runresult said = runprogram({"/bin/bash", "-c", "printf %s " + word});
  EXPECT_EQ(said.out, dir + "/new") << word;

  r = runteamplan(args, in);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "teamplan: " + shown +
                       "/new/numbers.dat already exists; pass --force to "
                       "replace it\n"
                       "teamplan: " +
                       shown +
                       "/new/teams.dat already exists; pass --force to "
                       "replace it\n"
                       "teamplan: 2 errors; nothing written\n");
}

TEST(Import, NeverOverwritesWithoutForce) {
  scratch s;
  ASSERT_TRUE(writewhole(s.work / "out/teams.dat", "old\n"));
  auto before = snapshot(s.work);
  runresult r = runimport(s, "crlf.csv -o out");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "teamplan: out/teams.dat already exists; pass "
                   "--force to replace it\n"
                   "teamplan: 1 error; nothing written\n");
  EXPECT_EQ(snapshot(s.work), before);
  r = runimport(s, "crlf.csv -o out --force");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(readwhole(s.work / "out/teams.dat"), "Bears\nLions\nTigers\n");
  EXPECT_EQ(readwhole(s.work / "out/numbers.dat"), "0 1 1\n1 0 1\n1 1 0\n");
  r = runimport(s, "mac.csv -o out/");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "teamplan: out/numbers.dat already exists; pass "
                   "--force to replace it\n"
                   "teamplan: out/teams.dat already exists; pass "
                   "--force to replace it\n"
                   "teamplan: 2 errors; nothing written\n");
}

TEST(Import, FailedWritesLeaveNothing) {
  scratch s;
  // Files may grow to 1 KiB only: numbers.dat of a real-sized season is
  // larger, so its write fails part way.
  std::string csv = "Home,Away\n";
  for (int i = 0; i < 30; i++)
    for (int j = 0; j < 30; j++)
      if (i != j)
        csv += "T" + std::to_string(i) + ",T" + std::to_string(j) + "\n";
  ASSERT_TRUE(writewhole(s.work / "big.csv", csv));
  auto before = snapshot(s.work);
  runresult r = runimport(s, "big.csv -o out", "trap '' XFSZ; ulimit -f 1;");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "teamplan: cannot write out/numbers.dat: File too "
                   "large; nothing written\n");
  EXPECT_EQ(snapshot(s.work), before);

  // The files are complete before the summary; a summary that cannot be
  // written still fails the run.
  r = runimport(s, "crlf.csv -o out", "", "/dev/full");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "teamplan: cannot write the summary: No space left "
                   "on device\n");
  EXPECT_EQ(readwhole(s.work / "out/teams.dat"), "Bears\nLions\nTigers\n");
  fs::remove(s.work / "out/teams.dat");
  fs::remove(s.work / "out/numbers.dat");

  // A folder where numbers.dat should go cannot be replaced.
  fs::create_directory(s.work / "out/numbers.dat");
  before = snapshot(s.work);
  r = runimport(s, "crlf.csv -o out --force");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "teamplan: cannot replace out/numbers.dat: Is a "
                   "directory; nothing written\n");
  EXPECT_EQ(snapshot(s.work), before);

  // The folders made for a write that fails are taken back.
  fs::remove(s.work / "out/numbers.dat");
  before = snapshot(s.work);
  r = runimport(s, "big.csv -o new/season", "trap '' XFSZ; ulimit -f 1;");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "teamplan: cannot write new/season/numbers.dat: File too "
                   "large; nothing written\n");
  EXPECT_EQ(snapshot(s.work), before);
}

// A missing output folder is made with its parents, as mkdir -p makes it,
// and the summary says so; one that is there is used as it is.
TEST(Import, MakesTheFolderWithItsParents) {
  scratch s;
  runresult r = runimport(s, "crlf.csv -o a/b/season");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Read 3 games between 3 teams from crlf.csv.\n"
                   "Pairs of teams: 3; 3 meet, 0 never meet.\n"
                   "Made the folder a/b/season.\n"
                   "Wrote a/b/season/numbers.dat and a/b/season/teams.dat.\n"
                   "Note: teampick itself reads exactly 30 teams, so with 3 "
                   "teams only teamplan can use these files.\n"
                   "With 3 teams teampick would list teams 4 to 30 with empty "
                   "names and read numbers.dat's 3 x 3 values as rows of 30, "
                   "so its lists would not be this season's.\n"
                   "Note: every two teams meet: no two can be picked "
                   "together.\n");
  EXPECT_EQ(readwhole(s.work / "a/b/season/teams.dat"),
            "Bears\nLions\nTigers\n");
  r = runimport(s, "crlf.csv -o a/b/season --force");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.find("Made the folder"), std::string::npos);
  // An error in the games makes no folder.
  r = runimport(s, "noheader.csv -o c/d");
  EXPECT_EQ(r.status, 2);
  EXPECT_FALSE(fs::exists(s.work / "c"));
}
