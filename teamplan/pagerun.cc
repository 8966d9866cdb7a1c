// The answers the page shows precomputed, each search given its share of
// the time, and the page written whole to its file or standard output.
#include "pagerun.h"

#include "teamdata/cannot.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>

#include "best.h"
#include "fewest.h"
#include "page/page.h"
#include "search/largest.h"
#include "searchrun.h"
#include "teamdata/cannot.h"

// How many sets of each answer the page lists.
static const std::size_t pagesets = 10;

// The largest sets holding picks, stopped after `seconds` or Ctrl+C.
static pageresult largestanswer(const search::graph &g,
                                const std::vector<int> &picks, double seconds,
                                search::searchstop &stop) {
  stop.limit(seconds);
  search::searchcontrol control;
  control.stop = &stop;
  search::largestrequest request;
  request.with = picks;
  request.limit = pagesets;
  request.control = &control;
  search::largestresult found = search::findlargest(g, request);
  pageresult r;
  r.done = true;
  r.picks = picks;
  r.proven = found.proven;
  r.value = found.size;
  r.bound = found.upper;
  r.count = found.count.text();
  r.sets = found.sets;
  return r;
}

// The sets of k teams holding picks with the fewest games, stopped the
// same way.
static pageresult fewestanswer(const search::gamestable &t, int k,
                               const std::vector<int> &picks, double seconds,
                               search::searchstop &stop) {
  stop.limit(seconds);
  search::fewestcontrol control;
  control.stop.stop = &stop;
  search::fewestrequest request;
  request.k = k;
  request.with = picks;
  request.limit = pagesets;
  request.control = &control;
  search::fewestresult found = search::findfewest(t, request);
  pageresult r;
  r.done = true;
  r.k = k;
  r.picks = picks;
  // A bound that has reached the games found proves them, though the
  // count may be unfinished.
  r.proven = found.proven || found.lower >= found.games;
  r.counted = found.proven && !found.stopped;
  r.value = static_cast<long long>(found.games);
  r.bound = static_cast<long long>(found.lower);
  r.count = r.counted ? found.count.text() : "";
  r.sets = found.sets;
  return r;
}

// Whether two of the picks meet.
static bool clash(const league &lg, const std::vector<int> &picks) {
  for (int a : picks)
    for (int b : picks)
      if (a != b && plays(lg, a, b)) return true;
  return false;
}

std::string seasonname(const std::string &dir) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(dir, ec);
  if (ec) p = dir;
  p = p.lexically_normal();
  if (!p.has_filename()) p = p.parent_path();
  std::string name = p.filename().u8string();
  return name.empty() ? p.u8string() : name;
}

exitstatus runpage(const league &lg, const pagerequest &request,
                   std::ostream &out, std::ostream &err) {
  pageinput in;
  in.lg = &lg;
  in.folder = request.folder;
  in.title = request.title;
  in.findings = request.findings;
  in.with = request.with;
  in.seconds = request.seconds;
  std::vector<int> picks = request.with;
  std::sort(picks.begin(), picks.end());
  const bool withpicks = !picks.empty() && !clash(lg, picks);
  // The fewest games among 4 and 5 teams, of the league and holding the
  // picks, as far as the league and the picks allow.
  std::vector<std::pair<int, std::vector<int>>> fewest;
  for (int k : {4, 5})
    if (k <= lg.n) {
      fewest.push_back({k, {}});
      if (!picks.empty() && static_cast<int>(picks.size()) <= k)
        fewest.push_back({k, picks});
    }
  const double share =
      request.seconds / static_cast<double>(1 + withpicks + fewest.size());
  {
    // One stop for all of them: Ctrl+C stops the rest too, and the page is
    // written with what was found (a Ctrl+C after that ends teamplan).
    search::searchstop stop;
    stopguard interrupt(stop);
    search::graph g = leaguegraph(lg);
    in.best = largestanswer(g, {}, share, stop);
    if (withpicks) in.bestwith = largestanswer(g, picks, share, stop);
    search::gamestable games = leaguegames(lg);
    for (const auto &f : fewest)
      in.fewest.push_back(fewestanswer(games, f.first, f.second, share, stop));
  }

  std::ostringstream page;
  writepage(in, page);
  // A string stream that cannot grow fails quietly, the page cut short.
  if (!page) throw std::bad_alloc();
  if (request.output.empty()) {
    out << page.str();
    return exitfine;
  }
  return writeoutput(realdisk(), request.read, request.output, page.str(), err);
}
