// The season's grid as an HTML table: one header cell per team on each
// edge and one cell per pair, with the colours and legend of grid --svg
// and a mark beside each colour, so nothing is said by colour alone.
#include "pagegrid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "league/gridcolours.h"
#include "league/markup.h"

// The class of a team's header cell, picked, meets no pick, meets one, or
// none of these, and the sign it shows for it as text, so that nothing is
// said by colour alone; the sign's box has one size for every sign.
static std::string headclass(int mark) {
  const char *classes[4] = {"", " class=\"f\"", " class=\"p\"", " class=\"x\""};
  return classes[mark];
}
static std::string headsign(int mark) {
  const char *signs[4] = {"", "\xe2\x97\x8b", "\xe2\x9c\x93", "\xe2\x9c\x97"};
  return std::string("<span class=\"sign\">") + signs[mark] + "</span>";
}

// The relative luminance of a colour written #rrggbb.
static double luminance(const std::string &hex) {
  double sum = 0;
  const double weight[3] = {0.2126, 0.7152, 0.0722};
  for (int i = 0; i < 3; i++) {
    double c = std::stoi(hex.substr(static_cast<std::size_t>(1 + 2 * i), 2),
                         nullptr, 16) /
               255.0;
    c = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    sum += weight[i] * c;
  }
  return sum;
}

// The text colour, black or white, that stands out more from the fill:
// at least 4.5:1 on any fill.
static const char *textcolour(const std::string &fill) {
  double l = luminance(fill);
  return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? "#000" : "#fff";
}

// The dark scheme's fill of a cell of g games: from a dim blue to a light
// one, so that more games stand further from the dark grey of none.
static std::string nightshade(int g, int most) {
  const int dim[3] = {0x24, 0x44, 0x6e}, bright[3] = {0xa8, 0xd0, 0xf5};
  double t = shadeplace(g, most);
  char text[8];
  int rgb[3];
  for (int i = 0; i < 3; i++)
    rgb[i] = static_cast<int>(dim[i] + (bright[i] - dim[i]) * t + 0.5);
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
  return text;
}

void writegridstyle(const league &lg, std::ostream &out) {
  const int most = spreadof(lg).most;
  std::string light, dark;
  for (int g = 1; g <= most; g++) {
    std::string cls = ".g" + std::to_string(g);
    std::string l = gameshade(g, most), d = nightshade(g, most);
    light += cls + "{background:" + l + ";color:" + textcolour(l) + "}";
    dark += cls + "{background:" + d + ";color:" + textcolour(d) + "}";
  }
  // The heads hold the longest label from the first paint on, so that the
  // grid does not widen while the rest of it arrives.
  std::size_t longest = 0;
  for (int t = 0; t < lg.n; t++) {
    std::string label = teamlabel(lg, t);
    std::size_t chars = 0;
    for (char c : label)
      chars += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    longest = std::max(longest, chars);
  }
  out << light << "\n@media (prefers-color-scheme:dark){" << dark << "}\n"
      << ".grid tbody th{min-width:calc(" << longest
      << "ch + 1.2em + 8px)}.grid thead th{height:calc(" << longest
      << "ch + 1.2em + 8px)}\n";
}

// The cell of row a, column b: the games (a star beside them when only one
// row says the teams meet), its shade, and its words for a tooltip.
static void writecell(const league &lg, int a, int b, std::ostream &out) {
  if (a == b) {
    out << "<td class=\"d\" tabindex=\"-1\"><span class=\"sr\">itself</span>"
           "</td>";
    return;
  }
  int g = pairgames(lg, a, b);
  bool one = onesided(lg, a, b);
  std::string words = htmltext(teamlabel(lg, a)) + " - " +
                      htmltext(teamlabel(lg, b)) + ": " + std::to_string(g) +
                      (g == 1 ? " game" : " games");
  if (one)
    words += " (only " + std::to_string(rowmeets(lg, a, b) ? a + 1 : b + 1) +
             "&#39;s row says they meet)";
  // A cell of no games takes the page's own grey, light or dark; the
  // others their shade's class from the style sheet.
  std::string fill = g == 0 ? " z" : " g" + std::to_string(g);
  out << "<td class=\"c" << (one ? " o" : "") << fill << "\" title=\"" << words
      << "\" tabindex=\"-1\">";
  if (g > 0)
    out << g;
  else
    out << "<span class=\"sr\">0</span>";
  if (one) out << "*";
  out << "</td>";
}

// The legend: each shade with its games, the star, and the highlights.
static void writelegend(int most, std::ostream &out) {
  out << "<ul class=\"legend\">\n<li>Games between two teams: "
      << "<span class=\"swatch z\"></span> 0";
  for (int g : legendsteps(most))
    out << " <span class=\"swatch g" << g << "\"></span> " << g;
  out << "</li>\n"
      << "<li><span class=\"swatch o\"></span> * only one of the two rows says "
         "they meet</li>\n"
      << "<li>row A, column B: the games of A and B; grey: a team&#39;s own "
         "cell</li>\n"
      << "<li><span class=\"swatch\" style=\"background:" << pickedfill
      << "\"></span> &#10003; picked <span class=\"swatch\" style=\"background:"
      << freefill << "\"></span> &#9675; meets none of the picks</li>\n"
      << "</ul>\n";
}

void writepagegrid(const league &lg, const std::vector<int> &mark,
                   std::ostream &out) {
  const int most = spreadof(lg).most;
  out << "<p class=\"noprint needjs\">Click a team&#39;s name to pick it. "
         "In the grid the arrow keys move, Enter or Space picks the row&#39;s "
         "team.</p>\n<div class=\"gridbox\">\n<table id=\"grid\" "
         "role=\"grid\" aria-readonly=\"true\" class=\"grid"
      << (lg.n > 40 ? " big" : "") << "\">\n"
      << "<caption class=\"sr\">Who meets whom: row A, column B holds the "
         "games of A and B</caption>\n"
      << "<thead><tr><td class=\"corner\"></td>";
  for (int t = 0; t < lg.n; t++)
    out << "<th scope=\"col\" data-team=\"" << t + 1 << "\""
        << headclass(mark[static_cast<std::size_t>(t)]) << "><span class=\"v\">"
        << headsign(mark[static_cast<std::size_t>(t)])
        << htmltext(teamlabel(lg, t)) << "</span></th>";
  out << "</tr></thead>\n<tbody>\n";
  for (int a = 0; a < lg.n; a++) {
    out << "<tr><th scope=\"row\" data-team=\"" << a + 1 << "\""
        << headclass(mark[static_cast<std::size_t>(a)]) << ">"
        << headsign(mark[static_cast<std::size_t>(a)])
        << htmltext(teamlabel(lg, a)) << "</th>";
    for (int b = 0; b < lg.n; b++) writecell(lg, a, b, out);
    out << "</tr>\n";
  }
  out << "</tbody>\n</table>\n</div>\n";
  writelegend(most, out);
}
