// A team's name in import: the one set of rules for a name from any
// source and the word teams.dat holds (teamname.cc), the names the user
// gives with --rename and --names (renames.cc), and a name or path as
// messages and the commands to paste show it (teamname.cc).
#ifndef TEAMPLAN_TEAMNAME_H
#define TEAMPLAN_TEAMNAME_H

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "csv.h"
#include "importerrors.h"
#include "season/disk.h"
#include "teamdata/exitstatus.h"
#include "teamdata/teamword.h"

// Most bytes in one team's name as written in a file, before it becomes
// one word.
const std::size_t maxname = 255;

// teamname.cc: turning a team's name from a list of games into one word that
// teampick reads back unchanged.

// The name without the whitespace around it (ASCII whitespace and the
// no-break space) or a byte-order mark: what tells two teams apart.
std::string trimname(const std::string &s);

// A name from any source (the games, --rename, --names, --order, --drop)
// after the one set of rules for names.
struct cleanname {
  std::string name;    // trimmed, without what is dropped, each no-break
                       // space as a space
  std::string dropped; // the first dropped character in words
                       // (hiddenwords), "" when none was
  std::string refused; // why it cannot be a team's name ("holds the byte
                       // \xff, which is not UTF-8"), "" when it can
};

// The rules: a byte that is not part of a UTF-8 character, or a control
// character teams.dat cannot hold (badbyte), refuses the name; the
// characters that show as nothing or act on the text around them
// (zero-width spaces and joiners, soft hyphens, bidirectional and C1
// controls, line and paragraph separators) are dropped, so that names
// differing only by them are one team; a no-break space (U+00A0, U+2007,
// U+202F) is a space, as teams.dat writes any space as _.
cleanname cleaned(const std::string &raw);

// How names are matched wherever the user names a team (--drop, --rename,
// --names, --order, as --with does): cleaned, as one word, ASCII letters
// in lower case (nameform).
std::string matchform(const std::string &name);

// s in single quotes with those characters and control bytes escaped
// (\u200b, \x1b), for a message about them.
std::string withhidden(const std::string &s);

// A trimmed name as one word: each whitespace run becomes one _.
std::string oneword(const std::string &trimmed);

// A word cut to namemax bytes as a record holds it, never inside a UTF-8
// character (keptbytes), dropping any _ the cut leaves at its end.
std::string cutword(const std::string &word);

// A trimmed name and the word teams.dat holds for it: oneword, then cut.
teamword namedword(const std::string &trimmed);

// The first byte of s that a name in teams.dat cannot hold (a control
// character that is not whitespace, such as Ctrl+Z, which ends the file
// for teampick), or -1 when there is none.
int badbyte(const std::string &s);

// s in single quotes for a message, as terminalpath writes it (a
// backslash as it is).
std::string inquotes(const std::string &s);

// s as one word for a shell command line, quoted when it needs to be.
std::string shellword(const std::string &s);

// renames.cc: the names a user gives teams: --rename OLD=NEW and --names
// MAP.csv, applied to every name before anything else.

// Each name (or id) as the games write it, by its matchform, and the name
// to use (cleaned).
struct namemap {
  std::unordered_map<std::string, std::string> to;
  std::vector<std::string> given;    // the old names of --rename, in order
  std::vector<std::string> warnings; // of --rename, for the error output
};

// Why the cleaned name cannot be a team's name ("is empty", "is longer
// than...", "holds the control character...", "holds the byte \xff..."),
// or "".
std::string badname(const cleanname &name);

// Adds an --rename OLD=NEW to m, both names by the rules for names (a
// dropped character is a warning in m.warnings); returns "" or why it is
// not one.
std::string addrename(const std::string &given, namemap &m);

// Adds the rows of the names file at path (opened through files, read in
// encoding, two
// columns: the name or id as in the games, the name to use) to m, where
// --rename has not named them; reports each bad row. Returns exitfine, or
// exitusage with why set when the file cannot be read.
exitstatus readnamemap(disk &files, const std::string &path,
                       textencoding encoding, namemap &m, errorlog &nerr,
                       std::string &why);

// The name to use for name: its new name (matched as matchform matches),
// or itself.
const std::string &renamed(const namemap &m, const std::string &name);

#endif
