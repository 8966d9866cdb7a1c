// teamplan page through the real executable: a well-formed page that needs
// nothing outside it, every team and grid cell once, every name escaped,
// where it goes; and in headless Chromium, the picker against teamplan best
// on the example season, a real season with divisions, a league where
// every two teams meet and a 1000-team league, a screenshot and a print.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

#include "tests/support/files.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"
#include "tests/support/seasons.h"
#include "tests/support/terminal.h"

namespace {

const std::string example = EXAMPLE_DIR;
const std::string mlb2012 = realdatadir() + "/mlb2012";

// A league read as plain decimal values, apart from the readers under test.
struct season {
  int n = 0;
  std::vector<int> value; // n * n entries
  std::vector<std::string> names;
  // Takes the larger of the pair's two entries, so a pair entered one way only still counts: 2 one
  // way and 0 the other is 2 games, whichever team is asked first.
  int games(int a, int b) const {
    return std::max(value[static_cast<std::size_t>(a * n + b)],
                    value[static_cast<std::size_t>(b * n + a)]);
  }
  bool meet(int a, int b) const { return games(a, b) > 0; }
};

season readseason(const std::string &dir) {
  season s;
  std::istringstream names(readwhole(dir + "/teams.dat"));
  for (std::string name; names >> name;) s.names.push_back(name);
  // The number of teams is the number of words in teams.dat, and the matrix is sized from it.
  // Entries that numbers.dat lacks stay 0. The stream reads decimal, so a value such as 010 would
  // be 10 here, not 8.
  s.n = static_cast<int>(s.names.size());
  std::istringstream values(readwhole(dir + "/numbers.dat"));
  s.value.assign(static_cast<std::size_t>(s.n * s.n), 0);
  for (int &v : s.value) values >> v;
  return s;
}

// Writes a league of the names whose entries are games(a, b) both ways.
template <typename gamesof>
bool writeleague(const std::string &dir, const std::vector<std::string> &names,
                 gamesof games) {
  int n = static_cast<int>(names.size());
  std::string numbers, teams;
  for (int a = 0; a < n; a++) {
    // The diagonal is written as 0 without asking games, which is called for (a, b) and for (b,
    // a). It must give the same answer both ways for the file to be symmetric.
    for (int b = 0; b < n; b++)
      numbers += (b ? " " : "") + std::to_string(a == b ? 0 : games(a, b));
    numbers += '\n';
  }
  for (const std::string &name : names) teams += name + "\n";
  return writewhole(dir + "/numbers.dat", numbers) &&
         writewhole(dir + "/teams.dat", teams);
}

// Names that markup, attributes and script data must all keep as text.
const std::vector<std::string> awkward = {"</script><b>x", "\"onload=alert(1)",
                                          "O'Neil&Co", "<!--", "Bad\x01\xff"};

// A league of the awkward names: 1-2 play 2 games, 3-4 one, 2-5 three.
bool writeawkward(const std::string &dir) {
  return writeleague(dir, awkward, [](int a, int b) {
    // Ordering the pair first makes the answer the same both ways. The three meeting pairs are
    // 0-based 0-1, 2-3 and 1-4, so 6 of the 20 cells off the diagonal hold games; the cell counts
    // further down rely on this.
    int lo = std::min(a, b), hi = std::max(a, b);
    return lo == 0 && hi == 1   ? 2
           : lo == 2 && hi == 3 ? 1
           : lo == 1 && hi == 4 ? 3
                                : 0;
  });
}

// Runs teamplan page with args, the page to file; the page's bytes.
std::string makepage(const std::vector<std::string> &args,
                     const std::string &file, runresult *run = nullptr,
                     const std::string &cwd = "") {
  std::vector<std::string> all = {"page"};
  all.insert(all.end(), args.begin(), args.end());
  all.push_back("-o");
  all.push_back(file);
  runsetup setup;
  setup.seconds = 120;
  setup.dir = cwd;
  runresult r = runteamplan(all, setup);
  // A value-returning function cannot use ASSERT, so a failed run is recorded here and the test
  // goes on with whatever the file holds. Callers that need the run's output pass run.
  EXPECT_EQ(r.status, 0) << r.err;
  if (run) *run = r;
  return readwhole(file);
}

// Runs headless Chromium on the page file (with #hash when not empty) with
// the extra arguments, in a fresh profile.
runresult chromium(const std::string &file, const std::string &hash,
                   const std::vector<std::string> &extra) {
  // Declared before the run, so the profile folder lives until Chromium has ended.
  scratchfolder profile;
  std::vector<std::string> argv = {"/usr/bin/chromium",
                                   "--headless",
                                   "--disable-gpu",
                                   "--disable-quic",
                                   "--no-first-run",
                                   "--disable-background-networking",
                                   "--disable-component-update",
                                   "--disable-sync",
                                   "--user-data-dir=" + profile.path};
  // Chromium refuses to start as root with its sandbox on, as happens in many containers.
  if (geteuid() == 0) argv.push_back("--no-sandbox");
  argv.insert(argv.end(), extra.begin(), extra.end());
  argv.push_back("file://" + file + (hash.empty() ? "" : "#" + hash));
  runsetup setup;
  setup.seconds = 120;
  return runprogram(argv, setup);
}

// The DOM Chromium makes of the page once its script has run.
std::string dom(const std::string &file, const std::string &hash) {
  runresult r = chromium(file, hash, {"--dump-dom"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The page's head sets the class to "scripted" before the body is drawn, so that word alone
  // proves little. The match needs "ready" after it as well.
  EXPECT_NE(r.out.find("<html lang=\"en\" class=\"scripted ready\">"),
            std::string::npos)
      << "the page's script did not run to its end";
  return r.out;
}

// Skips the running test (from its own body) when Chromium is missing.
#define NEEDCHROMIUM()                                                         \
  if (!have("/usr/bin/chromium"))                                              \
  GTEST_SKIP() << "no /usr/bin/chromium (Debian: chromium) to load the page "  \
                  "in"

// The text between the first `from` and the next `to` after it.
std::string between(const std::string &s, const std::string &from,
                    const std::string &to) {
  // Gives an empty string when `from` is missing, just as when nothing lies between the two. When
  // only `to` is missing, the count passed to substr is huge and the rest of s comes back.
  std::size_t at = s.find(from);
  if (at == std::string::npos) return "";
  at += from.size();
  return s.substr(at, s.find(to, at) - at);
}

// The team numbers of the list items in s, 0-based.
std::vector<int> listed(const std::string &s) {
  std::vector<int> teams;
  // Matches an item only when its number follows "<li>" at once. The order of the page is kept, so
  // callers can compare order as well as content.
  std::regex item("<li>([0-9]+)");
  for (std::sregex_iterator m(s.begin(), s.end(), item), end; m != end; ++m)
    teams.push_back(std::stoi((*m)[1]) - 1);
  return teams;
}

// Each team row's class in the page or its DOM, by 0-based team.
std::vector<std::string> rowclasses(const std::string &page, int n) {
  // A team whose row is not found keeps "?", which equals no class a caller expects, so a missing
  // row fails the comparison. A row without a class gives an empty string instead. The row numbers
  // must lie within 1 to n, as they index the vector.
  std::vector<std::string> classes(static_cast<std::size_t>(n), "?");
  std::regex row("<tr id=\"team-([0-9]+)\"(?: class=\"([a-z]*)\")?>");
  for (std::sregex_iterator m(page.begin(), page.end(), row), end; m != end;
       ++m)
    classes[static_cast<std::size_t>(std::stoi((*m)[1]) - 1)] = (*m)[2];
  return classes;
}

// "once", "twice", "3 times".
std::string times(int g) {
  return g == 1 ? "once" : g == 2 ? "twice" : std::to_string(g) + " times";
}

// "7,4": 0-based picks as the address gives them.
std::string picklist(const std::vector<int> &picks) {
  std::string s;
  for (int p : picks) s += (s.empty() ? "" : ",") + std::to_string(p + 1);
  return s;
}

// What the picker shows for picks in page's DOM, against the season and
// teamplan best --with on its folder.
void checkpicks(const std::string &dir, const season &s,
                const std::vector<int> &picks, const std::string &shown) {
  SCOPED_TRACE(dir + " #pick=" + picklist(picks));
  std::vector<std::string> classes = rowclasses(shown, s.n);
  std::vector<int> compatible;
  bool clash = false;
  for (int t = 0; t < s.n; t++) {
    bool picked = std::find(picks.begin(), picks.end(), t) != picks.end();
    std::string reasons;
    // The reasons follow the order of the picks, not of the teams, and the text compared below
    // fixes that order for the page too. A pick is not held against itself.
    for (int p : picks)
      if (p != t && s.meet(t, p))
        reasons += (reasons.empty() ? "" : ", ") +
                   s.names[static_cast<std::size_t>(p)] + " " +
                   times(s.games(t, p));
    // Set when a picked team meets another pick. Such picks cannot all stand in one set of teams
    // that never meet, which changes what the page must say further down.
    clash = clash || (picked && !reasons.empty());
    if (!picked && reasons.empty()) compatible.push_back(t);
    // Being picked wins over having reasons, so two picks that meet each other both stay "picked".
    // Without picks no team is "free": its row has no class at all.
    std::string expected = picked             ? "picked"
                           : !reasons.empty() ? "out"
                           : !picks.empty()   ? "free"
                                              : "";
    std::string k = std::to_string(t + 1);
    EXPECT_EQ(classes[static_cast<std::size_t>(t)], expected) << "team " << k;
    if (!picked && !reasons.empty()) {
      // The cost adds the games against all the picks. A team that plays one pick twice and
      // another once reads "+3 games: plays A twice, B once", after the ballot cross that the
      // three bytes encode in UTF-8.
      int cost = 0;
      for (int p : picks) cost += s.games(t, p);
      EXPECT_EQ(
          between(shown, "<td id=\"why-" + k + "\" class=\"why\">", "</td>"),
          "\xe2\x9c\x97 +" + std::to_string(cost) +
              (cost == 1 ? " game" : " games") + ": plays " + reasons)
          << "team " << k;
    }
    // Every team can be picked, whatever it meets.
    EXPECT_EQ(
        between(shown, "<input type=\"checkbox\" id=\"pick-" + k + "\"", ">")
            .find("disabled"),
        std::string::npos)
        << "team " << k;
  }
  // The vectors are compared element by element, and compatible was filled in rising team order,
  // so the page has to list its teams in that order too.
  EXPECT_EQ(listed(between(shown, "<ul id=\"compatible\"", "</ul>")),
            compatible);
  EXPECT_EQ(between(shown, "<span id=\"compatiblecount\">", "</span>"),
            std::to_string(compatible.size()));
  std::vector<int> completion =
      listed(between(shown, "<ol id=\"completion\"", "</ol>"));
  // With a clash there is no set to complete, so the page must say so and leave the completion
  // empty. The comparison with best below would have nothing to match, hence the return.
  if (clash) {
    EXPECT_NE(between(shown, "<p id=\"grow\">", "</p>")
                  .find("No set of teams that never meet holds the picks"),
              std::string::npos);
    EXPECT_TRUE(completion.empty());
    return;
  }
  std::vector<std::string> args = {"best", dir, "--count"};
  if (!picks.empty()) args.insert(args.end(), {"--with", picklist(picks)});
  runresult best = runteamplan(args);
  ASSERT_EQ(best.status, 0) << best.err;
  std::string size = between(shown, "<strong id=\"largest\">", "</strong>");
  std::string count = between(shown, "<span id=\"largestcount\">", "</span>");
  // best --count prints the size, a space, the count and a newline. The page keeps the two in
  // separate elements, so they are joined in that form before comparing.
  EXPECT_EQ(size + " " + count + "\n", best.out);
  // One largest set: the picks and teams of which no two meet.
  EXPECT_EQ(std::to_string(completion.size()), size);
  // Several largest sets may exist and the page may show whichever it found. So the test does not
  // compare with one given set, but asks for the right size, all the picks and no two teams that
  // meet.
  for (int p : picks)
    EXPECT_NE(std::find(completion.begin(), completion.end(), p),
              completion.end());
  for (int a : completion)
    for (int b : completion) EXPECT_TRUE(a == b || !s.meet(a, b)) << a << b;
}

TEST(Page, IsWellFormedSelfContainedWithEachTeamAndCellOnce) {
  scratchfolder scratch;
  ASSERT_TRUE(writeawkward(scratch.path));
  // The awkward league must come last: every round writes the same page.html, and the checks after
  // the loop read it back expecting that league.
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
      // A missing xmllint fails the test instead of skipping it, so the page's form is not left
      // unchecked unnoticed. The remaining checks still run.
      ADD_FAILURE() << "no xmllint (Debian: libxml2-utils) to parse the page";
    }
    // Plain text searches over the whole page, script and style included. Barring "//" therefore
    // also rules out line comments in the script, not just addresses.
    for (const char *outside :
         {"http", "//", "src=", "href=", "url(", "@import"})
      EXPECT_EQ(occurrences(page, outside), 0u) << outside;
    for (int t = 1; t <= s.n; t++) {
      std::string k = std::to_string(t);
      // The closing quote after the number keeps team 1 from also matching teams 10 to 19.
      EXPECT_EQ(occurrences(page, "<tr id=\"team-" + k + "\""), 1u) << k;
      EXPECT_EQ(occurrences(page, "<th scope=\"row\" data-team=\"" + k + "\""),
                1u);
      EXPECT_EQ(occurrences(page, "<th scope=\"col\" data-team=\"" + k + "\""),
                1u);
    }
    // A cell's class is "c" alone or "c" followed by further classes, and the two searches count
    // these forms without overlap. Together they make one cell for each ordered pair: 5 teams give
    // 5 * 4 = 20. The diagonal's n cells are counted apart below.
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
  // The bytes EF BF BD are U+FFFD, the replacement character. It stands here twice, once for the
  // control byte 01 and once for FF, which is not valid UTF-8.
  EXPECT_EQ(occurrences(page, "title=\"5 Bad\xef\xbf\xbd\xef\xbf\xbd - 2 "
                              "&quot;onload=alert(1): 3 games\""),
            1u);
  // The three pairs that meet fill 6 of the 20 cells, which leaves 14 with no games.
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
  // This also keeps the page free of HTML comments of its own.
  EXPECT_EQ(occurrences(page, "<!--"), 0u);
  // The name's quote may stand unchanged only behind a backslash, as in the JSON data. In markup
  // it has to be &quot;, which this pattern does not match.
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
  // Placed after the checks on the written bytes, so those run even where Chromium is missing. The
  // macro leaves the test from here.
  NEEDCHROMIUM();
  // Picks 2 and 4 do not meet each other, and between them they meet the other three teams: 1
  // twice, 3 once and 5 three times.
  std::string shown = dom(file, "pick=2,4");
  EXPECT_EQ(occurrences(shown, "<b>"), 0u);
  EXPECT_EQ(occurrences(shown, "<b "), 0u);
  // The script wrote the names as text: the picks and the reasons.
  EXPECT_EQ(between(shown, "<span id=\"picks\">", "</span>"),
            "2 \"onload=alert(1), 4 &lt;!--");
  // The DOM is dumped as HTML again, where text has < and & escaped but quotes left plain. So the
  // plain quote here is the name as text, and not a missed escape.
  EXPECT_EQ(between(shown, "<td id=\"why-1\" class=\"why\">", "</td>"),
            "\xe2\x9c\x97 +2 games: plays \"onload=alert(1) twice");
  EXPECT_EQ(between(shown, "<td id=\"why-3\" class=\"why\">", "</td>"),
            "\xe2\x9c\x97 +1 game: plays &lt;!-- once");
}

// check's findings, each at its team's row, or under the table when it
// has no team.
TEST(Page, ShowsTheFindingsAtTheirTeams) {
  scratchfolder scratch;
  // Row 2 holds 010, which teamplan reads as octal 8, and row 3 holds the matching 8, so the pair
  // agrees and only the spelling is found. The last row has three values, which makes 15 of 16.
  ASSERT_TRUE(writewhole(scratch.path + "/numbers.dat",
                         "0 1 0 0\n1 0 010 0\n0 8 0 0\n0 0 0\n"));
  ASSERT_TRUE(writewhole(scratch.path + "/teams.dat",
                         "Alpha\nBeta\nA<VeryLongTeamNameThatIsCut\nDelta\n"));
  // Run from inside the folder with "." as the season, so the findings name "./numbers.dat" and
  // the expected texts need no scratch path.
  std::string page =
      makepage({"."}, scratch.path + "/page.html", nullptr, scratch.path);
  // Cut to one row each, so a finding passes only when it stands in its own team's row and not
  // merely somewhere on the page.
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
  // The short file's finding belongs to no team, so it goes to the list under the table. Comparing
  // the whole list also shows that the other two findings are not repeated there.
  EXPECT_EQ(between(page, "<ul id=\"findings\" class=\"finding\">\n", "</ul>"),
            "<li>./numbers.dat:5:1: the file ends after 15 of 16 values: entry "
            "16 (row 4, column 4) keeps its value of 0</li>\n");
}

TEST(Page, GoesToItsFileOrAPipeButNeverToATerminal) {
  scratchfolder scratch;
  std::string file = scratch.path + "/page.html";
  std::string page = makepage({example}, file);
  runresult piped = runteamplan({"page", example});
  EXPECT_EQ(piped.status, 0);
  // Compared inside EXPECT_TRUE so that a failure does not print two whole pages.
  EXPECT_TRUE(piped.out == page);
  ranterminal shown = runonterminal({"page", example}, scratch.path, 0, 0,
                                    standardout::terminal);
  EXPECT_EQ(shown.status, 2);
  EXPECT_NE(shown.seen.find("teamplan: the page is HTML for a browser, not for "
                            "a terminal: write it to a file with -o FILE"),
            std::string::npos)
      << shown.seen;
  EXPECT_EQ(shown.seen.find("<html"), std::string::npos);
  // With -o the page goes to the file, so a terminal as standard output is no reason to refuse.
  ranterminal written =
      runonterminal({"page", example, "-o", scratch.path + "/t.html"},
                    scratch.path, 0, 0, standardout::terminal);
  EXPECT_EQ(written.status, 0) << written.seen;
  EXPECT_TRUE(readwhole(scratch.path + "/t.html") == page);
  // Three ways for a write to fail: the folder is missing, the target is itself a folder, and the
  // device /dev/full, which on Linux can be opened but answers each write with "no space left".
  struct {
    std::string to, reason;
  } failures[] = {
      {scratch.path + "/no/such/folder/page.html", "No such file or directory"},
      {scratch.path, "it is a folder"},
      {"/dev/full", "No space left on device"},
  };
  for (const auto &f : failures) {
    runresult r = runteamplan({"page", example, "-o", f.to});
    EXPECT_EQ(r.status, 2) << f.to;
    EXPECT_EQ(r.err, "teamplan: cannot write " + f.to + ": " + f.reason + "\n")
        << f.to;
  }
}

TEST(Page, UsageErrors) {
  struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"page", example, "--with", "31"}, "--with: "},
      {{"page", example, "--with", "7,,4"}, "--with needs team numbers"},
      {{"page", example, "--time", "soon"}, "--time needs a number of seconds"},
      {{"page", example, example}, "too many folders"},
      {{"page", example, "--teams", "1"}, "--teams needs a number from 2"},
  };
  for (const auto &c : cases) {
    runresult r = runteamplan(c.args);
    EXPECT_EQ(r.status, 2) << c.args.back();
    EXPECT_EQ(r.out, "");
    // rfind from position 0 can match only at the very start, so this tests a prefix and leaves
    // the rest of the message free.
    EXPECT_EQ(r.err.rfind("teamplan: " + c.err, 0), 0u) << r.err;
  }
}

