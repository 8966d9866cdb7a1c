// Times the largest-set search on edge-list leagues ("n m" then "u v"
// lines, teams from 0) or DIMACS clique graphs (FILE.clq: "p edge n m"
// then "e u v" lines, from 1; two teams meet where the graph has no edge,
// so the largest sets are its largest cliques): size and count, then the
// size-only proof. "nodes"
// are search nodes; "closed" the steps of the closed count of divisions
// (partial sets it extends), which cost far less each.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "search/largest.h"

using namespace search;

// Returns false when the file can't be opened, a number is missing or malformed, or a team lies
// outside 0..n-1; g may then hold only some of the edges. Anything after the m-th pair is ignored.
static bool load(const char *path, graph &g) {
  std::ifstream in(path);
  int n = 0, m = 0;
  if (!(in >> n >> m) || n < 0) return false;
  g = makegraph(n);
  for (int i = 0; i < m; i++) {
    int a = 0, b = 0;
    if (!(in >> a >> b) || a < 0 || b < 0 || a >= n || b >= n) return false;
    addedge(g, a, b);
  }
  return true;
}

// A DIMACS clique graph as the league of its complement.
static bool loadclq(const char *path, graph &g) {
  std::ifstream in(path);
  std::string line;
  std::vector<std::pair<int, int>> edges;
  int n = -1;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "p") {
      std::string format;
      if (!(words >> format >> n) || n < 0) return false;
    } else if (kind == "e") {
      int a = 0, b = 0;
      if (!(words >> a >> b) || a < 1 || b < 1) return false;
      edges.emplace_back(a - 1, b - 1);
    }
  }
  if (n < 0) return false;
  std::vector<std::vector<char>> edge(
      static_cast<size_t>(n), std::vector<char>(static_cast<size_t>(n)));
  for (auto [a, b] : edges) {
    if (a >= n || b >= n) return false;
    edge[static_cast<size_t>(a)][static_cast<size_t>(b)] = 1;
    edge[static_cast<size_t>(b)][static_cast<size_t>(a)] = 1;
  }
  g = makegraph(n);
  for (int a = 0; a < n; a++)
    for (int b = a + 1; b < n; b++)
      if (!edge[static_cast<size_t>(a)][static_cast<size_t>(b)])
        addedge(g, a, b);
  return true;
}

static double since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now() - t)
      .count();
}

int main(int argc, char **argv) {
  bool sizeonly = false, countonly = false;
  int repeat = 1; // runs per league; the fastest is shown
  int first = 1;
  for (; first < argc && argv[first][0] == '-'; first++) {
    if (!std::strcmp(argv[first], "--size"))
      sizeonly = true;
    else if (!std::strcmp(argv[first], "--count"))
      countonly = true;
    else if (!std::strncmp(argv[first], "--repeat=", 9))
      repeat = std::max(1, std::atoi(argv[first] + 9));
    else {
      std::fprintf(stderr,
                   "usage: bestbench [--size|--count] [--repeat=N] FILE...\n");
      return 2;
    }
  }
  std::printf("%-24s %5s %10s %12s %12s %12s %8s %12s %12s\n", "file", "size",
              "count", "count_ms", "nodes", "closed", "start", "size_ms",
              "size_nodes");
  std::fflush(stdout);
  for (int i = first; i < argc; i++) {
    graph g;
    const size_t length = std::strlen(argv[i]);
    const bool clq = length > 4 && !std::strcmp(argv[i] + length - 4, ".clq");
    if (!(clq ? loadclq(argv[i], g) : load(argv[i], g))) {
      std::fprintf(stderr, "bestbench: %s: cannot read\n", argv[i]);
      return 1;
    }
    largestresult c, z;
    double cms = -1, zms = -1;
    for (int r = 0; r < repeat && !sizeonly; r++) {
      auto t = std::chrono::steady_clock::now();
      largestrequest request;
      request.limit = 0;
      c = findlargest(g, request);
      double ms = since(t);
      cms = r == 0 ? ms : std::min(cms, ms);
    }
    for (int r = 0; r < repeat && !countonly; r++) {
      auto t = std::chrono::steady_clock::now();
      largestrequest request;
      request.mode = largestmode::oneset;
      z = findlargest(g, request);
      double ms = since(t);
      zms = r == 0 ? ms : std::min(zms, ms);
    }
    const char *name = std::strrchr(argv[i], '/');
    std::printf("%-24s %5d %10s %12.3f %12llu %12llu %8d %12.3f %12llu\n",
                name ? name + 1 : argv[i], sizeonly ? z.size : c.size,
                c.count.text().c_str(), cms, c.nodes, c.closedsteps,
                sizeonly ? z.start : c.start, zms, z.nodes);
    std::fflush(stdout);
  }
  return 0;
}
