// Drawing the season as a grid of marks.
#include "grid.h"

#include <string>

#include "teamdata/teamword.h"

// The mark for row r's entry at column c.
static char mark(const league &lg, int r, int c) {
  if (r == c) return ' ';
  bool rc = entry(lg, r, c) != 0, cr = entry(lg, c, r) != 0;
  if (rc && cr) return '#';
  if (rc) return '>';
  if (cr) return '<';
  return '.';
}

// The colour that starts a run of mark m.
static const char *paint(char m) {
  switch (m) {
  case '#':
    return "\x1b[36m";
  case '.':
    return "\x1b[2m";
  case '>':
  case '<':
    return "\x1b[1;33m";
  default:
    return ""; // the diagonal, and no run yet
  }
}

void writegrid(const league &lg, std::ostream &out, bool colour) {
  int width = static_cast<int>(std::to_string(lg.n).size());
  std::string pad(static_cast<std::size_t>(width + 1), ' ');
  // Column numbers, one digit per line, from the highest place down.
  for (int place = width - 1; place >= 0; place--) {
    int div = 1;
    for (int i = 0; i < place; i++) div *= 10;
    std::string line = pad;
    for (int c = 1; c <= lg.n; c++)
      line += c >= div ? static_cast<char>('0' + c / div % 10) : ' ';
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out << line << '\n';
  }
  for (int r = 0; r < lg.n; r++) {
    std::string number = std::to_string(r + 1);
    std::string line(static_cast<std::size_t>(width) - number.size(), ' ');
    line += number + ' ';
    char run = 0;
    for (int c = 0; c < lg.n; c++) {
      char m = mark(lg, r, c);
      if (colour && m != run) {
        if (*paint(run)) line += "\x1b[0m";
        line += paint(m);
        run = m;
      }
      line += m;
    }
    if (colour && *paint(run)) line += "\x1b[0m";
    const teamword &name = lg.name[static_cast<std::size_t>(r)];
    if (!name.word.empty()) line += ' ' + terminalname(name);
    out << line << '\n';
  }
  out << "# meet  . never meet  > only the row says they meet  < only the "
         "column says so\n";
}
