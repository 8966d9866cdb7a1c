// The names that come close to one that fits none: for "did you mean"
// after a typo in a team's name, a command's or an option's.
#ifndef TEAMDATA_NEARMISS_H
#define TEAMDATA_NEARMISS_H

#include <cstddef>
#include <string>
#include <vector>

// name as names typed by a user are compared with the names of the data:
// ASCII letters in lower case, and a space as the '_' that stands for it
// in teams.dat (a name there is one word, so "New York" was written
// New_York); other bytes as they are.
std::string nameform(const std::string &name);

// The edit distance of a and b (insertions, deletions, changes, and a swap
// of two neighbouring bytes, each one step; a byte is edited at most once),
// counted up to `most` + 1.
std::size_t editdistance(const std::string &a, const std::string &b,
                         std::size_t most);

// The indexes of the candidates that come close to want, nearest first
// (ties in their order): those within a few edits (a quarter of want's
// length, at least 1), those whose start is (a name cut short with a typo
// in it), and, when want has 3 bytes or more, those that hold want or that
// want holds. Both sides are compared byte for byte as given; empty
// candidates never come close.
std::vector<std::size_t> nearmisses(const std::string &want,
                                    const std::vector<std::string> &candidates);

#endif
