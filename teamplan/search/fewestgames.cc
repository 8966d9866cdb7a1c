// The fewest-games search: a depth-first branch and bound over the teams in
// a fixed order, where a node has chosen some teams and may add only teams
// later in the order. Its bound on the games still to come: each candidate
// brings its games against the teams already chosen, plus half the sum of
// its smallest games against the other candidates; the smallest of these
// for the teams still to pick, summed. A first pass, in an order that
// prunes well, finds the fewest games and counts the sets (in closed form
// where the last teams to pick may play no game at all); a second pass in
// team order lists the first sets, so they come out in order. Under a
// control, the search looks at the clock every 1024 nodes; stopped, it
// keeps the best sets it met and, as its bound, the bound over the first
// teams of the order whose branches it has not finished.
#include "fewestgames.h"

#include <algorithm>

#include "searchthreads.h"

#include "search/inner/fewestparts.h"
#include "search/inner/fewestpool.h"
#include "search/inner/fewestproblem.h"
#include "search/inner/fewestwalk.h"
#include "search/inner/firstguess.h"

namespace search {

namespace {

// The workers the request asks for.
int workers(const fewestrequest &request) {
  return request.threads > 0 ? request.threads : searchthreads();
}

// The search order of the teams left: those that play most first, so that
// the branches that start with them end soon, and the many branches of the
// teams that play least are bounded over few candidates.
std::vector<int> searchorder(const gamestable &t,
                             const std::vector<int> &rest) {
  std::vector<uint64_t> played(static_cast<std::size_t>(t.n), 0);
  for (int v : rest)
    for (int u : rest) played[static_cast<std::size_t>(v)] += gamesof(t, v, u);
  std::vector<int> order = rest;
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return played[static_cast<std::size_t>(a)] >
           played[static_cast<std::size_t>(b)];
  });
  return order;
}

// The teams of the guess at positions `guessed` of p, ascending.
std::vector<int> guessedset(const fewestproblem &p,
                            const std::vector<int> &guessed) {
  std::vector<int> set;
  for (int v : guessed) set.push_back(p.team[static_cast<std::size_t>(v)]);
  std::sort(set.begin(), set.end());
  return set;
}

// The first pass: the fewest games of `first`, counted (or only proven),
// into result; the sets met of the fewest games go to `met`.
void firstpass(const fewestproblem &first, const fewestrequest &request,
               fewestresult &result, std::vector<std::vector<int>> &met) {
  fewestcontrol *control = request.control;
  bool proving = request.counting == fewestcounting::proofonly;
  if (uniform(first)) {
    // Every set plays the same games, as in a league where each two teams
    // meet equally often: count them at once.
    uint64_t pick = static_cast<uint64_t>(first.pick);
    result.games = first.fixed + pick * first.base[0] +
                   pick * (pick - 1) / 2 * (first.n > 1 ? first.games[1] : 0);
    if (!proving)
      result.count = choose(static_cast<uint32_t>(first.n),
                            static_cast<uint32_t>(first.pick));
    else
      met.push_back(std::vector<int>(first.team.begin(),
                                     first.team.begin() + first.pick));
    return;
  }
  std::vector<int> guessed;
  uint64_t guess =
      firstguess(first, &guessed, control ? &control->stop : nullptr);
  if (!proving && solvebyparts(first, guess, result.games, result.count,
                               control ? &control->stop : nullptr)) {
    if (result.games == guess) met.push_back(guessedset(first, guessed));
    return;
  }
  fewestwalk counting(first, proving ? walkmode::proving : walkmode::counting,
                      std::max<std::size_t>(request.limit, 1), guess, control);
  // The group bound at every node where it is clearly the stronger at the
  // root (by a quarter): it costs a sort of each group's teams a node.
  groupbound groups = makegroupbound(first);
  std::vector<uint64_t> keys, own;
  uint64_t half = counting.twicebound(0, first.pick, first.fixed);
  if (twicegroupbound(groups, first.base, 0, first.pick, keys, own) +
          2 * first.fixed >
      half + half / 4 + 2)
    counting.groups = &groups;
  if (control) {
    control->found.store(guess, std::memory_order_relaxed);
    control->lower.store(counting.lower(), std::memory_order_relaxed);
  }
  // The guess is the first set met: its games are the best known.
  if (control || proving) counting.sets.push_back(guessedset(first, guessed));
  walkonworkers(counting, workers(request));
  result.games = counting.best;
  result.count = counting.count;
  result.nodes = counting.nodes + counting.countnodes;
  met = std::move(counting.sets);
  if (counting.cut) {
    result.proven = false;
    result.lower = counting.lower();
  }
}

