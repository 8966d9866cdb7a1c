// The page's markup: well-formed, self-contained, every name escaped.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>

#include "pagefixture.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"

namespace {
// Runs the same checks on three leagues, then compares exact cell words for the awkward one. Every
// pass writes the same page.html, so the awkward league has to stay last in the list: the checks
// after the loop read the page that its pass left there.
TEST(Page, IsWellFormedSelfContainedWithEachTeamAndCellOnce) {
  scratchfolder scratch;
  ASSERT_TRUE(writeawkward(scratch.path));
  for (const std::string &dir : {example, mlb2012, scratch.path}) {
    SCOPED_TRACE(dir);
    season s = readseason(dir);
    std::string file = scratch.path + "/page.html";
    std::string page = makepage({dir, "--with", "1"}, file);
    if (have("xmllint")) {
      runresult lint = runshell("xmllint --html --noout " + shellquote(file));
      EXPECT_EQ(lint.status, 0);
      EXPECT_EQ(lint.err, "");
    } else {
      // A missing parser fails the test instead of passing it with the page unparsed.
      ADD_FAILURE() << "no xmllint (Debian: libxml2-utils) to parse the page";
    }
    // The search covers the whole page, script included, so even a // comment in the script would
    // fail here.
    for (const char *outside :
         {"http", "//", "src=", "href=", "url(", "@import"})
      EXPECT_EQ(occurrences(page, outside), 0u) << outside;
    // The closing quote in the searched text keeps team 1 from also matching teams 10 to 19.
    for (int t = 1; t <= s.n; t++) {
      std::string k = std::to_string(t);
      EXPECT_EQ(occurrences(page, "<tr id=\"team-" + k + "\""), 1u) << k;
      EXPECT_EQ(occurrences(page, "<th scope=\"row\" data-team=\"" + k + "\""),
                1u);
      EXPECT_EQ(occurrences(page, "<th scope=\"col\" data-team=\"" + k + "\""),
                1u);
    }
    // A grid of n teams has n * (n - 1) cells off the diagonal, 20 for 5 teams. The class is c
    // alone or c with more after a space, and the two searches cannot count one cell twice.
    EXPECT_EQ(occurrences(page, "<td class=\"c\"") +
                  occurrences(page, "<td class=\"c "),
              static_cast<std::size_t>(s.n * (s.n - 1)));
    EXPECT_EQ(occurrences(page, "<td class=\"d\""),
              static_cast<std::size_t>(s.n));
  }
  // The awkward league's cells, each pair's words once each way.
  std::string page = readwhole(scratch.path + "/page.html");
  EXPECT_EQ(occurrences(page, "title=\"1 &lt;/script&gt;&lt;b&gt;x - 2 "
                              "&quot;onload=alert(1): 2 games\""),
            1u);
  EXPECT_EQ(occurrences(page, "title=\"5 Bad\xef\xbf\xbd\xef\xbf\xbd - 2 "
                              "&quot;onload=alert(1): 3 games\""),
            1u);
  // Three pairs of the five teams meet, which fills 6 of the 20 cells, as each pair has a cell
  // both ways; the other 14 say 0 games.
  EXPECT_EQ(occurrences(page, ": 0 games\""), 20u - 6u);
}

TEST(Page, EscapesEveryNameInMarkupAttributesAndScriptData) {
  scratchfolder scratch;
  ASSERT_TRUE(writeawkward(scratch.path));
  std::string file = scratch.path + "/page.html";
  std::string page = makepage({scratch.path, "--with", "2"}, file);
  // Not one name as it stands, anywhere.
  for (const char *raw :
       {"</script><b>", "<b>", "O'Neil&", "&Co", "\x01", "\xff"})
    EXPECT_EQ(occurrences(page, raw), 0u) << raw;
  EXPECT_EQ(occurrences(page, "<!--"), 0u);
  // Finds a quote before onload that has no backslash, which would end an attribute or a script
  // string. A quote written as an entity does not match.
  std::regex unescapedquote("[^\\\\]\"onload");
  EXPECT_FALSE(std::regex_search(page, unescapedquote));
  // As text, in attributes and in the script's data.
  EXPECT_EQ(occurrences(page, "<label for=\"pick-1\">&lt;/script&gt;&lt;b&gt;x"
                              "</label>"),
            1u);
  EXPECT_EQ(
      occurrences(page, "<label for=\"pick-3\">O&#39;Neil&amp;Co</label>"), 1u);
  EXPECT_NE(page.find("\"\\u003c/script\\u003e\\u003cb\\u003ex\","
                      "\"\\\"onload=alert(1)\",\"O'Neil\\u0026Co\","
                      "\"\\u003c!--\",\"Bad\xef\xbf\xbd\xef\xbf\xbd\"]"),
            std::string::npos);
  NEEDCHROMIUM();
  std::string shown = dom(file, "pick=2,4");
  EXPECT_EQ(occurrences(shown, "<b>"), 0u);
  EXPECT_EQ(occurrences(shown, "<b "), 0u);
  // The script wrote the names as text: the picks and the reasons.
  EXPECT_EQ(between(shown, "<span id=\"picks\">", "</span>"),
            "2 \"onload=alert(1), 4 &lt;!--");
  EXPECT_EQ(between(shown, "<td id=\"why-1\" class=\"why\">", "</td>"),
            "\xe2\x9c\x97 +2 games: plays \"onload=alert(1) twice");
  EXPECT_EQ(between(shown, "<td id=\"why-3\" class=\"why\">", "</td>"),
            "\xe2\x9c\x97 +1 game: plays &lt;!-- once");
}

// check's findings, each at its team's row, or under the table when it
// has no team.
TEST(Page, ShowsTheFindingsAtTheirTeams) {
  scratchfolder scratch;
  // The octal 010 in row 2 reads as 8 and so agrees with the 8 in row 3; the last row leaves the
  // file one value short of 16.
  ASSERT_TRUE(writewhole(scratch.path + "/numbers.dat",
                         "0 1 0 0\n1 0 010 0\n0 8 0 0\n0 0 0\n"));
  ASSERT_TRUE(writewhole(scratch.path + "/teams.dat",
                         "Alpha\nBeta\nA<VeryLongTeamNameThatIsCut\nDelta\n"));
  std::string page =
      makepage({"."}, scratch.path + "/page.html", nullptr, scratch.path);
  std::string row[4];
  for (int t = 0; t < 4; t++)
    row[t] =
        between(page, "<tr id=\"team-" + std::to_string(t + 1) + "\"", "</tr>");
  EXPECT_NE(
      row[1].find("<td class=\"finding\">./numbers.dat:2:5: &quot;010&quot; "
                  "is octal (it starts with 0): teamplan reads 8</td>"),
      std::string::npos)
      << row[1];
  EXPECT_NE(
      row[2].find("<td class=\"finding\">./teams.dat:3:1: name "
                  "&quot;A&lt;VeryLongTeamNameThatIsCut&quot; is 27 bytes "
                  "long"),
      std::string::npos)
      << row[2];
  EXPECT_NE(row[0].find("<td class=\"finding\"></td>"), std::string::npos);
  EXPECT_NE(row[3].find("<td class=\"finding\"></td>"), std::string::npos);
  // The sixteenth value was not there to be read, so its finding has no row to stand at. The whole
  // list is compared, so a team's finding repeated here would fail.
  EXPECT_EQ(between(page, "<ul id=\"findings\" class=\"finding\">\n", "</ul>"),
            "<li>./numbers.dat:5:1: the file ends after 15 of 16 values: entry "
            "16 (row 4, column 4) keeps its value of 0</li>\n");
}
} // namespace
