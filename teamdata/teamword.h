// A team's name as two texts: what its source writes, and the word of at
// most namemax bytes that teampick reads and shows.
#ifndef TEAMDATA_TEAMWORD_H
#define TEAMDATA_TEAMWORD_H

#include <string>

struct teamword {
  teamword() = default;
  // The word of teams.dat whose bytes are w, and what teampick keeps.
  teamword(const std::string &w);
  teamword(const char *w) : teamword(std::string(w)) {}

  std::string text; // as its source writes it (a word of teams.dat, or a
                    // list's name with its spaces), before the cut
  std::string word; // what teampick keeps: the cut of one word to namemax
                    // bytes, never inside a UTF-8 character

  bool operator==(const teamword &o) const {
    return text == o.text && word == o.word;
  }
  bool operator!=(const teamword &o) const { return !(*this == o); }
};

// How many leading bytes of a word of `size` bytes teampick keeps: all of
// one of up to namemax bytes, else namemax moved back so that no UTF-8
// character is split. The one place the cut is made.
std::size_t keptbytes(const char *word, std::size_t size);

// The name's word as teamplan writes it to a terminal (terminaltext).
std::string terminalname(const teamword &name);

#endif
