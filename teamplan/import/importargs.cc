// What is wrong with an import's command line beyond the words themselves:
// the column options that do not fit together, and values that the
// other options cannot take.
#include <string>

#include "importplan.h"
#include "teamname.h"

std::string importproblem(const importoptions &o) {
  const std::string *sides[2] = {&o.home, &o.away};
  const char *names[2] = {"--home", "--away"};
  for (int k = 0; k < 2; k++) {
    const std::string &v = *sides[k];
    if (!v.empty() && columnnumber(v) == -2)
      return std::string(names[k]) + " " + v +
             ": columns are numbered from 1 up";
    if (o.noheader && v.empty())
      return "--no-header needs --home and --away column numbers (for "
             "date,home,away rows: --home 2 --away 3)";
    if (o.noheader && columnnumber(v) < 0)
      return std::string(names[k]) + " " + inquotes(v) +
             ": with --no-header, columns are given by number";
  }
  if (!o.home.empty() && columnnumber(o.home) >= 0 &&
      columnnumber(o.home) == columnnumber(o.away))
    return "--home and --away give the same column (" + o.home + ")";
  importplan plan;
  return makeplan(o, plan);
}
