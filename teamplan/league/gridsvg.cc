// Drawing the season as an SVG grid: plain shapes and text in a generic
// font, with no scripts and nothing outside the file, so that browsers and
// image viewers show it alike.
#include "gridsvg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "utf8.h"

// The games an entry stands for: a negative value, which teampick reads
// as meeting, is 1.
static int entrygames(short value) {
  return value > 0 ? value : value < 0;
}

// The length of the UTF-8 character at s[i] that XML can hold, or 0: a
// whole character by utf8length that is also no overlong form, surrogate,
// code above U+10FFFF or U+FFFE/U+FFFF, and no control character but tab,
// line feed and carriage return.
static std::size_t xmlcharacter(const std::string &s, std::size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) return c >= 0x20 || c == '\t' || c == '\n' || c == '\r' ? 1 : 0;
  std::size_t len = utf8length(s.data(), s.size(), i);
  if (len == 0) return 0;
  unsigned long code = c & (len == 2 ? 0x1fu : len == 3 ? 0x0fu : 0x07u);
  for (std::size_t k = 1; k < len; k++)
    code = code << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3fu);
  unsigned long least = len == 3 ? 0x800 : len == 4 ? 0x10000 : 0x80;
  if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff) ||
      code == 0xfffe || code == 0xffff)
    return 0;
  return len;
}

std::string xmltext(const std::string &s) {
  std::string x;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t len = xmlcharacter(s, i);
    if (len == 0) {
      x += "\xef\xbf\xbd"; // U+FFFD for a byte that cannot stand
      i++;
      continue;
    }
    switch (s[i]) {
    case '&':
      x += "&amp;";
      break;
    case '<':
      x += "&lt;";
      break;
    case '>':
      x += "&gt;";
      break;
    case '"':
      x += "&quot;";
      break;
    case '\'':
      x += "&apos;";
      break;
    default:
      x += s.substr(i, len);
    }
    i += len;
  }
  return x;
}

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

// A colour between light and dark blue, t from 0 to 1.
static std::string shade(double t) {
  const int light[3] = {0xc6, 0xdb, 0xef}, dark[3] = {0x08, 0x30, 0x6b};
  char text[8];
  int rgb[3];
  for (int i = 0; i < 3; i++)
    rgb[i] = static_cast<int>(light[i] + (dark[i] - light[i]) * t + 0.5);
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
  return text;
}

