// The command table: every teamplan command with its options, its help and
// the function that runs it; the helps, the man page's options and the
// shell completions are made from it.
#ifndef TEAMPLAN_COMMANDS_H
#define TEAMPLAN_COMMANDS_H

#include <string>
#include <vector>

#include "options.h"

// One teamplan command.
struct command {
  const char *name;                   // as typed: "check"
  const char *synopsis;               // what follows the name in a usage line
  const char *summary;                // one line in teamplan --help
  int (*run)(const invocation &);     // runs it; returns the exit status
  const char *about;                  // its help before the options
  const char *notes;                  // its help after the options
  std::vector<commandoption> options; // the options it takes besides --help
};

// Every command, in the order teamplan --help lists them.
const std::vector<command> &commands();

// The command called name, null when there is none.
const command *findcommand(const std::string &name);

// "unknown command 'chek'; did you mean 'check'?": the commands that come
// close to name, when any do.
std::string unknowncommand(const std::string &name);

// The help for the command called name, or for the whole tool when name is
// empty; "" when there is no such command.
std::string helpfor(const std::string &name);

// Runs the command named by argv[0] with the words after it: its help,
// a usage error, or its work; returns the exit status.
int runcommand(int argc, char **argv);

// Flushes standard output; a failed write is reported and turns the status
// into exitusage.
exitstatus finish(exitstatus status);

// The commands' runners (leaguecommands.cc, importcommand.cc, and
// commands.cc for help).
int checkcommand(const invocation &inv);
int gridcommand(const invocation &inv);
int bestcommand(const invocation &inv);
int fewestcommand(const invocation &inv);
int pagecommand(const invocation &inv);
int importcommand(const invocation &inv);
int helpcommand(const invocation &inv);

#endif
