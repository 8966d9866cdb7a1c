// What the tests of teamplan page share.
#include "pagefixture.h"

#include <unistd.h>

#include <regex>
#include <sstream>

#include "tests/support/folder.h"
#include "tests/support/seasons.h"

// Makes a page by running the program, loads it in headless Chromium and checks what it then
// shows. makepage writes the page file, dom loads it through chromium with the picks in the
// address, and between, listed and rowclasses cut the resulting text into values. checkpicks
// compares those with answers worked out from the plain numbers readseason loads and with the
// output of a separate best run. Teams are 0-based in this code but 1-based in pages, addresses
// and arguments; listed, rowclasses and picklist convert between the two.
const std::string example = EXAMPLE_DIR;
const std::string mlb2012 = realdatadir() + "/mlb2012";

// The count of names fixes n, and with it how many numbers are read. Names are split at
// whitespace, so a name with a space would count as two teams. Entries missing at the end of
// numbers.dat stay 0.
season readseason(const std::string &dir) {
  season s;
  std::istringstream names(readwhole(dir + "/teams.dat"));
  for (std::string name; names >> name;) s.names.push_back(name);
  s.n = static_cast<int>(s.names.size());
  std::istringstream values(readwhole(dir + "/numbers.dat"));
  s.value.assign(static_cast<std::size_t>(s.n * s.n), 0);
  for (int &v : s.value) values >> v;
  return s;
}

// The order matters, since writeawkward sets its games by index. No name holds whitespace, so
// readseason reads each back whole; the last has a control byte and a byte that is not valid
// UTF-8.
const std::vector<std::string> awkward = {"</script><b>x", "\"onload=alert(1)",
                                          "O'Neil&Co", "<!--", "Bad\x01\xff"};

bool writeawkward(const std::string &dir) {
  return writeleague(dir, awkward, [](int a, int b) {
    // writeleague asks for both (a, b) and (b, a); sorting the pair gives both the same entry.
    int lo = std::min(a, b), hi = std::max(a, b);
    return lo == 0 && hi == 1   ? 2
           : lo == 2 && hi == 3 ? 1
           : lo == 1 && hi == 4 ? 3
                                : 0;
  });
}

std::string makepage(const std::vector<std::string> &args,
                     const std::string &file, runresult *run,
                     const std::string &cwd) {
  std::vector<std::string> all = {"page"};
  all.insert(all.end(), args.begin(), args.end());
  all.push_back("-o");
  all.push_back(file);
  runsetup setup;
  setup.seconds = 120;
  setup.dir = cwd;
  runresult r = runteamplan(all, setup);
  // A failed run is recorded but does not stop the test, so run is still filled in and the caller
  // still gets whatever the file holds.
  EXPECT_EQ(r.status, 0) << r.err;
  if (run) *run = r;
  return readwhole(file);
}

runresult chromium(const std::string &file, const std::string &hash,
                   const std::vector<std::string> &extra) {
  // Must live until runprogram returns, as Chromium keeps its profile in this folder.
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
  // Chromium refuses to start as root with its sandbox on, as in many containers.
  if (geteuid() == 0) argv.push_back("--no-sandbox");
  argv.insert(argv.end(), extra.begin(), extra.end());
  argv.push_back("file://" + file + (hash.empty() ? "" : "#" + hash));
  runsetup setup;
  setup.seconds = 120;
  return runprogram(argv, setup);
}

