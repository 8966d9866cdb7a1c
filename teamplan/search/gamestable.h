// How many games each two teams play: the table the fewest-games search
// reads.
#ifndef TEAMPLAN_SEARCH_GAMESTABLE_H
#define TEAMPLAN_SEARCH_GAMESTABLE_H

#include <cstdint>
#include <vector>

namespace search {

// How many games each two of n teams play: games[a * n + b], the same both
// ways, 0 on the diagonal.
struct gamestable {
  int n = 0;                   // number of teams
  std::vector<uint32_t> games; // n * n counts
};

// An n-team table with no games.
gamestable makegamestable(int n);

// Sets the games between a and b (both ways); a == b is ignored.
void setgames(gamestable &t, int a, int b, uint32_t games);

// The games between a and b.
uint32_t gamesof(const gamestable &t, int a, int b);

} // namespace search

#endif
