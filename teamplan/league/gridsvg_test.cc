// teamplan grid --svg: well-formed XML with one cell per ordered pair, names
// escaped, the --with highlights, the README's picture kept true, and a
// render with a real renderer to a PNG of the size the SVG gives.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "gridsvg.h"
#include "tests/support/files.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"

namespace {

// Writes into dir a league of 4 teams whose names need escaping: & < " ' ,
// a byte that is not UTF-8 and a control byte. 1-2 and 3-4 meet (3-4 only by
// 3's row); 1-3 play 5 games.
bool writeawkwardleague(const std::string &dir) {
  return writewhole(dir + "/numbers.dat",
                    "0 1 5 0\n1 0 0 0\n5 0 0 2\n0 0 0 0\n") &&
         writewhole(dir + "/teams.dat",
                    "Salt&Pepper\n<Rovers>\n\"Quoted\"_O'Neil\nBad\xff\x01"
                    "Byte\n");
}

TEST(GridSvg, EscapesNamesForXml) {
  struct {
    std::string raw, xml;
  } cases[] = {
      {"Salt&Pepper", "Salt&amp;Pepper"},
      {"<Rovers>", "&lt;Rovers&gt;"},
      {"\"Quoted\"_O'Neil", "&quot;Quoted&quot;_O&apos;Neil"},
      {"K\xc3\xb6ln_\xe2\x82\xac", "K\xc3\xb6ln_\xe2\x82\xac"},
      {"Bad\xff\x01"
       "Byte",
       "Bad\xef\xbf\xbd\xef\xbf\xbd"
       "Byte"},
      {"Del\x7f"
       "ete",
       "Del\xef\xbf\xbd"
       "ete"},                    // DEL, a control byte too
      {"\xc3(", "\xef\xbf\xbd("}, // a lead byte alone
      {"\xe0\x80\xaf", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"}, // overlong
      {"\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"}, // surrogate
      {"\xef\xbf\xbe", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"}, // U+FFFE
  };
  for (const auto &c : cases) EXPECT_EQ(xmltext(c.raw), c.xml) << c.raw;
}

TEST(GridSvg, DrawsOneCellPerPairWithNamesEscaped) {
  scratchfolder scratch;
  const std::string &dir = scratch.path;
  ASSERT_TRUE(writeawkwardleague(dir));
  runsetup in;
  in.dir = dir;
  runresult r = runteamplan({"grid", "--svg"}, in);
  ASSERT_EQ(r.status, 0) << r.err;
  // Rows and columns both carry the names, escaped.
  for (const char *name : {">1 Salt&amp;Pepper<", ">2 &lt;Rovers&gt;<",
                           ">3 &quot;Quoted&quot;_O&apos;Neil<",
                           ">4 Bad\xef\xbf\xbd\xef\xbf\xbd"
                           "Byte<"})
    EXPECT_EQ(occurrences(r.out, name), 2u) << name;
  EXPECT_EQ(r.out.find("\xff"), std::string::npos);
  // One cell per ordered pair of different teams, each at its own place.
  std::regex cell("<rect class=\"c( o)?\" x=\"([0-9.]+)\" y=\"([0-9.]+)\"");
  std::set<std::pair<std::string, std::string>> places;
  std::size_t cells = 0, onesided = 0;
  for (std::sregex_iterator m(r.out.begin(), r.out.end(), cell), end; m != end;
       ++m) {
    cells++;
    onesided += (*m)[1].matched;
    places.insert({(*m)[2], (*m)[3]});
  }
  EXPECT_EQ(cells, 12u);
  EXPECT_EQ(places.size(), 12u);
  EXPECT_EQ(onesided, 2u); // 3-4 both ways
  // The games, in the cells and their titles.
  std::regex five("<text class=\"g[^>]*>5</text>");
  EXPECT_EQ(
      std::distance(std::sregex_iterator(r.out.begin(), r.out.end(), five),
                    std::sregex_iterator()),
      2);
  EXPECT_EQ(occurrences(r.out, ": 5 games</title>"), 2u);
  EXPECT_EQ(occurrences(r.out, ": 2 games (only 3's row says they meet)"), 2u);
}

// Registered only where xmllint was found when the build was configured.
TEST(GridSvg, IsXmlThatXmllintAccepts) {
  scratchfolder scratch;
  const std::string &dir = scratch.path;
  ASSERT_TRUE(writeawkwardleague(dir));
  runsetup in;
  in.dir = dir;
  runsetup to = in;
  to.outto = dir + "/grid.svg";
  runresult r = runteamplan({"grid", "--svg"}, to);
  ASSERT_EQ(r.status, 0) << r.err;
  runresult lint = runshell("xmllint --noout grid.svg", in);
  EXPECT_EQ(lint.status, 0) << lint.err;
}

// testdata/small with team 4: its labels in gold, those of the teams that
// meet it in neither row (2 5 6 8 9 12) in green, each on both edges.
TEST(GridSvg, HighlightsTheWithTeamsAndTheirCompatibleOnes) {
  runsetup in;
  in.dir = std::string(TESTDATA_DIR) + "/small";
  runresult r = runteamplan({"grid", "--svg", "--with", "4"}, in);
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(occurrences(r.out, "fill=\"#fdd835\"/>"), 2u + 1); // and legend
  EXPECT_EQ(occurrences(r.out, "fill=\"#c7e9c0\"/>"), 12u + 1);
  EXPECT_EQ(occurrences(r.out, "font-weight=\"bold\">4 Dunfell_Foxes<"), 2u);
  runresult plain = runteamplan({"grid", "--svg"}, in);
  EXPECT_EQ(occurrences(plain.out, "#fdd835"), 0u);
  EXPECT_EQ(occurrences(plain.out, "#c7e9c0"), 0u);
}

// The picture in the README is what the program draws today.
TEST(GridSvg, TheExamplePictureIsUpToDate) {
  runsetup in;
  in.dir = std::string(TESTDATA_DIR) + "/../../examples/season";
  runresult r = runteamplan({"grid", "--svg"}, in);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(r.out == readwhole(in.dir + "/grid.svg"))
      << "examples/season/grid.svg differs: run teamplan grid --svg "
         "examples/season -o examples/season/grid.svg";
}

// Registered only where rsvg-convert was found when the build was configured.
TEST(GridSvg, RendersAsAPngOfItsSize) {
  scratchfolder scratch;
  const std::string &dir = scratch.path;
  std::string season = std::string(TESTDATA_DIR) + "/../../examples/season";
  runsetup to;
  to.outto = dir + "/grid.svg";
  runresult r = runteamplan({"grid", "--svg", season, "--with", "2,5"}, to);
  ASSERT_EQ(r.status, 0) << r.err;
  std::string svg = readwhole(dir + "/grid.svg");
  std::smatch size;
  ASSERT_TRUE(std::regex_search(
      svg, size,
      std::regex("<svg [^>]*width=\"([0-9]+)\" height=\"([0-9]+)\"")));
  runresult render = runshell("rsvg-convert " + shellquote(dir + "/grid.svg") +
                              " -o " + shellquote(dir + "/grid.png"));
  ASSERT_EQ(render.status, 0) << render.err;
  std::pair<unsigned, unsigned> png = pngsize(readwhole(dir + "/grid.png"));
  EXPECT_EQ(png.first, std::stoul(size[1]));
  EXPECT_EQ(png.second, std::stoul(size[2]));
  // 30 teams of 18-pixel cells and their names: a picture a screen holds.
  EXPECT_GT(png.first, 30u * 18);
  EXPECT_LT(png.first, 1000u);
}

} // namespace
