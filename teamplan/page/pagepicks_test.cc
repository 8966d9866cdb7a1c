// The page's first picks without scripts, as best and fewest say them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pagefixture.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"

namespace {
// With scripts off the page is a report of its first picks, as best says.
TEST(Page, ReadsWithoutScriptsAsAReportOfTheFirstPicks) {
  scratchfolder scratch;
  std::string file = scratch.path + "/page.html";
  season s = readseason(example);
  // The picks are given once by name, in small letters and with a space, and once by number. They
  // stand for teams 7 and 4, which are 6 and 3 when counted from 0, in the order given.
  std::string page = makepage({example, "--with", "glenbrook stoats,4"}, file);
  checkpicks(example, s, {6, 3}, page);
  runresult best = runteamplan({"best", example, "--count"});
  // best --count prints the size, a space, the count and a line end. For "11 4" and its line end,
  // size() is 5 and the space is at 2, so the second substr takes 5 - 2 - 2 = 1 character, "4",
  // and the page must have "11 teams, 4 set". Stopping at "set" fits one set and more.
  EXPECT_NE(
      page.find("<p>" + best.out.substr(0, best.out.find(' ')) + " teams, " +
                best.out.substr(best.out.find(' ') + 1,
                                best.out.size() - best.out.find(' ') - 2) +
                " set"),
      std::string::npos);
}

TEST(Page, EveryTwoTeamsMeet) {
  scratchfolder scratch;
  std::vector<std::string> names;
  for (int t = 1; t <= 8; t++) names.push_back("Club" + std::to_string(t));
  // Gives 1 to 3 games, and the same for (a, b) as for (b, a), so no pair is left without a game:
  // a = 1 and b = 2 give 1 + 5 % 3 = 3.
  auto games = [](int a, int b) { return 1 + (a * b + a + b) % 3; };
  ASSERT_TRUE(writeleague(scratch.path, names, games));
  std::string file = scratch.path + "/page.html";
  std::string page = makepage({scratch.path}, file);
  for (const char *k : {"4", "5"}) {
    runresult fewest = runteamplan({"fewest", k, scratch.path, "--count"});
    ASSERT_EQ(fewest.status, 0);
    std::string g = fewest.out.substr(0, fewest.out.find(' '));
    std::string count = fewest.out.substr(fewest.out.find(' ') + 1);
    count.pop_back();
    EXPECT_NE(page.find("<h3>The fewest games among " + std::string(k) +
                        " teams</h3>\n<p>" + g + " games, " + count + " set"),
              std::string::npos)
        << fewest.out;
  }
}

// The fewest games holding the first picks, written with the page for 4
// and 5 teams, as fewest --with says, in the report without scripts too.
TEST(Page, WritesTheFewestGamesHoldingThePicks) {
  scratchfolder scratch;
  std::string file = scratch.path + "/page.html";
  for (const std::string &with : {std::string("2,5"), std::string("1,5,16")}) {
    SCOPED_TRACE(with);
    std::string page = makepage({mlb2012, "--with", with}, file);
    for (const char *k : {"4", "5"}) {
      runresult fewest =
          runteamplan({"fewest", k, mlb2012, "--with", with, "--count"});
      ASSERT_EQ(fewest.status, 0);
      std::string g = fewest.out.substr(0, fewest.out.find(' '));
      std::string count = fewest.out.substr(fewest.out.find(' ') + 1);
      count.pop_back();
      // The heading separates the numbers by spaces, so "1,5,16" is looked for as "1 5 16".
      std::string numbers = with;
      std::replace(numbers.begin(), numbers.end(), ',', ' ');
      EXPECT_NE(page.find("<h3>The fewest games among " + std::string(k) +
                          " teams holding teams " + numbers + "</h3>\n<p>" + g +
                          " games, " + count + " set"),
                std::string::npos)
          << fewest.out;
      // With two or three picks firsttarget gives 4, so the picker's own answer is the one for 4
      // teams; the one for 5 is checked in the report alone.
      if (std::string(k) == "4") {
        EXPECT_NE(page.find("<strong id=\"fewestgames\">" + g +
                            " games</strong> (<span id=\"fewestcount\">" +
                            count + "</span>"),
                  std::string::npos)
            << fewest.out;
      }
    }
  }
}
} // namespace
