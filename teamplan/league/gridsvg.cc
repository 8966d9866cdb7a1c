// Drawing the season as an SVG grid: plain shapes and text in a generic
// font, with no scripts and nothing outside the file, so that browsers and
// image viewers show it alike.
#include "gridsvg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gridcolours.h"
#include "teamdata/utf8.h"

// Characters in s as a reader counts them (UTF-8 lead bytes).
static std::size_t characters(const std::string &s) {
  std::size_t n = 0;
  for (char c : s) n += !iscontinuation(static_cast<unsigned char>(c));
  return n;
}

// A length in pixels: at most one decimal, none when whole.
static std::string px(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  std::string s = text;
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0)
    s.resize(s.size() - 2);
  return s;
}

namespace {
// Where everything goes, worked out once from the league.
struct svglayout {
  int n = 0;
  gamespread spread;
  std::vector<int> mark;          // withmarks
  std::vector<std::string> label; // teamlabel, unescaped
  double cell = 0, font = 0, charwidth = 0;
  bool numbers = false, titles = false;
  double margin = 12, edge = 0, side = 0, legendtop = 0, line = 18;
  std::string teams, pairs; // what the picture shows, in words
  bool corner = false;      // those words above the row names
  double width = 0, height = 0;
};
} // namespace

// The layout of lg's grid with the teams of `with` highlighted.
static svglayout layout(const league &lg, const std::vector<int> &with) {
  svglayout l;
  const int n = l.n = lg.n;
  l.spread = spreadof(lg);
  l.mark = withmarks(lg, with);
  // Cells of 18 pixels up to 60 teams, smaller for more; labels to match.
  l.cell = n <= 60 ? 18 : std::max(4.0, 1080.0 / n);
  l.font = std::min(11.0, l.cell * 0.7);
  l.charwidth = l.font * 0.62; // the generic monospace font
  l.numbers = l.cell >= 12;    // the games written in the cells
  l.titles = n <= 100;         // a tooltip per cell
  std::size_t longest = 0;
  for (int t = 0; t < n; t++) {
    l.label.push_back(teamlabel(lg, t));
    longest = std::max(longest, characters(l.label.back()));
  }
  l.edge = l.margin + static_cast<double>(longest) * l.charwidth + 8;
  l.side = l.cell * n;
  l.legendtop = l.edge + l.side + 16;
  // What the picture shows, in the corner above the row names when it
  // fits there (at 6.8 pixels a character), else first in the legend.
  l.teams = std::to_string(n) + " teams";
  l.pairs = std::to_string(l.spread.meeting) + " of " +
            std::to_string(n * (n - 1) / 2) + " pairs meet";
  l.corner = l.margin + 6.8 * static_cast<double>(l.pairs.size()) <= l.edge - 4;
  const int legendlines = (with.empty() ? 3 : 4) + (l.corner ? 0 : 1);
  // Whole pixels, so that a renderer's picture has exactly this size.
  l.width = std::ceil(std::max(l.edge + l.side + l.margin, 460.0));
  l.height = std::ceil(l.legendtop + legendlines * l.line + l.margin);
  return l;
}

// The picture's head, its style, its background and the corner's words.
static void writehead(const svglayout &l, std::ostream &out) {
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << px(l.width)
      << "\" height=\"" << px(l.height) << "\" viewBox=\"0 0 " << px(l.width)
      << ' ' << px(l.height) << "\" font-family=\"monospace\" font-size=\""
      << px(l.font) << "\">\n"
      << "<title>" << l.n << " teams: who meets whom</title>\n"
      << "<style>.l{fill:#222}.g{font-size:" << px(l.font * 0.9)
      << "px;text-anchor:middle}.k{fill:#fff}.o{stroke:#e6550d;"
         "stroke-width:"
      << px(std::max(0.8, std::min(2.0, l.cell / 8))) << "}</style>\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  if (l.corner)
    out << "<text class=\"l\" x=\"" << px(l.margin) << "\" y=\""
        << px(l.margin + 12) << "\" font-size=\"12\" font-weight=\"bold\">"
        << l.teams << "</text>\n"
        << "<text class=\"l\" x=\"" << px(l.margin) << "\" y=\""
        << px(l.margin + 28) << "\" font-size=\"11\">" << l.pairs
        << "</text>\n";
}

// Names: rows on the left, right-aligned; columns above, upwards.
static void writenames(const svglayout &l, std::ostream &out) {
  const char *highlight[3] = {"", freefill, pickedfill};
  for (int t = 0; t < l.n; t++) {
    std::size_t k = static_cast<std::size_t>(t);
    double y = l.edge + l.cell * t, x = l.edge + l.cell * t;
    double length =
        static_cast<double>(characters(l.label[k])) * l.charwidth + 6;
    if (l.mark[k]) {
      out << "<rect x=\"" << px(l.edge - length - 2) << "\" y=\"" << px(y)
          << "\" width=\"" << px(length) << "\" height=\"" << px(l.cell)
          << "\" fill=\"" << highlight[l.mark[k]] << "\"/>\n"
          << "<rect x=\"" << px(x) << "\" y=\"" << px(l.edge - length - 2)
          << "\" width=\"" << px(l.cell) << "\" height=\"" << px(length)
          << "\" fill=\"" << highlight[l.mark[k]] << "\"/>\n";
    }
    std::string weight = l.mark[k] == 2 ? " font-weight=\"bold\"" : "";
    std::string text = xmltext(l.label[k]);
    out << "<text class=\"l\" x=\"" << px(l.edge - 5) << "\" y=\""
        << px(y + l.cell / 2 + l.font * 0.35) << "\" text-anchor=\"end\""
        << weight << '>' << text << "</text>\n"
        << "<text class=\"l\" transform=\"translate("
        << px(x + l.cell / 2 + l.font * 0.35) << ' ' << px(l.edge - 5)
        << ") rotate(-90)\"" << weight << '>' << text << "</text>\n";
  }
}

