// The closed forms and their near misses against brute force.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "shapesfixture.h"

using namespace search;

namespace {

// Hands small graphs of the closed shapes, then near misses, to agree with the route expected of
// each. One seeded generator is shared, so moving a case can change later graphs.
TEST(ClosedForm, ShapesMatchBruteForce) {
  std::mt19937 rng(5);
  agree(makegraph(1), shape::closed, "one team");
  for (int n = 2; n <= 12; n++)
    agree(clique(n), shape::closed, "clique " + std::to_string(n));
  for (int leaves = 2; leaves <= 10; leaves++)
    agree(multipartite({1, leaves}, rng), shape::closed,
          "star " + std::to_string(leaves));
  // Ties matter: {3, 3, 1} has two largest sets, {6, 2} just one.
  const std::vector<std::vector<int>> groups = {
      {2, 2}, {3, 3, 1}, {2, 4, 4, 1}, {1, 1, 5, 3}, {3, 3, 3, 3}, {6, 2}};
  for (const auto &sizes : groups)
    agree(multipartite(sizes, rng), shape::closed,
          "multipartite " + testing::PrintToString(sizes));
  for (int n = 3; n <= 16; n++)
    agree(ring(n, false, rng), shape::closed, "path " + std::to_string(n));
  // Starts at 4, as a ring of 3 is a clique.
  for (int n = 4; n <= 16; n++)
    agree(ring(n, true, rng), shape::closed, "cycle " + std::to_string(n));
  // Near misses of each shape go to the search.
  graph chord = makegraph(9);
  for (int i = 0; i < 9; i++) addedge(chord, i, (i + 1) % 9);
  addedge(chord, 0, 4);
  agree(chord, shape::searched, "cycle with a chord");
  // Five games for six teams, as in a path; only team 2's three opponents rule it out.
  graph fork = build(6, {{0, 1}, {1, 2}, {2, 3}, {2, 4}, {4, 5}});
  agree(fork, shape::searched, "a tree with a fork");
  graph almost = makegraph(7);
  // Teams 0 and 2 both miss team 1 yet meet each other, so not meeting forms no groups.
  for (int a = 0; a < 7; a++)
    for (int b = a + 1; b < 7; b++)
      if (!(a == 0 && b == 1) && !(a == 1 && b == 2)) addedge(almost, a, b);
  agree(almost, shape::searched, "a clique missing two games in a row");
  // A wheel: the hub meets everyone, the rim is a cycle.
  for (int rim = 5; rim <= 9; rim++) {
    // A rim of 4 would be multipartite {2, 2, 1}, hence 5 upwards.
    graph wheel = makegraph(rim + 1);
    for (int i = 0; i < rim; i++) {
      addedge(wheel, i, (i + 1) % rim);
      addedge(wheel, rim, i);
    }
    agree(wheel, shape::searched, "wheel " + std::to_string(rim));
  }
}

} // namespace
