// What the SVG grid and the page's grid share: the shade of a pair's games,
// the legend's steps, a team's label and the --with highlights.
#ifndef TEAMPLAN_LEAGUE_GRIDCOLOURS_H
#define TEAMPLAN_LEAGUE_GRIDCOLOURS_H

#include <string>
#include <vector>

#include "league.h"

// Whether row a's entry for b says they meet.
bool rowmeets(const league &lg, int a, int b);

// Whether only one of the two rows of a and b says they meet.
bool onesided(const league &lg, int a, int b);

// The most games any two teams play, and how many pairs meet.
struct gamespread {
  int most = 0;
  long long meeting = 0;
};
gamespread spreadof(const league &lg);

// Where g games fall between the lightest and the darkest shade, 0 to 1.
double shadeplace(int g, int most);

// The fill of a cell of g games when the most is `most`: a light grey for
// none, else a blue from light to dark.
std::string gameshade(int g, int most);

// Whether a cell of g games is dark enough to want white text.
bool darkshade(int g, int most);

// The games the legend shows a shade for: every one up to 6, else about
// five steps with the first and the last.
std::vector<int> legendsteps(int most);

// "7 Glenbrook_Stoats": team t's number and name (the number alone for an
// empty name), unescaped: the page writes it by pagetext, the SVG grid by
// svgtext.
std::string teamlabel(const league &lg, int t);

// The fills of the highlights: a team given with --with, and a team that
// meets none of those.
extern const char pickedfill[], freefill[];

// What each team is for the highlights: 2 given in `with` (0-based), 1
// meets none of those (only when `with` is not empty), else 0.
std::vector<int> withmarks(const league &lg, const std::vector<int> &with);

#endif
