// Turning a team's name from a list of games into one word that teampick
// reads back unchanged.
#ifndef TEAMPLAN_TEAMNAME_H
#define TEAMPLAN_TEAMNAME_H

#include <string>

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
// character, dropping any _ the cut leaves at its end.
std::string cutword(const std::string &word);

// The first byte of s that a name in teams.dat cannot hold (a control
// character that is not whitespace, such as Ctrl+Z, which ends the file
// for teampick), or -1 when there is none.
int badbyte(const std::string &s);

// s in single quotes for a message, as terminalpath writes it (a
// backslash as it is).
std::string inquotes(const std::string &s);

#endif
