// What the counting tests share: leagues of known shape, checked every way.
#ifndef SEARCH_SHAPESFIXTURE_H
#define SEARCH_SHAPESFIXTURE_H

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "search/graph.h"

// 2^k in decimal, by doubling digit strings: an oracle apart from bigcount.
std::string powerof2(int k);

// A graph of n teams from a list of games.
search::graph build(int n, const std::vector<std::pair<int, int>> &games);

search::graph clique(int n);

// Complete multipartite: teams in groups of the given sizes, every two
// teams of different groups meet. Teams are dealt to groups in a shuffled
// order so that groups are not runs of numbers.
search::graph multipartite(const std::vector<int> &sizes, std::mt19937 &rng);

// A path or cycle through the teams in a shuffled order.
search::graph ring(int n, bool closed, std::mt19937 &rng);

// Whether a league must have a closed form.
enum class shape { closed, searched, either };

// closedform and both modes of findlargest against the brute force.
void agree(const search::graph &g, shape kind, const std::string &what);

#endif
