// Times the largest-set search on edge-list leagues ("n m" then "u v"
// lines, teams from 0): size and count, then the size-only proof. "nodes"
// are search nodes; "closed" the steps of the closed count of divisions
// (partial sets it extends), which cost far less each.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>

#include "largest.h"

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

static double since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now() - t)
      .count();
}

int main(int argc, char **argv) {
  bool sizeonly = false, countonly = false;
  int repeat = 1; // runs per league; the fastest is shown
  int first = 1;
  // Options must come before the files: the first argument without a leading '-' ends this loop,
  // and everything from there on is taken as a path.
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
  // Flushed here and after each row, so finished results show while a long search is still
  // running.
  std::fflush(stdout);
  for (int i = first; i < argc; i++) {
    graph g;
    if (!load(argv[i], g)) {
      std::fprintf(stderr, "bestbench: %s: cannot read\n", argv[i]);
      return 1;
    }
    largestresult c, z;
    double cms = -1, zms = -1;
    // With --size this loop is skipped: cms stays -1 and prints as -1.000, and the row takes its
    // size and start from z instead.
    for (int r = 0; r < repeat && !sizeonly; r++) {
      auto t = std::chrono::steady_clock::now();
      largestrequest request;
      request.limit = 0;
      c = findlargest(g, request);
      double ms = since(t);
      // The first run must replace the -1, or min would keep it for good. Runs of 5.0, 4.2 and 4.6
      // ms leave 4.2, while c holds the last run's result.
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
    // Null when the path has no slash, and then the whole argument is printed; "a/b.txt" shows as
    // "b.txt".
    const char *name = std::strrchr(argv[i], '/');
    std::printf("%-24s %5d %10s %12.3f %12llu %12llu %8d %12.3f %12llu\n",
                name ? name + 1 : argv[i], sizeonly ? z.size : c.size,
                c.count.text().c_str(), cms, c.nodes, c.closedsteps,
                sizeonly ? z.start : c.start, zms, z.nodes);
    std::fflush(stdout);
  }
  return 0;
}
