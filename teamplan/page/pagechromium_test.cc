// The page in headless Chromium: a shot, a print, a 1000-team league.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "pagefixture.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"

namespace {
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
      x = x * 6364136223846793005ULL + 1442695040888963407ULL;
      int b = static_cast<int>((x >> 33) % static_cast<unsigned>(n));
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
  EXPECT_NE(page.find("(not proven: no set has more than "), std::string::npos);
  EXPECT_NE(page.find("The grid is drawn for leagues of up to 100 teams"),
            std::string::npos);
  NEEDCHROMIUM();
  season s = readseason(scratch.path);
  std::vector<int> picks = {0, 1, 2};
  std::string shown = dom(file, "pick=" + picklist(picks));
  std::vector<std::string> classes = rowclasses(shown, n);
  std::size_t compatible = 0;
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
