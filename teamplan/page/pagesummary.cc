// The summary and the picker's answers for the first picks, in the words
// the script uses for later picks, so that the page reads the same with
// scripts off.
#include "pagesummary.h"

#include <algorithm>
#include <string>

#include "league/gridcolours.h"
#include "league/markup.h"
#include "pageteams.h"

// "1 set", "4 sets"; "1 such set" with such.
static std::string sets(const std::string &count, bool such = false) {
  return count + (such ? " such" : "") + (count == "1" ? " set" : " sets");
}

// "1 game", "11 games".
static std::string games(long long g) {
  return std::to_string(g) + (g == 1 ? " game" : " games");
}

// The first picks in ascending order.
static std::vector<int> sortedpicks(const pageinput &in) {
  std::vector<int> picks = in.with;
  std::sort(picks.begin(), picks.end());
  return picks;
}

// The games among the first picks.
static long long gamesamong(const pageinput &in) {
  // Each pair is added once, so the order of the picks does not matter; with no pick or one the
  // sum is 0.
  long long total = 0;
  for (std::size_t i = 0; i < in.with.size(); i++)
    for (std::size_t j = i + 1; j < in.with.size(); j++)
      total += pairgames(*in.lg, in.with[i], in.with[j]);
  return total;
}

// The pairs of picks that meet, as "4 Dunfell_Foxes and 7 Glenbrook_Stoats".
static std::string clashes(const pageinput &in) {
  // The result is not escaped, which is left to writegrow. growth takes an empty result to mean
  // that no two picks meet.
  std::vector<int> picks = sortedpicks(in);
  std::string list;
  for (std::size_t i = 0; i < picks.size(); i++)
    for (std::size_t j = i + 1; j < picks.size(); j++)
      if (plays(*in.lg, picks[i], picks[j]))
        list += (list.empty() ? "" : ", ") + teamlabel(*in.lg, picks[i]) +
                " and " + teamlabel(*in.lg, picks[j]);
  return list;
}

// A set has to hold every pick, so the target cannot be below their number: 0 to 4 picks give 4, 5
// give 5 and 7 give 7. The chooser, the summary and the picker all ask here and so agree on the
// size.
int firsttarget(const pageinput &in) {
  int picked = static_cast<int>(in.with.size());
  return picked <= 4 ? 4 : picked;
}

// The written fewest answer for k teams holding the first picks, or null.
static const pageresult *fewestfor(const pageinput &in, int k) {
  // An answer's picks are stored sorted, while in.with keeps the order given, so the comparison
  // needs the sorted copy. With picks 7,4 it looks for {3, 6}; without picks it finds the answer
  // for the whole league, whose picks are empty.
  std::vector<int> picks = sortedpicks(in);
  for (const pageresult &r : in.fewest)
    if (r.k == k && r.picks == picks) return &r;
  return nullptr;
}

// The largest-set answer for the first picks, or null when they meet.
static const pageresult *growth(const pageinput &in) {
  // The clash test comes first because bestwith is not searched when two picks meet and would hold
  // just its default values.
  if (!clashes(in).empty()) return nullptr;
  return in.with.empty() ? &in.best : &in.bestwith;
}

// The teams of a set as list items, by number and name.
static void writeitems(const league &lg, const std::vector<int> &set,
                       std::ostream &out) {
  for (int t : set) out << "<li>" << htmltext(teamlabel(lg, t)) << "</li>";
}

// The target size's chooser: 4, 5 or another number.
static void writetarget(const pageinput &in, std::ostream &out) {
  int k = firsttarget(in);
  out << "<div class=\"target\" role=\"radiogroup\" "
         "aria-labelledby=\"targethead\"><span id=\"targethead\">Set "
         "size:</span>";
  for (int size : {4, 5})
    out << " <label><input type=\"radio\" name=\"target\" value=\"" << size
        << "\"" << (size == k ? " checked" : "") << "> " << size << "</label>";
  // As k is at least 4, exactly one of the three buttons is checked. The number box starts at 6
  // unless k is larger, so 4 and 5 stay with their own buttons.
  out << " <label><input type=\"radio\" name=\"target\" value=\"other\""
      << (k > 5 ? " checked" : "")
      << "> other:</label> <input type=\"number\" id=\"othertarget\" min=\"2\" "
         "max=\""
      << in.lg->n << "\" value=\"" << std::max(k, 6)
      << "\" aria-label=\"Other number of teams\"></div>";
}

