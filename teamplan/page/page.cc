// The page as a whole: its head and style, the picks with what they can
// grow to, the teams, the grid, the answers computed when it was written,
// and its data and script last.
#include "page.h"

#include <algorithm>

#include "gridcolours.h"
#include "markup.h"
#include "pageassets.h"
#include "pagedata.h"
#include "pagegrid.h"
#include "pageteams.h"

bool everyonemeets(const league &lg) {
  for (int a = 0; a < lg.n; a++)
    for (int b = a + 1; b < lg.n; b++)
      if (!plays(lg, a, b)) return false;
  return true;
}

// The teams of a set as list items, by number and name.
static void writeitems(const league &lg, const std::vector<int> &set,
                       std::ostream &out) {
  for (int t : set) out << "<li>" << htmltext(teamlabel(lg, t)) << "</li>";
}

// "4 7 10": a set's numbers.
static std::string numbers(const std::vector<int> &set) {
  std::string s;
  for (int t : set) s += (s.empty() ? "" : " ") + std::to_string(t + 1);
  return s;
}

// The pairs of picks that meet, as "4 Dunfell_Foxes and 7 Glenbrook_Stoats".
static std::vector<std::string> clashes(const league &lg,
                                        std::vector<int> picks) {
  std::sort(picks.begin(), picks.end());
  std::vector<std::string> pairs;
  for (std::size_t i = 0; i < picks.size(); i++)
    for (std::size_t j = i + 1; j < picks.size(); j++)
      if (plays(lg, picks[i], picks[j]))
        pairs.push_back(teamlabel(lg, picks[i]) + " and " +
                        teamlabel(lg, picks[j]));
  return pairs;
}

// How far the first picks can grow, as the script says it.
static void writegrow(const pageinput &in, std::ostream &out) {
  const league &lg = *in.lg;
  std::vector<std::string> pairs = clashes(lg, in.with);
  const pageresult &r = in.with.empty() ? in.best : in.bestwith;
  out << "<p id=\"grow\" aria-live=\"polite\">";
  if (!pairs.empty()) {
    std::string list;
    for (const std::string &p : pairs) list += (list.empty() ? "" : ", ") + p;
    out << "No set of teams that never meet holds the picks: " << htmltext(list)
        << " meet.</p>\n<ol id=\"completion\" "
        << "class=\"sets\"></ol>\n";
    return;
  }
  out << "The picks can grow to <strong id=\"largest\">" << r.value
      << "</strong>" << (r.value == 1 ? " team" : " teams");
  if (r.proven)
    out << " (<span id=\"largestcount\">" << r.count << "</span>"
        << (r.count == "1" ? " such set" : " such sets") << "); one of them:";
  else
    out << " (stopped after " << in.seconds
        << " s: not proven; no set has more than " << r.bound
        << " teams); the largest found:";
  out << "</p>\n<ol id=\"completion\" class=\"sets\">";
  if (!r.sets.empty()) writeitems(lg, r.sets.front(), out);
  out << "</ol>\n";
}

// Where every two teams meet: the games among the first picks and the
// team that adds the fewest, as the script says them.
static void writefewestnow(const pageinput &in, std::ostream &out) {
  const league &lg = *in.lg;
  long long total = 0, bestgames = 0;
  int best = -1;
  for (std::size_t i = 0; i < in.with.size(); i++)
    for (std::size_t j = i + 1; j < in.with.size(); j++)
      total += pairgames(lg, in.with[i], in.with[j]);
  for (int t = 0; t < lg.n; t++) {
    if (std::find(in.with.begin(), in.with.end(), t) != in.with.end()) continue;
    long long added = 0;
    for (int p : in.with) added += pairgames(lg, t, p);
    if (best < 0 || added < bestgames) best = t, bestgames = added;
  }
  out << "<p>Every two teams meet, so picks are planned by their games: "
         "games among the picks <strong id=\"gamesamong\">"
      << total << "</strong>; best next team by games: <span id=\"bestnext\">";
  if (best < 0)
    out << "none: every team is picked";
  else
    out << htmltext(teamlabel(lg, best)) << " (" << bestgames
        << (bestgames == 1 ? " game" : " games") << " with the picks)";
  out << "</span></p>\n";
}

// What each team is for the first picks, for the grid's names: 2 picked,
// 1 meets none of them, 3 meets one, 0 when there are no picks.
static std::vector<int> pagemarks(const pageinput &in) {
  std::vector<int> mark = withmarks(*in.lg, in.with);
  for (int t = 0; t < in.lg->n; t++)
    if (!stateof(*in.lg, t, in.with).reasons.empty() &&
        mark[static_cast<std::size_t>(t)] == 0)
      mark[static_cast<std::size_t>(t)] = 3;
  return mark;
}

