// The node count of a fewest-games search with its count on one worker,
// for bench/fewest.sh: the search's nodes and those of its counts in bulk
// together, the figure that moves with the search's rules and not with the
// machine's load. Reads numbers.dat as teamplan does (a pair's games are
// the larger of its two entries, a negative entry one game).
// Usage: fewestnodes DIR K   -> "GAMES COUNT NODES"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "search/fewestgames.h"

namespace {

long entrygames(long value) {
  return value > 0 ? value : value < 0;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fewestnodes DIR K\n");
    return 2;
  }
  std::ifstream in(std::string(argv[1]) + "/numbers.dat");
  std::vector<long> value;
  for (long v; in >> v;) value.push_back(v);
  std::size_t n = 0;
  while ((n + 1) * (n + 1) <= value.size()) n++;
  int k = std::atoi(argv[2]);
  if (n == 0 || n * n != value.size() || k < 1 ||
      static_cast<std::size_t>(k) > n) {
    std::fprintf(stderr, "fewestnodes: cannot read %s/numbers.dat or bad K\n",
                 argv[1]);
    return 1;
  }
  search::gamestable t = search::makegamestable(static_cast<int>(n));
  for (std::size_t a = 0; a < n; a++)
    for (std::size_t b = a + 1; b < n; b++)
      search::setgames(
          t, static_cast<int>(a), static_cast<int>(b),
          static_cast<uint32_t>(std::max(entrygames(value[a * n + b]),
                                         entrygames(value[b * n + a]))));
  search::fewestrequest request;
  request.k = k;
  request.limit = 1;
  request.threads = 1;
  search::fewestresult result = search::findfewest(t, request);
  std::printf("%llu %s %llu\n", static_cast<unsigned long long>(result.games),
              result.count.text().c_str(), result.nodes);
  return 0;
}
