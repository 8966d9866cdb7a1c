// Finding and writing the sets of K teams that play the fewest games.
#include "fewest.h"

#include <algorithm>
#include <chrono>

#include "bestprogress.h"
#include "gridcolours.h"
#include "searchrun.h"

// The search under the options' time limit, SIGINT and progress line.
static search::fewestresult runsearch(const search::gamestable &t, int k,
                                      const std::vector<int> &picks,
                                      const searchoptions &o,
                                      std::ostream &err) {
  search::fewestcontrol control;
  auto started = std::chrono::steady_clock::now();
  stopguard stop(control.stop, o.seconds, started);
  auto state = [&control] {
    uint64_t games = control.found.load(std::memory_order_relaxed);
    return "fewest found " +
           (games == UINT64_MAX ? std::string("?") : std::to_string(games)) +
           ", no set under " +
           std::to_string(control.lower.load(std::memory_order_relaxed));
  };
  progressline line(control.stop, started, o.progress ? &err : nullptr, state);
  search::fewestrequest request;
  request.k = k;
  request.with = picks;
  request.limit = o.countonly ? 0 : o.limit;
  request.control = &control;
  return search::findfewest(t, request);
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

int runfewest(const league &lg, int k, const std::vector<int> &with,
              const searchoptions &o, std::ostream &out, std::ostream &err) {
  std::vector<int> picks = with;
  std::sort(picks.begin(), picks.end());
  search::gamestable t = leaguegames(lg);
  search::fewestresult found = runsearch(t, k, picks, o, err);
  std::string count = found.count.text();
  // A stop can come when the fewest games are already known (the bound
  // has reached them) and only the count is unfinished: say so, rather
  // than "not proven" beside a bound equal to the games.
  bool known = found.proven || found.lower >= found.games;
  std::string head = std::string(known ? "" : " found") + " among " +
                     std::to_string(k) + (k == 1 ? " team" : " teams");
  if (!picks.empty()) head += " with teams " + teamnumbers(picks);
  head += ": " + std::to_string(found.games);
  if (!found.proven && known)
    head += " (stopped before every such set was counted)";
  else if (!found.proven)
    head += " (not proven: no set plays fewer than " +
            std::to_string(found.lower) + " games)";
  if (o.countonly) {
    if (!found.proven) {
      err << "teamplan: fewest games" << head << '\n';
      return 3;
    }
    out << found.games << ' ' << count << '\n';
    return 0;
  }
  out << "fewest games" << head << '\n';
  for (const std::vector<int> &set : found.sets) {
    std::string pairs;
    for (std::size_t i = 0; i < set.size(); i++)
      for (std::size_t j = i + 1; j < set.size(); j++) {
        uint32_t games = search::gamesof(t, set[i], set[j]);
        if (games == 0) continue;
        pairs += (pairs.empty() ? "  " : ", ") + std::to_string(set[i] + 1) +
                 "-" + std::to_string(set[j] + 1) + ": " +
                 std::to_string(games);
      }
    out << setline(lg, set) << pairs << '\n';
  }
  if (!found.proven) return 3;
  out << "showing " << found.sets.size() << " of " << count
      << (count == "1" ? " set" : " sets") << '\n';
  return found.stopped ? 3 : 0;
}