// The cell of row a, column b.
static void writecell(const league &lg, const svglayout &l, int a, int b,
                      std::ostream &out) {
  const double cell = l.cell;
  double x = l.edge + cell * b, y = l.edge + cell * a;
  if (a == b) {
    out << "<rect x=\"" << px(x) << "\" y=\"" << px(y) << "\" width=\""
        << px(cell - 1) << "\" height=\"" << px(cell - 1)
        << "\" fill=\"#bdbdbd\"/>\n";
    return;
  }
  int g = pairgames(lg, a, b);
  bool one = onesided(lg, a, b);
  out << "<rect class=\"c" << (one ? " o" : "") << "\" x=\""
      << px(one ? x + 1 : x) << "\" y=\"" << px(one ? y + 1 : y)
      << "\" width=\"" << px(one ? cell - 3 : cell - 1) << "\" height=\""
      << px(one ? cell - 3 : cell - 1) << "\" fill=\""
      << gameshade(g, l.spread.most) << '"';
  if (l.titles) {
    out << "><title>" << xmltext(l.label[static_cast<std::size_t>(a)]) << " - "
        << xmltext(l.label[static_cast<std::size_t>(b)]) << ": " << g
        << (g == 1 ? " game" : " games");
    if (one)
      out << " (only " << (rowmeets(lg, a, b) ? a + 1 : b + 1)
          << "'s row says they meet)";
    out << "</title></rect>\n";
  } else {
    out << "/>\n";
  }
  if (l.numbers && g > 0)
    out << "<text class=\"g" << (darkshade(g, l.spread.most) ? " k" : "")
        << "\" x=\"" << px(x + (cell - 1) / 2) << "\" y=\""
        << px(y + (cell - 1) / 2 + l.font * 0.32) << "\">" << g << "</text>\n";
}

// The legend under the grid.
static void writelegend(const svglayout &l, bool highlights,
                        std::ostream &out) {
  const double margin = l.margin;
  double y = l.legendtop;
  out << "<g font-size=\"11\">\n";
  if (!l.corner) {
    out << "<text class=\"l\" x=\"" << px(margin) << "\" y=\"" << px(y + 11)
        << "\"><tspan font-weight=\"bold\">" << l.teams << "</tspan>, "
        << l.pairs << "</text>\n";
    y += l.line;
  }
  out << "<text class=\"l\" x=\"" << px(margin) << "\" y=\"" << px(y + 11)
      << "\">Games between two teams:</text>\n";
  double x = margin + 26 * 6.8;
  out << "<rect x=\"" << px(x) << "\" y=\"" << px(y) << "\" width=\"14\" "
      << "height=\"14\" fill=\"" << gameshade(0, l.spread.most)
      << "\"/><text class=\"l\" x=\"" << px(x + 18) << "\" y=\"" << px(y + 11)
      << "\">0</text>\n";
  x += 18 + 6.8 * 2 + 6;
  for (int g : legendsteps(l.spread.most)) {
    std::string digits = std::to_string(g);
    out << "<rect x=\"" << px(x) << "\" y=\"" << px(y) << "\" width=\"14\" "
        << "height=\"14\" fill=\"" << gameshade(g, l.spread.most)
        << "\"/><text class=\"l\" x=\"" << px(x + 18) << "\" y=\"" << px(y + 11)
        << "\">" << digits << "</text>\n";
    x += 18 + 6.8 * static_cast<double>(digits.size() + 1) + 6;
  }
  y += l.line;
  out << "<rect class=\"o\" x=\"" << px(margin + 1) << "\" y=\"" << px(y + 1)
      << "\" width=\"12\" height=\"12\" fill=\"#f4f4f4\"/><text class=\"l\" "
         "x=\""
      << px(margin + 20) << "\" y=\"" << px(y + 11)
      << "\">only one of the two rows says they meet</text>\n";
  y += l.line;
  out << "<text class=\"l\" x=\"" << px(margin) << "\" y=\"" << px(y + 11)
      << "\">row A, column B: the games of A and B; "
         "grey: a team's own cell</text>\n";
  if (highlights) {
    y += l.line;
    out << "<rect x=\"" << px(margin) << "\" y=\"" << px(y) << "\" width=\"14\""
        << " height=\"14\" fill=\"" << pickedfill
        << "\"/><text class=\"l\" x=\"" << px(margin + 18) << "\" y=\""
        << px(y + 11) << "\">given with --with</text>\n"
        << "<rect x=\"" << px(margin + 150) << "\" y=\"" << px(y)
        << "\" width=\"14\" height=\"14\" fill=\"" << freefill
        << "\"/><text class=\"l\" x=\"" << px(margin + 168) << "\" y=\""
        << px(y + 11) << "\">meets none of them</text>\n";
  }
  out << "</g>\n";
}

void writegridsvg(const league &lg, const std::vector<int> &with,
                  std::ostream &out) {
  svglayout l = layout(lg, with);
  writehead(l, out);
  writenames(l, out);
  for (int a = 0; a < l.n; a++) {
    out << "<g>\n";
    for (int b = 0; b < l.n; b++) writecell(lg, l, a, b, out);
    out << "</g>\n";
  }
  writelegend(l, !with.empty(), out);
  out << "</svg>\n";
}
