// The table of teams: one row per team with what it is for the first
// picks, written as the script would write it, so that the page reads the
// same with scripts off.
#include "pageteams.h"

#include <map>
#include <sstream>

#include "league/gridcolours.h"
#include "league/markup.h"

// "once", "twice", "3 times".
static std::string times(int g) {
  return g == 1 ? "once" : g == 2 ? "twice" : std::to_string(g) + " times";
}

// Team k's name, or "team K" when it has none.
static std::string nameof(const league &lg, int k) {
  const std::string &name = lg.name[static_cast<std::size_t>(k)].word;
  return name.empty() ? "team " + std::to_string(k + 1) : name;
}

// Goes on after finding t among the picks, because a picked team can meet other picks as well. The
// reasons follow the order of picks. If t plays one pick twice and another once, it has two
// reasons and 3 games.
teamstate stateof(const league &lg, int t, const std::vector<int> &picks) {
  teamstate s;
  for (int p : picks) {
    if (p == t) s.picked = true;
    if (p != t && plays(lg, t, p)) {
      s.reasons.push_back(nameof(lg, p) + " " + times(pairgames(lg, t, p)));
      s.games += pairgames(lg, t, p);
    }
  }
  return s;
}

// r.k tells the two kinds of answer apart: 0 is a largest set, where the bound is an upper one,
// and the rest are fewest games, where it is a lower one.
bool boundsays(const league &lg, const pageresult &r) {
  if (r.k == 0) {
    // The picks count as open too, as no two of them meet when a largest set is searched. With 30
    // open teams a bound of 30 says nothing, while 29 does.
    long long open = 0;
    for (int t = 0; t < lg.n; t++)
      open += stateof(lg, t, r.picks).reasons.empty();
    return r.bound < open;
  }
  // The games among the picks are in every set that holds them. If they come to 3, a lower bound
  // of 3 adds nothing and 4 does; without picks, 1 is enough.
  long long among = 0;
  for (std::size_t i = 0; i < r.picks.size(); i++)
    for (std::size_t j = i + 1; j < r.picks.size(); j++)
      among += pairgames(lg, r.picks[i], r.picks[j]);
  return r.bound > among;
}

std::string statewords(const teamstate &s, bool anypicks) {
  std::string plays;
  for (const std::string &r : s.reasons)
    plays += (plays.empty() ? "" : ", ") + r;
  // Tested before the plays, since a picked team that meets another pick has both: it reads as
  // picked, then whom it plays, without a cost.
  if (s.picked)
    return "\xe2\x9c\x93 picked" + (plays.empty() ? "" : "; plays " + plays);
  if (!plays.empty())
    return "\xe2\x9c\x97 +" + std::to_string(s.games) +
           (s.games == 1 ? " game" : " games") + ": plays " + plays;
  return anypicks ? "\xe2\x97\x8b meets none of the picks" : "can be picked";
}

std::vector<int> findingteams(const league &lg,
                              const std::vector<finding> &findings) {
  std::map<long long, int> values, names;
  const long long n = lg.n;
  // Maps the place where each value starts to its row. With n = 4 the seventh value has i = 6 and
  // 6 / 4 = 1, the second team. n is a long long so that n * n is not worked out as an int.
  for (long long i = 0; i < lg.nread && i < n * n; i++)
    values.emplace(lg.where[static_cast<std::size_t>(i)].offset,
                   static_cast<int>(i / n));
  for (int k = 0; k < lg.nnames && k < lg.n; k++)
    names.emplace(lg.namewhere[static_cast<std::size_t>(k)].offset, k);
  std::vector<int> at;
  for (const finding &f : findings) {
    // The same offset can stand in both files, so each has its own map and the finding's file
    // chooses between them.
    const std::map<long long, int> &starts =
        f.file == lg.numbersfile ? values : names;
    // A finding with no place, or one whose place is not the start of a value or name, gets -1.
    // One entry is added per finding, so at stays in step with findings, as writeteams needs.
    auto found = f.placed ? starts.find(f.at.offset) : starts.end();
    at.push_back(found == starts.end() ? -1 : found->second);
  }
  return at;
}

// A finding as check writes it, without its line end.
static std::string findingline(const finding &f) {
  std::ostringstream line;
  writefinding(line, f);
  std::string s = line.str();
  if (!s.empty() && s.back() == '\n') s.pop_back();
  return s;
}

void writeteams(const pageinput &in, const std::vector<int> &at,
                std::ostream &out) {
  const league &lg = *in.lg;
  out << "<table class=\"teams\" id=\"teams\">\n<caption class=\"sr\">The "
         "teams, each with what it is for the picks</caption>\n"
      << "<thead><tr><th scope=\"col\" class=\"pick needjs\">&#10003;<span "
         "class=\"sr\"> pick</span></th>"
         "<th scope=\"col\" class=\"no\" data-sort=\"no\">No.</th>"
         "<th scope=\"col\" data-sort=\"name\">Team</th>"
         "<th scope=\"col\" class=\"added\" data-sort=\"added\">Games "
         "added</th><th scope=\"col\">For the picks</th>"
      << (in.findings.empty() ? ""
                              : "<th scope=\"col\">Found in the files</th>")
      << "</tr></thead>\n<tbody>\n";
  for (int t = 0; t < lg.n; t++) {
    teamstate s = stateof(lg, t, in.with);
    // Picked wins over out, and free needs at least one pick; with no picks the row gets no class.
    std::string state = s.picked             ? "picked"
                        : !s.reasons.empty() ? "out"
                        : !in.with.empty()   ? "free"
                                             : "";
    std::string k = std::to_string(t + 1);
    out << "<tr id=\"team-" << k << "\""
        << (state.empty() ? "" : " class=\"" + state + "\"")
        << "><td class=\"pick needjs\"><input type=\"checkbox\" id=\"pick-" << k
        << "\" aria-describedby=\"why-" << k << "\""
        << (s.picked ? " checked" : "") << "></td><td class=\"no\">" << k
        << "</td><td class=\"name\"><label for=\"pick-" << k << "\">"
        << htmlname(lg.name[static_cast<std::size_t>(t)])
        << "</label></td><td class=\"added\" id=\"added-" << k << "\">"
        << (s.picked ? "" : std::to_string(s.games)) << "</td><td id=\"why-"
        << k << "\" class=\"why\">" << htmltext(statewords(s, !in.with.empty()))
        << "</td>";
    if (!in.findings.empty()) {
      out << "<td class=\"finding\">";
      bool first = true;
      for (std::size_t f = 0; f < in.findings.size(); f++)
        if (at[f] == t) {
          out << (first ? "" : "<br>") << htmltext(findingline(in.findings[f]));
          first = false;
        }
      out << "</td>";
    }
    out << "</tr>\n";
  }
  out << "</tbody>\n</table>\n";
  // The list under the table is written only when some finding has no team, so no heading stands
  // over an empty list.
  bool general = false;
  for (int a : at) general = general || a < 0;
  if (!general) return;
  out << "<h2>Found in the files</h2>\n<ul id=\"findings\" "
         "class=\"finding\">\n";
  for (std::size_t f = 0; f < in.findings.size(); f++)
    if (at[f] < 0)
      out << "<li>" << htmltext(findingline(in.findings[f])) << "</li>\n";
  out << "</ul>\n";
}
