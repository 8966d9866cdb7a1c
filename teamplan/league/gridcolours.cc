// The games, shades, labels and highlights that both grid pictures use.
#include "gridcolours.h"

#include <algorithm>
#include <cstdio>

// Turns schedule entries into what a drawing needs. The spread over all pairs comes first: its
// largest count is the `most` that shading and legend take, so equal games get equal colours in
// both. Team indexes are 0-based and used unchecked.
bool rowmeets(const league &lg, int a, int b) {
  return entry(lg, a, b) != 0;
}

bool onesided(const league &lg, int a, int b) {
  return (entry(lg, a, b) != 0) != (entry(lg, b, a) != 0);
}

gamespread spreadof(const league &lg) {
  gamespread s;
  for (int a = 0; a < lg.n; a++)
    for (int b = a + 1; b < lg.n; b++) {
      int g = pairgames(lg, a, b);
      s.most = std::max(s.most, g);
      s.meeting += g > 0;
    }
  return s;
}

double shadeplace(int g, int most) {
  // A most of 1 would divide by zero, so that lone shade sits at 0.6, past the 0.45 where text
  // turns white.
  return most > 1 ? static_cast<double>(g - 1) / (most - 1) : 0.6;
}

std::string gameshade(int g, int most) {
  if (g <= 0) return "#f4f4f4";
  const int light[3] = {0xc6, 0xdb, 0xef}, dark[3] = {0x08, 0x30, 0x6b};
  double t = shadeplace(g, most);
  char text[8];
  int rgb[3];
  for (int i = 0; i < 3; i++)
    rgb[i] = static_cast<int>(light[i] + (dark[i] - light[i]) * t + 0.5);
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
  return text;
}

bool darkshade(int g, int most) {
  return shadeplace(g, most) > 0.45;
}

std::vector<int> legendsteps(int most) {
  std::vector<int> steps;
  // Above 6 the stride is most / 5 rounded up: a most of 12 strides by 3, giving 1, 4, 7, 10 and
  // 12.
  for (int g = 1; g <= most; g++)
    if (most <= 6 || g == 1 || g == most || (g - 1) % ((most + 4) / 5) == 0)
      steps.push_back(g);
  return steps;
}

std::string teamlabel(const league &lg, int t) {
  const std::string &name = lg.name[static_cast<std::size_t>(t)].word;
  return std::to_string(t + 1) + (name.empty() ? "" : " " + name);
}

const char pickedfill[] = "#fdd835", freefill[] = "#c7e9c0";

std::vector<int> withmarks(const league &lg, const std::vector<int> &with) {
  std::vector<int> mark(static_cast<std::size_t>(lg.n), 0);
  // Set before the scan below, so that a picked team keeps its 2 even when it meets none of the
  // others.
  for (int w : with) mark[static_cast<std::size_t>(w)] = 2;
  if (!with.empty())
    for (int t = 0; t < lg.n; t++) {
      bool free = mark[static_cast<std::size_t>(t)] == 0;
      for (int w : with) free = free && !plays(lg, t, w);
      if (free) mark[static_cast<std::size_t>(t)] = 1;
    }
  return mark;
}
