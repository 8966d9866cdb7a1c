// Finding and writing the sets of K teams that play the fewest games.
#include "fewest.h"

#include <algorithm>
#include <cerrno>

#include "bestprogress.h"
#include "league/gridcolours.h"
#include "search/listfewest.h"
#include "searchrun.h"

// The first line's words after "fewest games": " among K teams", the
// --with teams, and the games; `proven` leaves out the "found" of a
// search stopped before its proof.
static std::string headline(int k, const std::vector<int> &picks,
                            uint64_t games, bool proven) {
  std::string head = std::string(proven ? "" : " found") + " among " +
                     std::to_string(k) + (k == 1 ? " team" : " teams");
  if (!picks.empty()) head += " with teams " + teamnumbers(picks);
  return head + ": " + std::to_string(games);
}

// Whether the control's figures prove the fewest games: every set found
// and every bound stored is true when read, so a bound that has reached
// the fewest found shows them to be the fewest, though the sets are still
// being counted.
static bool provenby(const search::fewestcontrol &control, uint64_t &games) {
  uint64_t lower = control.lower.load(std::memory_order_relaxed);
  games = control.found.load(std::memory_order_relaxed);
  return games != UINT64_MAX && lower >= games;
}

// The search under control, with the progress line while it runs and,
// when the sets are listed, their first line as soon as the fewest games
// are proven (a count can run on long after the proof).
static search::fewestresult runsearch(const search::gamestable &t, int k,
                                      const std::vector<int> &picks,
                                      const searchoptions &o,
                                      search::fewestcontrol &control,
                                      std::ostream &err, earlyline &first) {
  auto state = [&control] {
    uint64_t games = 0;
    if (provenby(control, games))
      return "fewest " + std::to_string(games) + " proven, counting the sets";
    return "fewest found " +
           (games == UINT64_MAX ? std::string("?") : std::to_string(games)) +
           ", no set under " +
           std::to_string(control.lower.load(std::memory_order_relaxed));
  };
  first.text = [&control, k, &picks] {
    uint64_t games = 0;
    if (!provenby(control, games)) return std::string();
    return "fewest games" + headline(k, picks, games, true) + "\n";
  };
  progressline line(*control.stop.stop, o.progress ? &err : nullptr, state,
                    &first);
  search::fewestrequest request;
  request.k = k;
  request.with = picks;
  request.limit = o.countonly ? 0 : std::min(o.limit, keptsets(t.n));
  request.control = &control;
  return search::findfewest(t, request);
}

// The set's line: its teams, then the games of each pair that meets.
static std::string fewestline(const league &lg, const search::gamestable &t,
                              const std::vector<int> &set) {
  std::string pairs;
  for (std::size_t i = 0; i < set.size(); i++)
    for (std::size_t j = i + 1; j < set.size(); j++) {
      uint32_t games = search::gamesof(t, set[i], set[j]);
      if (games == 0) continue;
      pairs += (pairs.empty() ? "  " : ", ") + std::to_string(set[i] + 1) +
               "-" + std::to_string(set[j] + 1) + ": " + std::to_string(games);
    }
  return setline(lg, set) + pairs;
}

// Writes the sets of a proven search after the kept ones, up to the
// limit, as they are found; how many were written, and whether the
// control stopped the listing.
static search::listresult
listrest(const league &lg, const search::gamestable &t, int k,
         const std::vector<int> &picks, const search::fewestresult &found,
         const searchoptions &o, search::fewestcontrol &control,
         std::ostream &out) {
  search::listresult none;
  if (found.sets.size() < keptsets(t.n) || o.limit <= found.sets.size())
    return none;
  search::fewestlistrequest request;
  request.k = k;
  request.games = found.games;
  request.with = picks;
  request.after = found.sets.back();
  request.limit = o.limit - found.sets.size();
  request.batch = keptsets(t.n);
  request.control = &control;
  return search::listfewest(t, request, [&](const std::vector<int> &set) {
    out << fewestline(lg, t, set) << '\n';
  });
}

