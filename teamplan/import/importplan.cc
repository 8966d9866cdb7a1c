// What the import's options ask of the reading: the values read and
// checked once, before any file is opened.
#include "importplan.h"

#include "csv.h"
#include "games.h"
#include "teamname.h"

// Takes the options in a fixed order and returns the message for the first bad one. What was
// filled in before it stays in plan, so plan is complete only when "" comes back.
std::string makeplan(const importoptions &o, importplan &plan) {
  plan.home = o.home;
  plan.away = o.away;
  plan.noheader = o.noheader;
  if (!o.encoding.empty() && !encodingnamed(o.encoding, plan.encoding))
    return "--encoding " + inquotes(o.encoding) +
           ": expected utf-8, cp1252 (Windows-1252), latin1 (ISO-8859-1) or "
           "utf-16 (utf-16le, utf-16be)";
  if (!o.separator.empty()) {
    plan.separator = separatornamed(o.separator);
    // 0 stands for a word that names no separator.
    if (plan.separator == 0)
      return "--sep " + inquotes(o.separator) +
             ": expected one character such as , ; | or the word tab";
  }
  for (const std::string &w : o.where) {
    rowfilter f;
    std::string wrong = parsefilter(w, f);
    if (!wrong.empty()) return wrong;
    // Without a header there are no names to match, so every negative result is refused; with one,
    // only -2 is, and other text passes as a column's name.
    if (o.noheader) {
      f.index = columnnumber(f.column);
      if (f.index < 0)
        return "--where " + inquotes(w) +
               ": with --no-header, columns are given by number";
    } else if (columnnumber(f.column) == -2) {
      return "--where " + inquotes(w) + ": columns are numbered from 1 up";
    }
    plan.filters.push_back(f);
  }
  for (const std::string &r : o.rename) {
    std::string wrong = addrename(r, plan.names);
    if (!wrong.empty()) return wrong;
  }
  // The teams to drop are only checked here, not stored in plan.
  for (const std::string &d : o.drop)
    if (trimname(d).empty()) return "--drop needs a team's name";
  return "";
}
