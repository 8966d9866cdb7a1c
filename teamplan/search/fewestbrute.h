// What the fewest-games search's tests share: brute force, random leagues.
#ifndef SEARCH_FEWESTBRUTE_H
#define SEARCH_FEWESTBRUTE_H

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "search/fewestgames.h"

// findfewest for k teams holding `with`, the first `limit` sets kept, under
// `control` when there is one.
search::fewestresult
fewest(const search::gamestable &t, int k, const std::vector<int> &with,
       std::size_t limit, search::fewestcontrol *control = nullptr,
       search::fewestcounting counting = search::fewestcounting::every,
       int threads = 1);

// What the brute force finds: the fewest games, the number of sets that
// play them, and those sets in lexicographic order.
struct brute {
  bool possible = false;
  uint64_t games = 0;
  uint64_t count = 0;
  std::vector<std::vector<int>> sets;
};

// Every k-set holding `with`, one at a time.
brute bruteforce(const search::gamestable &t, int k,
                 const std::vector<int> &with);

// The games among the teams of a set.
uint64_t gamesamong(const search::gamestable &t, const std::vector<int> &set);

// Checks the search against the brute force for one case, counting and
// only proving.
void compare(const search::gamestable &t, int k, const std::vector<int> &with,
             std::size_t limit, const std::string &what);

// A small random league: each pair meets with `density` percent chance,
// playing 1 to `most` games.
search::gamestable randomleague(std::mt19937 &random, int n, unsigned density,
                                uint32_t most);

// Up to three distinct teams of n to give.
std::vector<int> randomwith(std::mt19937 &random, int n);

// The teams of n not in `with`, in team order.
std::vector<int> teamsbesides(int n, const std::vector<int> &with);

// A league of divisions of 3 to 6 teams that all meet with 2 to 5 games,
// and a few games across them (one-sided and negative entries are folded
// into the table by the command line, tested there).
search::gamestable divisionleague(std::mt19937 &random, int n);

#endif
