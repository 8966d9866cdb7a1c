// Counting the few values of the columns beside the teams.
#include "games.h"

#include "teamname.h"

// Whether value can stand in a --where line as it is: no wildcard, no
// comparison, not too long to be a category.
static bool plainvalue(const std::string &value) {
  return !value.empty() && value.size() <= 40 &&
         value.find_first_of("*?=!") == std::string::npos;
}

// The columns of row, made on first use (named by header when there is
// one, else by number).
static void makecolumns(std::vector<splitcolumn> &columns,
                        const std::vector<std::string> &header,
                        const std::vector<csvfield> &row, std::size_t home,
                        std::size_t away) {
  if (columns.size() >= row.size()) return;
  std::size_t from = columns.size();
  columns.resize(row.size());
  for (std::size_t k = from; k < row.size(); k++) {
    bool named = k < header.size() && plainvalue(header[k]) &&
                 header[k].find_first_not_of("0123456789") != std::string::npos;
    columns[k].name = named ? header[k] : std::to_string(k + 1);
    // Scores and results split the games by how they ended: a season
    // of the 2-1 wins is no season.
    columns[k].many = k == home || k == away ||
                      (k < header.size() && (!named || statcolumn(header[k])));
  }
}

// The entry of value in c, made if there is room; nullptr when c has too
// many values (or one no --where line can hold) and so is no split.
static splitvalue *valueof(splitcolumn &c, const std::string &value) {
  for (splitvalue &have : c.values)
    if (have.value == value) return &have;
  if (c.values.size() == maxsplits || !plainvalue(value)) {
    c.many = true;
    c.values.clear();
    return nullptr;
  }
  c.values.push_back({value, 0, {}, 0, {}});
  return &c.values.back();
}

// Calls f with the value each column of few values holds in row, the
// columns made from the first row.
template <class F>
static void eachvalue(std::vector<splitcolumn> &columns,
                      const std::vector<std::string> &header,
                      const std::vector<csvfield> &row, std::size_t home,
                      std::size_t away, F f) {
  makecolumns(columns, header, row, home, away);
  for (std::size_t k = 0; k < row.size(); k++) {
    splitcolumn &c = columns[k];
    if (c.many) continue;
    if (splitvalue *v = valueof(c, trimname(row[k].text))) f(*v);
  }
}

// Sets place at in marks; whether it was not set before.
static bool mark(std::vector<bool> &marks, int at) {
  std::size_t i = static_cast<std::size_t>(at);
  if (marks.size() <= i) marks.resize(i + 1);
  bool was = marks[i];
  marks[i] = true;
  return !was;
}

void notesplits(std::vector<splitcolumn> &columns,
                const std::vector<std::string> &header,
                const std::vector<csvfield> &row, std::size_t home,
                std::size_t away, int x, int y) {
  eachvalue(columns, header, row, home, away, [&](splitvalue &v) {
    v.rows++;
    for (int t : {x, y})
      if (mark(v.teams, t)) v.nteams++;
  });
}

void notedrops(std::vector<splitcolumn> &columns,
               const std::vector<std::string> &header,
               const std::vector<csvfield> &row, std::size_t home,
               std::size_t away, int dx, int dy) {
  eachvalue(columns, header, row, home, away, [&](splitvalue &v) {
    for (int d : {dx, dy})
      if (d >= 0) mark(v.drops, d);
  });
}
