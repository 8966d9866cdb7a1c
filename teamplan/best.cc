// Finding and writing the largest sets of teams that never meet.
#include "best.h"

#include <algorithm>
#include <string>

#include "bestprogress.h"
#include "league/wording.h"
#include "search/largest.h"
#include "search/listlargest.h"
#include "searchrun.h"

// The search under control, with the progress line while it runs.
static search::largestresult runsearch(const search::graph &g,
                                       const std::vector<int> &picks,
                                       const searchoptions &o,
                                       search::searchcontrol &control,
                                       std::ostream &err) {
  progressline line(*control.stop, control, o.progress ? &err : nullptr);
  search::largestrequest request;
  request.with = picks;
  request.limit = o.countonly ? 0
                  : o.one     ? 1
                              : std::min(o.limit, keptsets(g.n));
  if (o.one) request.mode = search::largestmode::oneset;
  request.control = &control;
  return search::findlargest(g, request);
}

// Writes the sets of a proven search after the kept ones, up to the
// limit, as they are found; how many were written, and whether the
// control stopped the listing.
static search::listresult listrest(const search::graph &g, const league &lg,
                                   const std::vector<int> &picks,
                                   const search::largestresult &found,
                                   const searchoptions &o,
                                   search::searchcontrol &control,
                                   std::ostream &out) {
  search::listresult none;
  if (found.sets.size() < keptsets(g.n) || o.limit <= found.sets.size())
    return none;
  search::listrequest request;
  request.size = found.size;
  request.with = picks;
  request.after = found.sets.back();
  request.limit = o.limit - found.sets.size();
  request.batch = keptsets(g.n);
  request.control = &control;
  return search::listlargest(g, request, [&](const std::vector<int> &set) {
    out << setline(lg, set) << '\n';
  });
}

search::graph leaguegraph(const league &lg) {
  search::graph g = search::makegraph(lg.n);
  for (int a = 0; a < lg.n; a++)
    for (int b = a + 1; b < lg.n; b++)
      if (plays(lg, a, b)) search::addedge(g, a, b);
  return g;
}

// Whether two of picks meet; each such pair is written unless only the
// count is asked for.
static bool clashes(const league &lg, const std::vector<int> &picks,
                    const searchoptions &o, std::ostream &out) {
  bool clash = false;
  for (std::size_t i = 0; i < picks.size(); i++)
    for (std::size_t j = i + 1; j < picks.size(); j++) {
      int a = picks[i], b = picks[j];
      if (!plays(lg, a, b)) continue;
      clash = true;
      if (!o.countonly)
        out << teamname(a, lg.name[static_cast<std::size_t>(a)].word) << " and "
            << teamname(b, lg.name[static_cast<std::size_t>(b)].word)
            << " meet\n";
    }
  return clash;
}

// The teams that can be in a set with the picks, the picks too: a bound
// no larger says nothing.
static int openteams(const league &lg, const std::vector<int> &picks) {
  int teams = 0;
  for (int t = 0; t < lg.n; t++)
    teams += std::none_of(picks.begin(), picks.end(),
                          [&](int p) { return p != t && plays(lg, p, t); });
  return teams;
}

// Whether the size is proven: by the search, or by a stopped search whose
// set reaches its own bound (then only the count may be unfinished).
static bool sizeproven(const search::largestresult &found) {
  return found.proven || (found.upper > 0 && found.size >= found.upper);
}

// The size found, with the bound when it is not proven (none when the
// search was stopped before it could bound more than the open teams).
static std::string sizetext(const search::largestresult &found, int open) {
  std::string size = std::to_string(found.size);
  if (sizeproven(found)) return size;
  if (found.upper >= open) return size + " (not proven: no bound proven yet)";
  return size + " (not proven: no set has more than " +
         std::to_string(found.upper) + " teams)";
}

// What a stop after the size is proven leaves uncounted.
static const std::string uncounted =
    "stopped before every such set was counted";

// Writes the kept sets up to the limit (one for --one); how many were
// written. The stop is asked at a low rate while they are written, too:
// cut says it came.
static std::size_t writekept(const league &lg,
                             const search::largestresult &found,
                             const searchoptions &o,
                             search::searchcontrol &control, bool &cut,
                             std::ostream &out) {
  return writesets(
      found.sets, o.one ? 1 : o.limit, control,
      [&lg](const std::vector<int> &set) { return setline(lg, set); }, out,
      cut);
}

exitstatus runbest(const league &lg, const std::vector<int> &with,
                   const searchoptions &o, std::ostream &out,
                   std::ostream &err) {
  std::vector<int> picks = with;
  std::sort(picks.begin(), picks.end());
  if (clashes(lg, picks, o, out)) {
    if (o.countonly)
      out << "0 0\n";
    else
      out << "no set of teams that never meet holds teams "
          << teamnumbers(picks) << '\n';
    return exitproblems;
  }
  search::graph g = leaguegraph(lg);
  search::searchstop stop;
  stop.limit(o.seconds);
  stopguard interrupt(stop);
  search::searchcontrol control;
  control.stop = &stop;
  search::largestresult found = runsearch(g, picks, o, control, err);
  std::string size = sizetext(found, openteams(lg, picks));
  const bool sizeknown = sizeproven(found);
  if (o.countonly) {
    if (!found.proven) {
      err << "teamplan: largest size" << (sizeknown ? "" : " found") << ": "
          << size << (sizeknown ? " (" + uncounted + ")" : "") << '\n';
      return exitstopped;
    }
    out << found.size << ' ' << found.count << '\n';
    return exitfine;
  }
  out << "largest size";
  if (!sizeknown) out << " found";
  if (!picks.empty()) out << " with teams " << teamnumbers(picks);
  out << ": " << size << '\n';
  bool cut = false;
  std::size_t written = writekept(lg, found, o, control, cut, out);
  if (!sizeknown) return exitstopped;
  if (o.one) return exitfine;
  if (!found.proven) {
    out << "showing " << written << (written == 1 ? " set" : " sets") << ", "
        << uncounted << '\n';
    return exitstopped;
  }
  search::listresult rest;
  if (!cut) rest = listrest(g, lg, picks, found, o, control, out);
  const std::size_t shown = written + rest.listed;
  rest.stopped =
      (rest.stopped || cut) && !listedall(shown, o.limit, found.count);
  out << "showing " << shown << " of " << found.count
      << (found.count == 1 ? " set" : " sets");
  if (rest.stopped) {
    out << ", stopped before the rest were listed\n";
    return exitstopped;
  }
  out << '\n';
  return exitfine;
}
