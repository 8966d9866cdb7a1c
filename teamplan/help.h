// The hand-written parts of teamplan's helps, and the helps made from them
// and the command table.
#ifndef TEAMPLAN_HELP_H
#define TEAMPLAN_HELP_H

#include <string>
#include <vector>

#include "options.h"

// What teamplan --help says before the list of commands.
extern const char helpintro[];

// What teamplan --help says after the list of commands.
extern const char helpend[];

// Each command's help before the list of its options, and after it.
extern const char checkabout[], checknotes[], gridabout[], gridnotes[],
    bestabout[], bestnotes[], fewestabout[], fewestnotes[], pageabout[],
    pagenotes[], importabout[], importnotes[], helpabout[], helpnotes[];

// "2 to 1000": the sizes of a league teamplan reads.
std::string leaguesizes();

// A help text with its "{sizes}" written out as leaguesizes().
std::string expanded(const char *text);

// An option's help text as every help, the man page and the completions
// write it: expanded, with "{default}" as the default the parser uses
// (the table's fallback) and "{range}" as the numbers it takes ("0 to
// 1000000").
std::string optionabout(const commandoption &o);

// The lines of the options in a help, -h and --help last: each option's
// name and value, its text beside them or below them when they are long.
std::string optionlines(const std::vector<commandoption> &options);

// words after prefix, broken into lines of at most width columns at the
// spaces (outside brackets, when brackets is set, so that a usage line's
// "[--with T,T,...]" stays whole), each further line indented by indent
// spaces.
std::string wrap(const std::string &prefix, const std::string &words,
                 std::size_t indent, std::size_t width, bool brackets = true);

#endif
