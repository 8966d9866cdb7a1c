// The page as a whole: its head and style, the summary of the picks, the
// picker with the teams, the grid, the answers computed when it was
// written, and its data and script last.
#include "page.h"

#include <algorithm>

#include "league/gridcolours.h"
#include "league/markup.h"
#include "pageassets.h"
#include "pagedata.h"
#include "pagegrid.h"
#include "pagesummary.h"
#include "pageteams.h"

// "4 7 10": a set's numbers.
static std::string numbers(const std::vector<int> &set) {
  std::string s;
  // Teams are held 0-based and shown 1-based, so the set {3, 6, 9} gives "4 7 10". The space goes
  // before a number once something is written, so an empty set gives an empty string.
  for (int t : set) s += (s.empty() ? "" : " ") + std::to_string(t + 1);
  return s;
}

// What each team is for the first picks, for the grid's names: 2 picked,
// 1 meets none of them, 3 meets one, 0 when there are no picks.
static std::vector<int> pagemarks(const pageinput &in) {
  std::vector<int> mark = withmarks(*in.lg, in.with);
  // Only a mark still 0 is raised to 3. A picked team that meets another pick has reasons too, but
  // keeps the mark withmarks gave it.
  for (int t = 0; t < in.lg->n; t++)
    if (!stateof(*in.lg, t, in.with).reasons.empty() &&
        mark[static_cast<std::size_t>(t)] == 0)
      mark[static_cast<std::size_t>(t)] = 3;
  return mark;
}

// One precomputed answer: its head line and its first sets.
static void writeresult(const league &lg, const pageresult &r,
                        const std::string &what, std::ostream &out) {
  out << "<h3>" << htmltext(what) << "</h3>\n<p>";
  // A k of 0 is an answer about the largest sets, whose value counts teams. Another k is an answer
  // about the fewest games among k teams, whose value counts games.
  if (r.k == 0) {
    // An unproven size is one the search reached, so a larger set may exist: hence "at least". The
    // bound, where boundsays allows it to be shown, limits the size from the other side.
    out << (r.proven ? "" : "at least ") << r.value
        << (r.value == 1 ? " team" : " teams");
    if (r.proven)
      out << ", " << r.count << (r.count == "1" ? " set" : " sets");
    else if (boundsays(lg, r))
      out << " (not proven: no set has more than " << r.bound << " teams)";
    else
      out << " (not proven: no bound proven yet)";
  } else {
    out << r.value << (r.value == 1 ? " game" : " games");
    // The order of the cases matters: the unproven ones come first, so "stopped before every such
    // set was counted" is said only of a proven value, and a count is printed only when it is
    // complete.
    if (!r.proven && !boundsays(lg, r))
      out << " (not proven: no bound proven yet)";
    else if (!r.proven)
      out << " (not proven: no set plays fewer than " << r.bound << " games)";
    else if (!r.counted)
      out << " (stopped before every such set was counted)";
    else
      out << ", " << r.count << (r.count == "1" ? " set" : " sets");
  }
  out << "</p>\n<ol class=\"sets\">";
  for (const std::vector<int> &set : r.sets) {
    // An item holds the set twice in the same order, first as numbers and then as names, so the
    // nth name belongs to the nth number. A team without a word still takes its place, as "-".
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
  // An answer whose search is not marked done is left out with its heading, so the panel can hold
  // fewer answers than the searches the page allows for.
  if (in.best.done)
    writeresult(lg, in.best, "The largest sets of teams that never meet", out);
  if (in.bestwith.done)
    writeresult(lg, in.bestwith,
                "The largest sets holding teams " + numbers(in.bestwith.picks),
                out);
  // Answers with and without picks share this list, and the heading tells them apart: k 4 with
  // picks {1, 4} reads "The fewest games among 4 teams holding teams 2 5".
  for (const pageresult &r : in.fewest)
    writeresult(
        lg, r,
        "The fewest games among " + std::to_string(r.k) + " teams" +
            (r.picks.empty() ? "" : " holding teams " + numbers(r.picks)),
        out);
  out << "</div>\n";
}

void writepage(const pageinput &in, std::ostream &out) {
  const league &lg = *in.lg;
  gamespread spread = spreadof(lg);
  // The cast widens the product before it is made, so a large league cannot overflow int. For 30
  // teams it gives 30 * 29 / 2 = 435 pairs.
  std::string pairs =
      std::to_string(spread.meeting) + " of " +
      std::to_string(static_cast<long long>(lg.n) * (lg.n - 1) / 2) +
      " pairs meet";
  // Escaped once here, because the text goes as it is into both the title and the h1 below.
  std::string season = in.title.empty() ? "The season" : htmltext(in.title);
  out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta "
         "charset=\"utf-8\">\n<meta name=\"viewport\" "
         "content=\"width=device-width, initial-scale=1\">\n"
      << "<title>" << season << ": " << lg.n
      << " teams, who meets whom</title>\n<style>\n"
      << pagestyle;
  // The same test decides further down whether the grid itself is written. Keep the two alike, or
  // a grid would come without its style.
  if (lg.n <= pagegridmost) writegridstyle(lg, out);
  // Marked as scripted before the body is drawn, so that the first paint
  // already holds the controls the script runs, and nothing moves later.
  out << "</style>\n<script>document.documentElement.className = "
         "'scripted';</script>\n</head>\n<body>\n<div role=\"banner\">\n"
      << "<h1>" << season << ": " << lg.n << " teams, " << pairs << "</h1>\n"
      << "<p class=\"source\">From numbers.dat and teams.dat in "
      << (in.folder.empty() ? std::string("the current folder")
                            : htmltext(in.folder))
      << ", read as teampick reads them.</p>\n</div>\n<div role=\"main\">\n";
  writesummary(in, out);
  out << "<div class=\"layout\">\n<div class=\"side\">\n";
  out << "<div role=\"region\" class=\"teamsbox\" "
         "aria-labelledby=\"teamshead\">\n"
      << "<h2 id=\"teamshead\">Teams</h2>\n"
      << "<p class=\"needjs help\">Tick a team, or click its name in the "
         "grid, to pick it: a team that meets a pick shows what it costs. "
         "The address keeps the picks (#pick=7,4) to share or reload.</p>\n"
      << "<noscript><p>Scripts are off: this is a report of the picks the "
         "page was written with.</p></noscript>\n";
  writeteams(in, findingteams(lg, in.findings), out);
  out << "</div>\n";
  writepicker(in, out);
  out << "</div>\n<div role=\"region\" class=\"gridpart\" "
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
  // The data stands before the script, and both come after the markup, so the elements and the
  // data are already parsed when the script runs. The JSON type keeps the browser from running the
  // data as code.
  out << "</div>\n<script type=\"application/json\" id=\"data\">";
  writepagedata(in, out);
  out << "</script>\n<script id=\"script\">\n"
      << pagescript << "</script>\n</body>\n</html>\n";
}