void writesummary(const pageinput &in, std::ostream &out) {
  const league &lg = *in.lg;
  std::string picked;
  // The names are joined as they stand and escaped once, when written; the order is the one given,
  // not sorted.
  for (int t : in.with)
    picked += (picked.empty() ? "" : ", ") + teamlabel(lg, t);
  out << "<div role=\"region\" id=\"summary\" class=\"summary\" "
         "aria-labelledby=\"summaryhead\">\n"
      << "<h2 id=\"summaryhead\" class=\"sr\">The picks in short</h2>\n"
      << "<p class=\"line\"><span class=\"what\">Picked (<span "
         "id=\"pickcount\" class=\"count\">"
      << in.with.size() << "</span>):</span> <span id=\"picks\">"
      << (picked.empty() ? "none yet" : htmltext(picked)) << "</span></p>\n"
      << "<p class=\"line\" id=\"answer\" aria-live=\"polite\" "
         "aria-atomic=\"true\"><span class=\"part\">Games among the picks: "
         "<span id=\"sumgames\">"
      << gamesamong(in)
      << "</span></span> <span class=\"part wide\">Never meeting: <span "
         "id=\"sumgrow\">";
  // Null has to be ruled out before the answer is read. A stopped search shows its upper bound
  // only where boundsays finds that it tells something, as in "at least 9 teams, at most 12".
  const pageresult *grow = growth(in);
  if (!grow)
    out << "no such set holds the picks";
  else if (grow->proven)
    out << "up to " << grow->value << " teams (" << sets(grow->count) << ")";
  else if (boundsays(lg, *grow))
    out << "at least " << grow->value << " teams, at most " << grow->bound;
  else
    out << "at least " << grow->value << " teams, no bound proven yet";
  int k = firsttarget(in);
  out << "</span></span> <span class=\"part wide\"><span "
         "class=\"lead\">Fewest games for <span id=\"sumk\" "
         "class=\"count\">"
      << k << "</span> teams:</span> <span id=\"sumfewest\">";
  // When the picks already fill the target they are the one set that holds them, so their own
  // games are the answer. This is tested before f, which is null for sizes other than 4 and 5:
  // seven picks still get a number. An answer proven but not counted comes before the last case
  // because its count is empty.
  const pageresult *f = fewestfor(in, k);
  if (static_cast<int>(in.with.size()) == k)
    out << gamesamong(in) << " (the picks)";
  else if (!f)
    out << "not searched";
  else if (!f->proven && boundsays(lg, *f))
    out << "at least " << f->bound << ", " << f->value << " found";
  else if (!f->proven)
    out << f->value << " found, no bound proven yet";
  else if (!f->counted)
    out << f->value << " (not every set counted)";
  else
    out << f->value << " (" << sets(f->count) << ")";
  out << "</span></span></p>\n"
      << "<div class=\"line tools needjs\"><button id=\"clear\" "
         "type=\"button\">Clear</button> <button id=\"copy\" "
         "type=\"button\">Copy link</button> ";
  writetarget(in, out);
  out << " <span id=\"working\" class=\"working\"></span></div>\n"
      << "<p id=\"said\" class=\"line needjs\" role=\"status\"></p>\n"
      << "</div>\n";
}

// How far the first picks can grow among teams that never meet.
static void writegrow(const pageinput &in, std::ostream &out) {
  const pageresult *r = growth(in);
  out << "<h3>Teams that never meet</h3>\n<p id=\"grow\">";
  // When two picks meet there is no answer to read, so the function returns early, but it still
  // writes the completion list, empty, so that its id is on the page either way.
  if (!r) {
    out << "No set of teams that never meet holds the picks: "
        << htmltext(clashes(in))
        << " meet.</p>\n<ol id=\"completion\" class=\"sets box\" "
           "tabindex=\"0\" aria-label=\"One such set\"></ol>\n";
    return;
  }
  out << "The picks can grow to " << (r->proven ? "" : "at least ")
      << "<strong id=\"largest\">" << r->value << "</strong>"
      << (r->value == 1 ? " team" : " teams");
  // A proven size of 11 with the count 4 reads "The picks can grow to 11 teams (4 such sets); one
  // of them:".
  if (r->proven)
    out << " (<span id=\"largestcount\">" << r->count << "</span>"
        << (r->count == "1" ? " such set" : " such sets") << "); one of them:";
  else if (boundsays(*in.lg, *r))
    out << "; no set has more than <span id=\"largestupper\">" << r->bound
        << "</span> (stopped after " << in.seconds
        << " s, not proven); the largest found:";
  else
    out << "; no bound proven yet (stopped after " << in.seconds
        << " s, not proven); the largest found:";
  out << "</p>\n<ol id=\"completion\" class=\"sets box\" tabindex=\"0\" "
         "aria-label=\"One such set\">";
  // The answer may hold no set to show; the list is then left empty.
  if (!r->sets.empty()) writeitems(*in.lg, r->sets.front(), out);
  out << "</ol>\n";
}

