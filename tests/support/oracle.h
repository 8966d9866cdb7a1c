// For the tests: answers found by trying everything, to check the searches
// against on leagues small enough for that.
#ifndef SUPPORT_ORACLE_H
#define SUPPORT_ORACLE_H

#include <functional>
#include <vector>

// The largest sets of teams of which no two meet.
struct largest {
  int size = 0;                       // their size
  unsigned long long count = 0;       // how many there are
  std::vector<std::vector<int>> sets; // all of them, each ascending, in
                                      // lexicographic order
};

// Every largest set of teams 0..n-1 (n = meet.size()) holding all of
// `with`, where a and b meet when meet[a][b] or meet[b][a]; by visiting
// every set that holds `with` and no two teams that meet. None (size 0,
// count 0) when `with` names no team or two teams that meet; a team named
// twice is one.
largest largestsets(const std::vector<std::vector<bool>> &meet,
                    const std::vector<int> &with = {});

// Calls visit with every set of k of the teams 0..n-1, each ascending, in
// lexicographic order: once with the empty set for k = 0, never for k < 0
// or k > n.
void eachksubset(int n, int k,
                 const std::function<void(const std::vector<int> &)> &visit);

#endif