// The picker: the picks, how far they grow, the compatible teams.
static void writepicker(const pageinput &in, std::ostream &out) {
  const league &lg = *in.lg;
  out << "<div role=\"region\" class=\"panel\" aria-labelledby=\"pickhead\">\n"
      << "<h2 id=\"pickhead\">Picks</h2>\n"
      << "<p class=\"noprint\">Tick a team in the list, or click its name in "
         "the grid, to pick it; the teams it meets are greyed out with the "
         "reason. The address keeps the picks (#pick=7,4) to share or "
         "reload. <noscript>Scripts are off: the page shows the picks it was "
         "written with.</noscript></p>\n"
      << "<p>Picked: <span id=\"picks\">";
  std::string picked;
  for (int t : in.with)
    picked += (picked.empty() ? "" : ", ") + teamlabel(lg, t);
  out << (picked.empty() ? "none yet" : htmltext(picked))
      << "</span> <button id=\"clear\" type=\"button\" class=\"noprint\">Clear "
         "the picks</button></p>\n";
  writegrow(in, out);
  if (everyonemeets(lg)) writefewestnow(in, out);
  std::vector<int> compatible;
  for (int t = 0; t < lg.n; t++) {
    teamstate s = stateof(lg, t, in.with);
    if (!s.picked && s.reasons.empty()) compatible.push_back(t);
  }
  out << "<p>Compatible with every pick: <span id=\"compatiblecount\">"
      << compatible.size() << "</span></p>\n<ul id=\"compatible\" "
      << "class=\"sets\">";
  writeitems(lg, compatible, out);
  out << "</ul>\n<p id=\"said\" role=\"status\" aria-live=\"polite\"></p>\n"
      << "</div>\n";
}

// One precomputed answer: its head line and its first sets.
static void writeresult(const league &lg, const pageresult &r,
                        const std::string &what, std::ostream &out) {
  out << "<h3>" << htmltext(what) << "</h3>\n<p>";
  if (r.k == 0) {
    out << (r.proven ? "" : "at least ") << r.value
        << (r.value == 1 ? " team" : " teams");
    if (r.proven)
      out << ", " << r.count << (r.count == "1" ? " set" : " sets");
    else
      out << " (not proven: no set has more than " << r.bound << " teams)";
  } else {
    out << r.value << (r.value == 1 ? " game" : " games");
    if (!r.proven)
      out << " (not proven: no set plays fewer than " << r.bound << " games)";
    else if (!r.counted)
      out << " (stopped before every such set was counted)";
    else
      out << ", " << r.count << (r.count == "1" ? " set" : " sets");
  }
  out << "</p>\n<ol class=\"sets\">";
  for (const std::vector<int> &set : r.sets) {
    out << "<li>" << numbers(set) << ":";
    for (int t : set)
      out << ' '
          << (lg.name[static_cast<std::size_t>(t)].word.empty()
                  ? "-"
                  : htmlname(lg.name[static_cast<std::size_t>(t)]));
    out << "</li>";
  }
  out << "</ol>\n";
}

// The answers computed by teamplan's own search when the page was written.
static void writeanswers(const pageinput &in, std::ostream &out) {
  const league &lg = *in.lg;
  out << "<div role=\"region\" class=\"panel answers\" "
         "aria-labelledby=\"answershead\">\n"
      << "<h2 id=\"answershead\">Computed when the page was written</h2>\n"
      << "<p>By teamplan&#39;s exact search, within " << in.seconds
      << " s in all.</p>\n";
  if (in.best.done)
    writeresult(lg, in.best, "The largest sets of teams that never meet", out);
  if (in.bestwith.done)
    writeresult(lg, in.bestwith,
                "The largest sets holding teams " + numbers(in.bestwith.picks),
                out);
  for (const pageresult &r : in.fewest)
    writeresult(
        lg, r, "The fewest games among " + std::to_string(r.k) + " teams", out);
  out << "</div>\n";
}

void writepage(const pageinput &in, std::ostream &out) {
  const league &lg = *in.lg;
  gamespread spread = spreadof(lg);
  std::string pairs =
      std::to_string(spread.meeting) + " of " +
      std::to_string(static_cast<long long>(lg.n) * (lg.n - 1) / 2) +
      " pairs meet";
  out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta "
         "charset=\"utf-8\">\n<meta name=\"viewport\" "
         "content=\"width=device-width, initial-scale=1\">\n"
      << "<title>The season: " << lg.n << " teams</title>\n<style>\n"
      << pagestyle << "</style>\n</head>\n<body>\n"
      << "<h1>The season: " << lg.n << " teams, " << pairs << "</h1>\n"
      << "<p class=\"source\">From numbers.dat and teams.dat in "
      << (in.folder.empty() ? std::string("the current folder")
                            : htmltext(in.folder))
      << ", read as teampick reads them.</p>\n<div class=\"layout\">\n"
      << "<div class=\"side\">\n";
  writepicker(in, out);
  out << "<div class=\"teamsbox\">\n<h2>Teams</h2>\n";
  writeteams(in, findingteams(lg, in.findings), out);
  out << "</div>\n</div>\n<div role=\"region\" class=\"gridpart\" "
         "aria-labelledby=\"gridhead\">\n"
      << "<h2 id=\"gridhead\">Who meets whom</h2>\n";
  if (lg.n <= pagegridmost)
    writepagegrid(lg, pagemarks(in), out);
  else
    out << "<p>The grid is drawn for leagues of up to " << pagegridmost
        << " teams; this one has " << lg.n
        << ": teamplan grid --svg draws it as a picture.</p>\n";
  out << "</div>\n</div>\n";
  writeanswers(in, out);
  out << "<script type=\"application/json\" id=\"data\">";
  writepagedata(in, out);
  out << "</script>\n<script>\n"
      << pagescript << "</script>\n</body>\n</html>\n";
}
