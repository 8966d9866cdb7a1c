// The one option parser of every teamplan command: options as the command
// table declares them, the usage error wording and its hint.
#ifndef TEAMPLAN_OPTIONS_H
#define TEAMPLAN_OPTIONS_H

#include <string>
#include <vector>

#include "teamdata/exitstatus.h"

// Every option of every command, by what it does: the handlers ask for an
// option by its id, so a misspelt one does not compile.
enum class optionid {
  teams,    // a league of N teams
  with,     // teams a set must hold (grid --svg: teams to highlight)
  svg,      // grid as an SVG picture
  output,   // the file (grid) or folder (import) to write to
  color,    // grid's colours: auto, always, never
  limit,    // how many sets to show
  count,    // only the size and the number of sets
  one,      // best: the size proven and one set, no count
  time,     // stop the search after this long
  quiet,    // no progress line
  home,     // import's home column
  away,     // import's away column
  noheader, // import: the first row is a game
  order,    // import's team order file
  force,    // import: replace existing files
  sep,      // import's field separator
  encoding, // import's input encoding
  where,    // import's row filters
  rename,   // import's renames
  names,    // import's file of renames
  drop,     // import's teams left out
  title,    // page: the season's name in its title
};

// What the shell completes after an option that takes a value.
enum class valuekind { text, file, folder, words };

// How the parser reads an option's value, and what a handler gets.
enum class valuetype {
  text,    // any text, as given
  number,  // a plain decimal number from lo to hi
  seconds, // a number of seconds such as 10 or 2.5, at most 10^9
  word,    // one of the option's words
  teams,   // teams by number (1 to the largest league) or by name,
           // separated by commas: "3,7,Lions"
};

// One option of a command, as the command table declares it.
struct commandoption {
  optionid id;
  const char *name;        // the long name without "--", as "teams"
  char letter;             // the short form's letter (-o), 0 for none
  const char *value;       // its value in usage and help ("N"); null: a flag
  const char *needs;       // what the value must be, for errors ("a number")
  const char *about;       // its help: whole sentences
  bool repeatable = false; // may be given more than once, each kept
  valuekind kind = valuekind::text; // what completes its value
  const char *words = nullptr;      // kind words: the values, space-separated
  const char *renamed = nullptr;    // set on an old name: the name it now has
  valuetype type = valuetype::text; // how its value is read
  long lo = 0, hi = 0;              // number: the values it takes
  std::string fallback = "";        // the value used when it is not given,
                                    // as typed ("" for none); help texts
                                    // write it for {default}
};

// An option of the table with its value read as `type`.
commandoption typed(commandoption o, valuetype type,
                    const std::string &fallback = "");

// An option of the table whose value is a number from lo to hi.
commandoption numbered(commandoption o, long lo, long hi,
                       const std::string &fallback = "");

// One option as given on the command line, its value read by its type.
struct givenoption {
  const commandoption *option;         // the option (never an old name)
  std::string value;                   // its value, "" for a flag
  long number = 0;                     // number: the value
  double seconds = 0;                  // seconds: the value
  std::vector<std::string> teams = {}; // teams: the list's items
};

// A command line after parsing.
struct invocation {
  std::string command;               // the command's name
  bool help = false;                 // -h or --help was given
  std::vector<givenoption> options;  // the options in the order given
  std::vector<std::string> operands; // everything else, in order
  const std::vector<commandoption> *known = nullptr; // the command's options
};

// Writes "teamplan: MESSAGE" and the hint to COMMAND's help (the whole
// tool's when command is empty) to standard error; returns exitusage.
exitstatus usage(const std::string &command, const std::string &message);

// "unknown option '--limt' for best; did you mean '--limit'?": the word as
// typed (echoed), for `command` ("" for teamplan itself), with the names
// of known (long names, without "--") that come close to it.
std::string unknownoption(const std::string &word, const std::string &command,
                          const std::vector<std::string> &known);

// Parses argv[1..argc-1] (the words after the command's name) into inv by
// the options in known; returns true to go on, or false after a usage
// error (status 2). A -h or --help before any "--" sets inv.help and skips
// the rest. An option that is not repeatable may still be given again: the
// last value counts, as in most command-line tools, and only it is read by
// the option's type; every value of a repeatable one is. Words the command
// does not know come before values it cannot read.
bool parseoptions(int argc, char **argv,
                  const std::vector<commandoption> &known, invocation &inv);

// Whether the option was given.
bool given(const invocation &inv, optionid id);

// The value of the option given last, null when not given.
const std::string *lastvalue(const invocation &inv, optionid id);

// Every value of the option, in the order given.
std::vector<std::string> allvalues(const invocation &inv, optionid id);

// The option's value as its type reads it: the one given last, or else
// its default (the table's fallback, read the same way); `none` when
// neither.
long numbervalue(const invocation &inv, optionid id, long none);
double secondsvalue(const invocation &inv, optionid id, double none);
std::string wordvalue(const invocation &inv, optionid id);

// The items of every list given to a teams option, in the order given.
std::vector<std::string> teamsvalue(const invocation &inv, optionid id);

// Reads value as o's type into g (number, seconds, teams); "" when it
// reads, else the usage error: "--limit needs a number from 0 to 1000000,
// not 'x'".
std::string readvalue(const commandoption &o, const std::string &value,
                      givenoption &g);

// Reads s as a plain decimal number from lo to hi with nothing around it.
bool readnumber(const std::string &s, long lo, long hi, long &v);

#endif