// With scripts off the page is a report of its first picks, as best says.
TEST(Page, ReadsWithoutScriptsAsAReportOfTheFirstPicks) {
  scratchfolder scratch;
  std::string file = scratch.path + "/page.html";
  season s = readseason(example);
  // One pick is given by name and one by number; the check below expects them to be teams 7 and 4,
  // 0-based 6 and 3.
  std::string page = makepage({example, "--with", "glenbrook stoats,4"}, file);
  // Given the file as written and not a DOM, so the same checks that fit the scripted page must
  // hold for the markup alone.
  checkpicks(example, s, {6, 3}, page);
  runresult best = runteamplan({"best", example, "--count"});
  // best prints "size count" and a newline, and the 2 taken off drops the space and the newline:
  // from "12 5\n" come "12" and "5". Ending at " set" fits both "set" and "sets".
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
  // Symmetric in a and b and between 1 and 3, so no pair is without games: teams 0 and 1 play 1 +
  // 1 % 3 = 2.
  auto games = [](int a, int b) { return 1 + (a * b + a + b) % 3; };
  ASSERT_TRUE(writeleague(scratch.path, names, games));
  std::string file = scratch.path + "/page.html";
  std::string page = makepage({scratch.path}, file);
  for (const char *k : {"4", "5"}) {
    runresult fewest = runteamplan({"fewest", k, scratch.path, "--count"});
    ASSERT_EQ(fewest.status, 0);
    // Splits "games count" at the space, and pop_back drops the newline. The plural "games" below
    // is sure to be right: 4 teams make 6 pairs, each with at least one game.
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
  // Two picks and then three, both few enough to be held in a set of 4 teams.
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
      // The option takes the picks with commas but the heading writes them with spaces, so
      // "1,5,16" is looked for as "1 5 16".
      std::string numbers = with;
      std::replace(numbers.begin(), numbers.end(), ',', ' ');
      EXPECT_NE(page.find("<h3>The fewest games among " + std::string(k) +
                          " teams holding teams " + numbers + "</h3>\n<p>" + g +
                          " games, " + count + " set"),
                std::string::npos)
          << fewest.out;
      // The fewest games in the page's summary are those for 4 teams, so they are compared in that
      // round alone.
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

TEST(Page, AScreenshotShowsItAndAPrintFitsOnePage) {
  NEEDCHROMIUM();
  scratchfolder scratch;
  std::string file = scratch.path + "/page.html";
  // Made as the README says, from the project's folder.
  std::string page = makepage({"examples/season", "--with", "7,4"}, file,
                              nullptr, example + "/../..");
  ASSERT_TRUE(writewhole(scratch.path + "/blank.html",
                         "<!DOCTYPE html><html><body></body></html>"));
  auto shot = [&](const std::string &html, const std::string &png,
                  std::vector<std::string> extra) {
    // Both pictures get the same window size, so that their file sizes can be compared.
    extra.insert(extra.end(), {"--screenshot=" + png, "--window-size=1600,1000",
                               "--hide-scrollbars"});
    runresult r = chromium(html, "", extra);
    EXPECT_EQ(r.status, 0) << r.err;
    return readwhole(png);
  };
  std::string screenshot = shot(file, SCREENSHOT, {});
  std::string blank =
      shot(scratch.path + "/blank.html", scratch.path + "/blank.png", {});
  EXPECT_EQ(pngsize(screenshot), std::make_pair(1600u, 1000u));
  // A page of shapes and text compresses far worse than a blank one.
  EXPECT_GT(screenshot.size(), 10 * blank.size());
  std::string dark = shot(file, scratch.path + "/dark.png",
                          {"--force-dark-mode", "--blink-settings="
                                                "preferredColorScheme=0"});
  EXPECT_FALSE(dark == screenshot) << "dark mode looks the same";
  // One page on Letter (Chromium's default) and on A4, for the example
  // season and a real one with its longer reasons.
  std::string real =
      makepage({mlb2012, "--with", "1,5"}, scratch.path + "/real.html");
  for (std::string *p : {&page, &real}) {
    std::string a4 = *p;
    // Puts the paper size at the front of the page's own print rule; 6 is the length of "@page{".
    // The style must hold that exact text, since replace throws when find comes back empty-handed.
    a4.replace(a4.find("@page{"), 6, "@page{size:A4;");
    ASSERT_TRUE(writewhole(
        scratch.path + (p == &page ? "/a4.html" : "/reala4.html"), a4));
  }
  for (const std::string &html :
       {file, scratch.path + "/a4.html", scratch.path + "/real.html",
        scratch.path + "/reala4.html"}) {
    std::string pdf = scratch.path + "/print.pdf";
    runresult r =
        chromium(html, "", {"--print-to-pdf=" + pdf, "--no-pdf-header-footer"});
    EXPECT_EQ(r.status, 0) << r.err;
    std::string bytes = readwhole(pdf);
    // The character after "Page" must not be an s, which leaves out the "/Pages" node that holds
    // the page tree. What remains is one match per printed page.
    std::regex pageobject("/Type\\s*/Page[^s]");
    EXPECT_EQ(std::distance(
                  std::sregex_iterator(bytes.begin(), bytes.end(), pageobject),
                  std::sregex_iterator()),
              1)
        << html;
  }
}

TEST(Page, AThousandTeamsAnswerWithinTheirLimit) {
  scratchfolder scratch;
  // Each team meets about 8 others, chosen by a fixed sequence.
  int n = 1000;
  std::vector<int> meets(static_cast<std::size_t>(n * n), 0);
  unsigned long long x = 12345;
  for (int a = 0; a < n; a++)
    for (int k = 0; k < 4; k++) {
      // Unsigned arithmetic wraps modulo 2^64 by definition, so the sequence, and with it the
      // league, is the same on every run and machine. The draws use the higher bits, because the
      // lowest bits of such a generator repeat quickly.
      x = x * 6364136223846793005ULL + 1442695040888963407ULL;
      int b = static_cast<int>((x >> 33) % static_cast<unsigned>(n));
      // A draw of the team itself is dropped and a repeated pair overwrites its games. Four draws
      // by each team, entered both ways, therefore give about 8 opponents and not exactly 8.
      if (a == b) continue;
      int g = 1 + static_cast<int>((x >> 20) % 3);
      meets[static_cast<std::size_t>(a * n + b)] =
          meets[static_cast<std::size_t>(b * n + a)] = g;
    }
  std::vector<std::string> names;
  for (int t = 1; t <= n; t++) names.push_back("T" + std::to_string(t));
  ASSERT_TRUE(writeleague(scratch.path, names, [&](int a, int b) {
    return meets[static_cast<std::size_t>(a * n + b)];
  }));
  std::string file = scratch.path + "/page.html";
  runresult run;
  std::string page = makepage({scratch.path, "--time", "1"}, file, &run);
  // One second is too short to prove the largest set in this league, so the page must give a bound
  // in place of a count.
  EXPECT_NE(page.find("(not proven: no set has more than "), std::string::npos);
  EXPECT_NE(page.find("The grid is drawn for leagues of up to 100 teams"),
            std::string::npos);
  NEEDCHROMIUM();
  season s = readseason(scratch.path);
  std::vector<int> picks = {0, 1, 2};
  std::string shown = dom(file, "pick=" + picklist(picks));
  std::vector<std::string> classes = rowclasses(shown, n);
  std::size_t compatible = 0;
  // Starts past the three picks. They may meet each other, but that does not matter here: only the
  // other teams' classes and the number of free ones are compared.
  for (int t = 3; t < n; t++) {
    bool out = s.meet(t, 0) || s.meet(t, 1) || s.meet(t, 2);
    compatible += !out;
    EXPECT_EQ(classes[static_cast<std::size_t>(t)], out ? "out" : "free") << t;
  }
  EXPECT_EQ(between(shown, "<span id=\"compatiblecount\">", "</span>"),
            std::to_string(compatible));
  // What the page's search finds there, off the page's thread, is the
  // browser tests' part (tests/browser/perf.test.js).
}

} // namespace