// The fewest games of a set of the first target size holding the picks.
static void writefewest(const pageinput &in, std::ostream &out) {
  int k = firsttarget(in);
  out << "<h3>Fewest games</h3>\n<p id=\"fewest\">";
  const pageresult *f = fewestfor(in, k);
  std::string holding = in.with.empty() ? "" : " holding the picks";
  out << "The fewest games among <span id=\"fewestk\">" << k << "</span> teams"
      << holding << ": ";
  std::vector<int> set;
  if (static_cast<int>(in.with.size()) == k) {
    out << "<strong id=\"fewestgames\">" << games(gamesamong(in))
        << "</strong>, the picks themselves.";
    set = sortedpicks(in);
  } else if (!f) {
    out << "not searched when the page was written.";
  } else if (!f->proven) {
    if (boundsays(*in.lg, *f))
      out << "at least <span id=\"fewestlower\">" << games(f->bound)
          << "</span>";
    else
      out << "no bound proven yet";
    out << "; the fewest found: <strong id=\"fewestgames\">" << games(f->value)
        << "</strong> (stopped after " << in.seconds << " s, not proven):";
  } else if (!f->counted) {
    // The fewest games are proven here, but the search stopped before it had counted the sets, so
    // no count is written.
    out << "<strong id=\"fewestgames\">" << games(f->value)
        << "</strong> (stopped before every such set was counted); one of "
           "them:";
  } else {
    out << "<strong id=\"fewestgames\">" << games(f->value)
        << "</strong> (<span id=\"fewestcount\">" << f->count << "</span>"
        << (f->count == "1" ? " such set" : " such sets") << "); one of them:";
  }
  // With 4 or 5 picks filling the target the written answer can replace them without a change,
  // since no other set of that size holds them all; for more picks f is null and the picks stay.
  if (f && !f->sets.empty()) set = f->sets.front();
  out << "</p>\n<ol id=\"fewestset\" class=\"sets box\" tabindex=\"0\" "
         "aria-label=\"One set of the fewest games\">";
  writeitems(*in.lg, set, out);
  out << "</ol>\n<p class=\"needjs\"><button id=\"take\" type=\"button\">Pick "
         "this set</button></p>\n";
}

void writepicker(const pageinput &in, std::ostream &out) {
  const league &lg = *in.lg;
  out << "<div role=\"region\" class=\"panel picker\" "
         "aria-labelledby=\"pickhead\">\n"
      << "<h2 id=\"pickhead\">The picks in full</h2>\n";
  writegrow(in, out);
  writefewest(in, out);
  std::vector<int> compatible;
  for (int t = 0; t < lg.n; t++) {
    // A team is listed when it is not picked and plays none of the picks, so without picks the
    // whole league qualifies.
    teamstate s = stateof(lg, t, in.with);
    if (!s.picked && s.reasons.empty()) compatible.push_back(t);
  }
  out << "<h3 class=\"compatiblehead\">Meeting none of the picks: <span "
         "id=\"compatiblecount\">"
      << compatible.size()
      << "</span></h3>\n<ul id=\"compatible\" tabindex=\"0\" "
         "aria-label=\"Teams meeting none of the picks\" "
      << "class=\"sets\">";
  // A long list says how many it leaves out, as the script writes it.
  const std::size_t most = 200;
  // The heading gives the full number while the list stops at 200: with 250 such teams it says
  // 250, lists 200 and ends with "and 50 more".
  std::vector<int> shown(
      compatible.begin(),
      compatible.begin() +
          static_cast<std::ptrdiff_t>(std::min(most, compatible.size())));
  writeitems(lg, shown, out);
  out << "</ul>\n<p id=\"compatiblemore\">";
  // The sizes are unsigned, so the subtraction needs this test: 150 - 200 would wrap to a huge
  // number.
  if (compatible.size() > most)
    out << "and " << compatible.size() - most << " more";
  out << "</p>\n</div>\n";
}