search::gamestable leaguegames(const league &lg) {
  search::gamestable t = search::makegamestable(lg.n);
  for (int a = 0; a < lg.n; a++)
    for (int b = a + 1; b < lg.n; b++)
      search::setgames(t, a, b, static_cast<uint32_t>(pairgames(lg, a, b)));
  return t;
}

std::string fewestmisfit(const league &lg, long k,
                         const std::vector<int> &with) {
  std::string n = std::to_string(lg.n);
  if (k < 1 || k > lg.n)
    return "K must be from 1 to " + n + ", the number of teams, not " +
           std::to_string(k);
  if (static_cast<long>(with.size()) > k)
    return "--with gives " + std::to_string(with.size()) +
           " teams, more than K (" + std::to_string(k) + ")";
  return "";
}

// The games the picks play among themselves, which every set plays.
static uint64_t gamesamong(const search::gamestable &t,
                           const std::vector<int> &picks) {
  uint64_t games = 0;
  for (std::size_t i = 0; i < picks.size(); i++)
    for (std::size_t j = i + 1; j < picks.size(); j++)
      games += search::gamesof(t, picks[i], picks[j]);
  return games;
}

// What a stop after the proof leaves uncounted.
static const std::string uncounted =
    "stopped before every such set was counted";

exitstatus runfewest(const league &lg, int k, const std::vector<int> &with,
                     const searchoptions &o, std::ostream &out,
                     std::ostream &err) {
  std::vector<int> picks = with;
  std::sort(picks.begin(), picks.end());
  search::gamestable t = leaguegames(lg);
  search::searchstop stop;
  stop.limit(o.seconds);
  stopguard interrupt(stop);
  search::fewestcontrol control;
  control.stop.stop = &stop;
  earlyline first;
  if (!o.countonly) first.out = &out;
  search::fewestresult found = runsearch(t, k, picks, o, control, err, first);
  // The write error, if any, is reported from errno once the output ends.
  if (first.error) errno = first.error;
  std::string count = found.count.text();
  // A stop can come when the fewest games are already known (the bound
  // has reached them) and only the count is unfinished: say so, rather
  // than "not proven" beside a bound equal to the games.
  bool known = found.proven || found.lower >= found.games || first.written;
  std::string head = "fewest games" + headline(k, picks, found.games, known);
  // Every set plays the games among the picks: a bound no higher says
  // nothing.
  std::string unproven = found.lower <= gamesamong(t, picks)
                             ? " (not proven: no bound proven yet)"
                             : " (not proven: no set plays fewer than " +
                                   std::to_string(found.lower) + " games)";
  if (o.countonly) {
    if (found.proven) {
      out << found.games << ' ' << count << '\n';
      return exitfine;
    }
    err << "teamplan: " << head << (known ? " (" + uncounted + ")" : unproven)
        << '\n';
    return exitstopped;
  }
  if (!known)
    out << head << unproven << '\n';
  else if (!first.written)
    out << head << '\n';
  // The stop is asked at a low rate while the sets are written, too.
  bool cut = false;
  std::size_t written = writesets(
      found.sets, o.limit, control.stop,
      [&](const std::vector<int> &set) { return fewestline(lg, t, set); }, out,
      cut);
  if (!found.proven) {
    // The first line said the fewest games without a word of the stop.
    if (known)
      out << "showing " << written << (written == 1 ? " set" : " sets") << ", "
          << uncounted << '\n';
    return exitstopped;
  }
  search::listresult rest;
  if (!cut && !found.stopped)
    rest = listrest(lg, t, k, picks, found, o, control, out);
  const std::size_t shown = written + rest.listed;
  out << "showing " << shown << " of " << count
      << (count == "1" ? " set" : " sets");
  if ((cut || rest.stopped || found.stopped) &&
      !listedall(shown, o.limit, found.count)) {
    out << ", stopped before the rest were listed\n";
    return exitstopped;
  }
  out << '\n';
  return exitfine;
}
