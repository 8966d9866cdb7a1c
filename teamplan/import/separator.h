// Finding the character that separates the fields of a list of games
// from its first rows, and reading those rows again after the look.
#ifndef TEAMPLAN_SEPARATOR_H
#define TEAMPLAN_SEPARATOR_H

#include <streambuf>
#include <string>

// The separators looked for, in the order that breaks a tie.
extern const char separators[5];

// Takes the first rows of in (up to 20 line ends or 64 KiB) for a look;
// ended tells whether that was all of in.
std::string takesample(std::streambuf *in, bool &ended);

// The separator among , ; tab and | that splits the sample's first record
// into two or more fields and the most of the records after it into as
// many; ',' when none does.
char findseparator(const std::string &sample, bool ended);

// The separator an --sep value names: one character, or "tab"; 0 when it
// names none that can separate fields (a quote, a letter, a line end...).
char separatornamed(const std::string &value);

// A separator as messages show it: ',' or tab.
std::string separatorshown(char separator);

// Gives the sample taken first, then the rest of src.
struct replaybuf : std::streambuf {
  replaybuf(std::string sample, std::streambuf *src);

protected:
  int_type underflow() override;

private:
  std::string sample;
  std::streambuf *src;
  bool replayed = false;
  char block[4096];
};

#endif