void writegridsvg(const league &lg, const std::vector<int> &with,
                  std::ostream &out) {
  const int n = lg.n;
  const std::size_t size = static_cast<std::size_t>(n);
  auto entry = [&](int a, int b) {
    return lg.value[static_cast<std::size_t>(a) * size +
                    static_cast<std::size_t>(b)];
  };
  auto games = [&](int a, int b) {
    return std::max(entrygames(entry(a, b)), entrygames(entry(b, a)));
  };
  int most = 0, meeting = 0;
  for (int a = 0; a < n; a++)
    for (int b = a + 1; b < n; b++) {
      most = std::max(most, games(a, b));
      meeting += games(a, b) > 0;
    }
  // What each team is: 2 given with --with, 1 meets none of those, else 0.
  std::vector<int> mark(size, 0);
  for (int w : with) mark[static_cast<std::size_t>(w)] = 2;
  if (!with.empty())
    for (int t = 0; t < n; t++) {
      bool free = mark[static_cast<std::size_t>(t)] == 0;
      for (int w : with) free = free && !plays(lg, t, w);
      if (free) mark[static_cast<std::size_t>(t)] = 1;
    }

  // Cells of 18 pixels up to 60 teams, smaller for more; labels to match.
  const double cell = n <= 60 ? 18 : std::max(4.0, 1080.0 / n);
  const double font = std::min(11.0, cell * 0.7);
  const double charwidth = font * 0.62; // the generic monospace font
  const bool numbers = cell >= 12;      // the games written in the cells
  const bool titles = n <= 100;         // a tooltip per cell
  std::size_t longest = 0;
  std::vector<std::string> label(size);
  for (int t = 0; t < n; t++) {
    const std::string &name = lg.name[static_cast<std::size_t>(t)];
    label[static_cast<std::size_t>(t)] = std::to_string(t + 1);
    if (!name.empty()) label[static_cast<std::size_t>(t)] += " " + name;
    longest = std::max(longest, characters(label[static_cast<std::size_t>(t)]));
  }
  const double margin = 12;
  const double edge = margin + static_cast<double>(longest) * charwidth + 8;
  const double side = cell * n;
  const double legendtop = edge + side + 16;
  const double line = 18;
  // What the picture shows, in the corner above the row names when it
  // fits there (at 6.8 pixels a character), else first in the legend.
  const std::string teams = std::to_string(n) + " teams";
  const std::string pairs = std::to_string(meeting) + " of " +
                            std::to_string(n * (n - 1) / 2) + " pairs meet";
  const bool corner =
      margin + 6.8 * static_cast<double>(pairs.size()) <= edge - 4;
  const int legendlines = (with.empty() ? 3 : 4) + (corner ? 0 : 1);
  // Whole pixels, so that a renderer's picture has exactly this size.
  const double width = std::ceil(std::max(edge + side + margin, 460.0));
  const double height = std::ceil(legendtop + legendlines * line + margin);

  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << px(width)
      << "\" height=\"" << px(height) << "\" viewBox=\"0 0 " << px(width) << ' '
      << px(height) << "\" font-family=\"monospace\" font-size=\"" << px(font)
      << "\">\n"
      << "<title>" << n << " teams: who meets whom</title>\n"
      << "<style>.l{fill:#222}.g{font-size:" << px(font * 0.9)
      << "px;text-anchor:middle}.k{fill:#fff}.o{stroke:#e6550d;"
         "stroke-width:"
      << px(std::max(0.8, std::min(2.0, cell / 8))) << "}</style>\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  if (corner)
    out << "<text class=\"l\" x=\"" << px(margin) << "\" y=\""
        << px(margin + 12) << "\" font-size=\"12\" font-weight=\"bold\">"
        << teams << "</text>\n"
        << "<text class=\"l\" x=\"" << px(margin) << "\" y=\""
        << px(margin + 28) << "\" font-size=\"11\">" << pairs << "</text>\n";

  // Names: rows on the left, right-aligned; columns above, upwards.
  const char *highlight[3] = {"", "#c7e9c0", "#fdd835"};
  for (int t = 0; t < n; t++) {
    std::size_t k = static_cast<std::size_t>(t);
    double y = edge + cell * t, x = edge + cell * t;
    double length = static_cast<double>(characters(label[k])) * charwidth + 6;
    if (mark[k]) {
      out << "<rect x=\"" << px(edge - length - 2) << "\" y=\"" << px(y)
          << "\" width=\"" << px(length) << "\" height=\"" << px(cell)
          << "\" fill=\"" << highlight[mark[k]] << "\"/>\n"
          << "<rect x=\"" << px(x) << "\" y=\"" << px(edge - length - 2)
          << "\" width=\"" << px(cell) << "\" height=\"" << px(length)
          << "\" fill=\"" << highlight[mark[k]] << "\"/>\n";
    }
    std::string weight = mark[k] == 2 ? " font-weight=\"bold\"" : "";
    std::string text = xmltext(label[k]);
    out << "<text class=\"l\" x=\"" << px(edge - 5) << "\" y=\""
        << px(y + cell / 2 + font * 0.35) << "\" text-anchor=\"end\"" << weight
        << '>' << text << "</text>\n"
        << "<text class=\"l\" transform=\"translate("
        << px(x + cell / 2 + font * 0.35) << ' ' << px(edge - 5)
        << ") rotate(-90)\"" << weight << '>' << text << "</text>\n";
  }

  // The cells, a row at a time.
  for (int a = 0; a < n; a++) {
    out << "<g>\n";
    for (int b = 0; b < n; b++) {
      double x = edge + cell * b, y = edge + cell * a;
      if (a == b) {
        out << "<rect x=\"" << px(x) << "\" y=\"" << px(y) << "\" width=\""
            << px(cell - 1) << "\" height=\"" << px(cell - 1)
            << "\" fill=\"#bdbdbd\"/>\n";
        continue;
      }
      int g = games(a, b);
      bool onesided = (entry(a, b) != 0) != (entry(b, a) != 0);
      std::string fill = "#f4f4f4";
      double t = most > 1 ? static_cast<double>(g - 1) / (most - 1) : 0.6;
      if (g > 0) fill = shade(t);
      out << "<rect class=\"c" << (onesided ? " o" : "") << "\" x=\""
          << px(onesided ? x + 1 : x) << "\" y=\"" << px(onesided ? y + 1 : y)
          << "\" width=\"" << px(onesided ? cell - 3 : cell - 1)
          << "\" height=\"" << px(onesided ? cell - 3 : cell - 1)
          << "\" fill=\"" << fill << '"';
      if (titles) {
        out << "><title>" << xmltext(label[static_cast<std::size_t>(a)])
            << " - " << xmltext(label[static_cast<std::size_t>(b)]) << ": " << g
            << (g == 1 ? " game" : " games");
        if (onesided)
          out << " (only " << (entry(a, b) != 0 ? a + 1 : b + 1)
              << "'s row says they meet)";
        out << "</title></rect>\n";
      } else {
        out << "/>\n";
      }
      if (numbers && g > 0)
        out << "<text class=\"g" << (t > 0.45 ? " k" : "") << "\" x=\""
            << px(x + (cell - 1) / 2) << "\" y=\""
            << px(y + (cell - 1) / 2 + font * 0.32) << "\">" << g
            << "</text>\n";
    }
    out << "</g>\n";
  }

  // The legend.
  double y = legendtop;
  out << "<g font-size=\"11\">\n";
  if (!corner) {
    out << "<text class=\"l\" x=\"" << px(margin) << "\" y=\"" << px(y + 11)
        << "\"><tspan font-weight=\"bold\">" << teams << "</tspan>, " << pairs
        << "</text>\n";
    y += line;
  }
  out << "<text class=\"l\" x=\"" << px(margin) << "\" y=\"" << px(y + 11)
      << "\">Games between two teams:</text>\n";
  double x = margin + 26 * 6.8;
  std::vector<int> steps;
  for (int g = 1; g <= most; g++)
    if (most <= 6 || g == 1 || g == most || (g - 1) % ((most + 4) / 5) == 0)
      steps.push_back(g);
  out << "<rect x=\"" << px(x) << "\" y=\"" << px(y) << "\" width=\"14\" "
      << "height=\"14\" fill=\"#f4f4f4\"/><text class=\"l\" x=\"" << px(x + 18)
      << "\" y=\"" << px(y + 11) << "\">0</text>\n";
  x += 18 + 6.8 * 2 + 6;
  for (int g : steps) {
    double t = most > 1 ? static_cast<double>(g - 1) / (most - 1) : 0.6;
    std::string digits = std::to_string(g);
    out << "<rect x=\"" << px(x) << "\" y=\"" << px(y) << "\" width=\"14\" "
        << "height=\"14\" fill=\"" << shade(t) << "\"/><text class=\"l\" x=\""
        << px(x + 18) << "\" y=\"" << px(y + 11) << "\">" << digits
        << "</text>\n";
    x += 18 + 6.8 * static_cast<double>(digits.size() + 1) + 6;
  }
  y += line;
  out << "<rect class=\"o\" x=\"" << px(margin + 1) << "\" y=\"" << px(y + 1)
      << "\" width=\"12\" height=\"12\" fill=\"#f4f4f4\"/><text class=\"l\" "
         "x=\""
      << px(margin + 20) << "\" y=\"" << px(y + 11)
      << "\">only one of the two rows says they meet</text>\n";
  y += line;
  out << "<text class=\"l\" x=\"" << px(margin) << "\" y=\"" << px(y + 11)
      << "\">row A, column B: the games of A and B; "
         "grey: a team's own cell</text>\n";
  if (!with.empty()) {
    y += line;
    out << "<rect x=\"" << px(margin) << "\" y=\"" << px(y) << "\" width=\"14\""
        << " height=\"14\" fill=\"" << highlight[2]
        << "\"/><text class=\"l\" x=\"" << px(margin + 18) << "\" y=\""
        << px(y + 11) << "\">given with --with</text>\n"
        << "<rect x=\"" << px(margin + 150) << "\" y=\"" << px(y)
        << "\" width=\"14\" height=\"14\" fill=\"" << highlight[1]
        << "\"/><text class=\"l\" x=\"" << px(margin + 168) << "\" y=\""
        << px(y + 11) << "\">meets none of them</text>\n";
  }
  out << "</g>\n</svg>\n";
}
