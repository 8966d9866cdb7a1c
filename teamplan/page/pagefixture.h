// What teamplan page's tests share: leagues, the page made, loaded, checked.
#ifndef PAGE_PAGEFIXTURE_H
#define PAGE_PAGEFIXTURE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/run.h"

extern const std::string example; // the example season's folder
extern const std::string mlb2012; // a real season with divisions

// A league read as plain decimal values, apart from the readers under test.
struct season {
  int n = 0;
  std::vector<int> value; // n * n entries
  std::vector<std::string> names;
  int games(int a, int b) const {
    return std::max(value[static_cast<std::size_t>(a * n + b)],
                    value[static_cast<std::size_t>(b * n + a)]);
  }
  bool meet(int a, int b) const { return games(a, b) > 0; }
};

season readseason(const std::string &dir);

// Writes a league of the names whose entries are games(a, b) both ways.
template <typename gamesof>
bool writeleague(const std::string &dir, const std::vector<std::string> &names,
                 gamesof games) {
  int n = static_cast<int>(names.size());
  std::string numbers, teams;
  for (int a = 0; a < n; a++) {
    for (int b = 0; b < n; b++)
      numbers += (b ? " " : "") + std::to_string(a == b ? 0 : games(a, b));
    numbers += '\n';
  }
  for (const std::string &name : names) teams += name + "\n";
  return writewhole(dir + "/numbers.dat", numbers) &&
         writewhole(dir + "/teams.dat", teams);
}

// Names that markup, attributes and script data must all keep as text.
extern const std::vector<std::string> awkward;

// A league of the awkward names: 1-2 play 2 games, 3-4 one, 2-5 three.
bool writeawkward(const std::string &dir);

// Runs teamplan page with args, the page to file; the page's bytes.
std::string makepage(const std::vector<std::string> &args,
                     const std::string &file, runresult *run = nullptr,
                     const std::string &cwd = "");

// Runs headless Chromium on the page file (with #hash when not empty) with
// the extra arguments, in a fresh profile.
runresult chromium(const std::string &file, const std::string &hash,
                   const std::vector<std::string> &extra);

// The DOM Chromium makes of the page once its script has run.
std::string dom(const std::string &file, const std::string &hash);

// Skips the running test (from its own body) when Chromium is missing.
#define NEEDCHROMIUM()                                                         \
  if (!have("/usr/bin/chromium"))                                              \
  GTEST_SKIP() << "no /usr/bin/chromium (Debian: chromium) to load the page "  \
                  "in"

// The text between the first `from` and the next `to` after it.
std::string between(const std::string &s, const std::string &from,
                    const std::string &to);

// The team numbers of the list items in s, 0-based.
std::vector<int> listed(const std::string &s);

// Each team row's class in the page or its DOM, by 0-based team.
std::vector<std::string> rowclasses(const std::string &page, int n);

// "once", "twice", "3 times".
std::string times(int g);

// "7,4": 0-based picks as the address gives them.
std::string picklist(const std::vector<int> &picks);

// What the picker shows for picks in page's DOM, against the season and
// teamplan best --with on its folder.
void checkpicks(const std::string &dir, const season &s,
                const std::vector<int> &picks, const std::string &shown);

#endif
