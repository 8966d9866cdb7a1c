// The season's grid as an HTML table: one header cell per team on each
// edge and one cell per pair, with the colours and legend of grid --svg
// and a mark beside each colour, so nothing is said by colour alone.
#include "pagegrid.h"

#include <string>

#include "gridcolours.h"
#include "markup.h"

// The class of a team's header cell, whose style adds its mark: picked,
// meets no pick, meets one, or none of these.
static std::string headclass(int mark) {
  const char *classes[4] = {"", " class=\"f\"", " class=\"p\"", " class=\"x\""};
  return classes[mark];
}

// The cell of row a, column b: the games (a star beside them when only one
// row says the teams meet), its shade, and its words for a tooltip.
static void writecell(const league &lg, int a, int b, int most,
                      std::ostream &out) {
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
  // A cell of no games takes the page's own grey, light or dark.
  std::string fill =
      g == 0 ? " z\"" : "\" style=\"background:" + gameshade(g, most) + "\"";
  out << "<td class=\"c" << (one ? " o" : "")
      << (g > 0 && darkshade(g, most) ? " k" : "") << fill << " title=\""
      << words << "\" tabindex=\"" << (a == 0 && b == 1 ? 0 : -1) << "\">";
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
    out << " <span class=\"swatch\" style=\"background:" << gameshade(g, most)
        << "\"></span> " << g;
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
  out << "<p class=\"noprint\">Click a team&#39;s name to pick it. In "
         "the grid the arrow keys move, Enter or Space picks the row&#39;s "
         "team.</p>\n<div class=\"gridbox\">\n<table id=\"grid\" "
         "class=\"grid\">\n"
      << "<caption class=\"sr\">Who meets whom: row A, column B holds the "
         "games of A and B</caption>\n"
      << "<thead><tr><td class=\"corner\"></td>";
  for (int t = 0; t < lg.n; t++)
    out << "<th scope=\"col\" data-team=\"" << t + 1 << "\""
        << headclass(mark[static_cast<std::size_t>(t)]) << "><span>"
        << htmltext(teamlabel(lg, t)) << "</span></th>";
  out << "</tr></thead>\n<tbody>\n";
  for (int a = 0; a < lg.n; a++) {
    out << "<tr><th scope=\"row\" data-team=\"" << a + 1 << "\""
        << headclass(mark[static_cast<std::size_t>(a)]) << ">"
        << htmltext(teamlabel(lg, a)) << "</th>";
    for (int b = 0; b < lg.n; b++) writecell(lg, a, b, most, out);
    out << "</tr>\n";
  }
  out << "</tbody>\n</table>\n</div>\n";
  writelegend(most, out);
}
