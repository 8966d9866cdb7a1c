// Finding and writing the largest sets of teams that never meet.
#include "best.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "bestprogress.h"
#include "largest.h"
#include "searchrun.h"
#include "wording.h"

// The search under the options' time limit, SIGINT and progress line.
static search::largestresult runsearch(const search::graph &g,
                                       const std::vector<int> &picks,
                                       const searchoptions &o,
                                       std::ostream &err) {
  search::searchcontrol control;
  auto started = std::chrono::steady_clock::now();
  stopguard stop(control, o.seconds, started);
  progressline line(control, started, o.progress ? &err : nullptr);
  search::largestrequest request;
  request.with = picks;
  request.limit = o.countonly ? 0 : o.one ? 1 : o.limit;
  if (o.one) request.mode = search::largestmode::oneset;
  request.control = &control;
  return search::findlargest(g, request);
}

search::graph leaguegraph(const league &lg) {
  search::graph g = search::makegraph(lg.n);
  for (int a = 0; a < lg.n; a++)
    for (int b = a + 1; b < lg.n; b++)
      if (plays(lg, a, b)) search::addedge(g, a, b);
  return g;
}

int runbest(const league &lg, const std::vector<int> &with,
            const searchoptions &o, std::ostream &out, std::ostream &err) {
  std::vector<int> picks = with;
  std::sort(picks.begin(), picks.end());
  bool clash = false;
  for (std::size_t i = 0; i < picks.size(); i++)
    for (std::size_t j = i + 1; j < picks.size(); j++) {
      int a = picks[i], b = picks[j];
      if (!plays(lg, a, b)) continue;
      clash = true;
      if (!o.countonly)
        out << teamname(a, lg.name[static_cast<std::size_t>(a)]) << " and "
            << teamname(b, lg.name[static_cast<std::size_t>(b)]) << " meet\n";
    }
  if (clash) {
    if (o.countonly)
      out << "0 0\n";
    else
      out << "no set of teams that never meet holds teams "
          << teamnumbers(picks) << '\n';
    return 1;
  }
  search::graph g = leaguegraph(lg);
  search::largestresult found = runsearch(g, picks, o, err);
  std::string size = std::to_string(found.size);
  if (!found.proven)
    size += " (not proven: no set has more than " +
            std::to_string(found.upper) + " teams)";
  if (o.countonly) {
    if (!found.proven) {
      err << "teamplan: largest size found: " << size << '\n';
      return 3;
    }
    out << found.size << ' ' << found.count << '\n';
    return 0;
  }
  out << "largest size";
  if (!found.proven) out << " found";
  if (!picks.empty()) out << " with teams " << teamnumbers(picks);
  out << ": " << size << '\n';
  const std::size_t shown = o.one ? 1 : o.limit;
  for (std::size_t k = 0; k < found.sets.size() && k < shown; k++)
    out << setline(lg, found.sets[k]) << '\n';
  if (!found.proven) return 3;
  if (o.one) return 0;
  out << "showing " << found.sets.size() << " of " << found.count
      << (found.count == 1 ? " set\n" : " sets\n");
  return 0;
}