std::string dom(const std::string &file, const std::string &hash) {
  runresult r = chromium(file, hash, {"--dump-dom"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The match is exact, so another class, order or attribute on the html tag fails here.
  EXPECT_NE(r.out.find("<html lang=\"en\" class=\"scripted ready\">"),
            std::string::npos)
      << "the page's script did not run to its end";
  return r.out;
}

std::string between(const std::string &s, const std::string &from,
                    const std::string &to) {
  std::size_t at = s.find(from);
  if (at == std::string::npos) return "";
  at += from.size();
  // Without a closing `to` the length is cut at the end of s, so the rest of s is returned.
  return s.substr(at, s.find(to, at) - at);
}

std::vector<int> listed(const std::string &s) {
  std::vector<int> teams;
  // Only items without attributes count: "<li>7" gives 6.
  std::regex item("<li>([0-9]+)");
  for (std::sregex_iterator m(s.begin(), s.end(), item), end; m != end; ++m)
    teams.push_back(std::stoi((*m)[1]) - 1);
  return teams;
}

std::vector<std::string> rowclasses(const std::string &page, int n) {
  // A team whose row is not found keeps "?", which differs from "", a row without a class. Row
  // numbers must lie in 1 to n.
  std::vector<std::string> classes(static_cast<std::size_t>(n), "?");
  std::regex row("<tr id=\"team-([0-9]+)\"(?: class=\"([a-z]*)\")?>");
  for (std::sregex_iterator m(page.begin(), page.end(), row), end; m != end;
       ++m)
    classes[static_cast<std::size_t>(std::stoi((*m)[1]) - 1)] = (*m)[2];
  return classes;
}

std::string times(int g) {
  return g == 1 ? "once" : g == 2 ? "twice" : std::to_string(g) + " times";
}

std::string picklist(const std::vector<int> &picks) {
  std::string s;
  for (int p : picks) s += (s.empty() ? "" : ",") + std::to_string(p + 1);
  return s;
}

// shown must be the DOM for these same picks in this order, because the reasons are listed in pick
// order.
void checkpicks(const std::string &dir, const season &s,
                const std::vector<int> &picks, const std::string &shown) {
  SCOPED_TRACE(dir + " #pick=" + picklist(picks));
  std::vector<std::string> classes = rowclasses(shown, s.n);
  std::vector<int> compatible;
  bool clash = false;
  for (int t = 0; t < s.n; t++) {
    bool picked = std::find(picks.begin(), picks.end(), t) != picks.end();
    std::string reasons;
    for (int p : picks)
      if (p != t && s.meet(t, p))
        reasons += (reasons.empty() ? "" : ", ") +
                   s.names[static_cast<std::size_t>(p)] + " " +
                   times(s.games(t, p));
    // A picked team with a reason meets another pick, so the picks themselves clash.
    clash = clash || (picked && !reasons.empty());
    if (!picked && reasons.empty()) compatible.push_back(t);
    // Picked wins over meeting a pick, and with no picks at all rows have no class.
    std::string expected = picked             ? "picked"
                           : !reasons.empty() ? "out"
                           : !picks.empty()   ? "free"
                                              : "";
    std::string k = std::to_string(t + 1);
    EXPECT_EQ(classes[static_cast<std::size_t>(t)], expected) << "team " << k;
    if (!picked && !reasons.empty()) {
      int cost = 0;
      for (int p : picks) cost += s.games(t, p);
      // The cost adds up the games with each pick: one met twice and another 3 times give "+5
      // games". The leading bytes are a ballot cross in UTF-8.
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
  // Order counts too: the page must list the teams by ascending number.
  EXPECT_EQ(listed(between(shown, "<ul id=\"compatible\"", "</ul>")),
            compatible);
  EXPECT_EQ(between(shown, "<span id=\"compatiblecount\">", "</span>"),
            std::to_string(compatible.size()));
  std::vector<int> completion =
      listed(between(shown, "<ol id=\"completion\"", "</ol>"));
  // Clashing picks have no largest set to compare, so the check ends here.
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
  // Leaves only this function; the calling test goes on.
  ASSERT_EQ(best.status, 0) << best.err;
  std::string size = between(shown, "<strong id=\"largest\">", "</strong>");
  std::string count = between(shown, "<span id=\"largestcount\">", "</span>");
  EXPECT_EQ(size + " " + count + "\n", best.out);
  // One largest set: the picks and teams of which no two meet.
  EXPECT_EQ(std::to_string(completion.size()), size);
  // Together with the size above, holding every pick and no meeting pair shows the set is a true
  // largest one, whichever of several the page chose.
  for (int p : picks)
    EXPECT_NE(std::find(completion.begin(), completion.end(), p),
              completion.end());
  for (int a : completion)
    for (int b : completion) EXPECT_TRUE(a == b || !s.meet(a, b)) << a << b;
}