// The second pass: the first `limit` sets of the fewest games, in team
// order, into result.
void listingpass(const fewestproblem &second, const fewestrequest &request,
                 fewestresult &result) {
  fewestwalk listing(second, walkmode::listing, request.limit, result.games,
                     request.control);
  listing.extend(0, second.pick, second.fixed);
  result.nodes += listing.nodes;
  result.sets = std::move(listing.sets);
  result.stopped = listing.cut;
}

// The sets of result with the `with` teams in, ascending; when the search
// was stopped, filled in by the sets met while counting, the first `limit`.
void finishsets(fewestresult &result, std::vector<std::vector<int>> &met,
                const std::vector<int> &picks, std::size_t limit) {
  if (result.stopped) {
    // The sets met while counting fill in for those the listing missed.
    for (std::vector<int> &set : met) result.sets.push_back(std::move(set));
  }
  for (std::vector<int> &set : result.sets) {
    set.insert(set.end(), picks.begin(), picks.end());
    std::sort(set.begin(), set.end());
  }
  if (result.stopped) {
    std::sort(result.sets.begin(), result.sets.end());
    result.sets.erase(std::unique(result.sets.begin(), result.sets.end()),
                      result.sets.end());
    if (result.sets.size() > std::max<std::size_t>(limit, 1))
      result.sets.resize(std::max<std::size_t>(limit, 1));
  }
}

} // namespace

fewestresult findfewest(const gamestable &t, const fewestrequest &request) {
  fewestresult result;
  int k = request.k;
  std::vector<int> picks = request.with;
  std::sort(picks.begin(), picks.end());
  if (k < 1 || k > t.n || static_cast<int>(picks.size()) > k) return result;
  result.possible = true;
  bool proving = request.counting == fewestcounting::proofonly;
  std::vector<bool> given(static_cast<std::size_t>(t.n), false);
  for (int w : picks) given[static_cast<std::size_t>(w)] = true;
  std::vector<int> rest; // the other teams, in team order
  for (int v = 0; v < t.n; v++)
    if (!given[static_cast<std::size_t>(v)]) rest.push_back(v);
  if (static_cast<int>(picks.size()) == k) {
    fewestproblem p = makeproblem(t, k, picks, {});
    result.games = result.lower = p.fixed;
    if (!proving) result.count += 1;
    if (request.limit > 0 || proving) result.sets.push_back(picks);
    return result;
  }
  fewestproblem first = makeproblem(t, k, picks, searchorder(t, rest));
  std::vector<std::vector<int>> met; // the sets met of the fewest games
  firstpass(first, request, result, met);
  if (result.proven) result.lower = result.games;
  if (request.control)
    request.control->lower.store(result.lower, std::memory_order_relaxed);
  if (proving) {
    // One set of the fewest games: the one the proof met.
    met.resize(std::min<std::size_t>(met.size(), 1));
    result.sets = std::move(met);
    met.clear();
    result.stopped = !result.proven;
  } else if (request.limit > 0 && result.proven) {
    listingpass(makeproblem(t, k, picks, rest), request, result);
  } else {
    result.stopped = !result.proven;
  }
  finishsets(result, met, picks, request.limit);
  return result;
}

} // namespace search
