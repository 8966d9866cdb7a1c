// The one option parser of every teamplan command: options as the command
// table declares them, the usage error wording and its hint.
#ifndef TEAMPLAN_OPTIONS_H
#define TEAMPLAN_OPTIONS_H

#include <string>
#include <vector>

// One option of a command, as the command table declares it.
struct commandoption {
  const char *name;              // the long name without "--", as "teams"
  char letter;                   // the short form's letter (-o), 0 for none
  const char *value;             // what its value is ("a number"); null: a flag
  bool repeatable = false;       // may be given more than once, each kept
  const char *renamed = nullptr; // set on an old name: the name it now has
};

// One option as given on the command line.
struct givenoption {
  const commandoption *option; // the option (never an old name)
  std::string value;           // its value, "" for a flag
};

// A command line after parsing.
struct invocation {
  std::string command;               // the command's name
  bool help = false;                 // -h or --help was given
  std::vector<givenoption> options;  // the options in the order given
  std::vector<std::string> operands; // everything else, in order
};

// Writes "teamplan: MESSAGE" and the hint to COMMAND's help (the whole
// tool's when command is empty) to standard error; returns 2.
int usage(const std::string &command, const std::string &message);

// Parses argv[1..argc-1] (the words after the command's name) into inv by
// the options in known; returns -1 to go on, or 2 after a usage error. A
// -h or --help before any "--" sets inv.help and skips the rest.
int parseoptions(int argc, char **argv, const std::vector<commandoption> &known,
                 invocation &inv);

// Whether the option called name was given.
bool given(const invocation &inv, const char *name);

// The value of the option called name given last, null when not given.
const std::string *lastvalue(const invocation &inv, const char *name);

// Every value of the option called name, in the order given.
std::vector<std::string> allvalues(const invocation &inv, const char *name);

// Reads s as a plain decimal number from lo to hi with nothing around it.
bool readnumber(const std::string &s, long lo, long hi, long &v);

#endif
