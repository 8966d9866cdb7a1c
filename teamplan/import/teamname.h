// Turning a team's name from a list of games into one word that teampick
// reads back unchanged.
#ifndef TEAMPLAN_TEAMNAME_H
#define TEAMPLAN_TEAMNAME_H

#include <string>

// The name without the whitespace around it (ASCII whitespace and the
// no-break space) or a byte-order mark: what tells two teams apart.
std::string trimname(const std::string &s);

// s without the characters that show as nothing or turn the text around
// them (zero-width spaces and joiners, bidirectional controls, C1
// controls), so that names differing only by them are one team; dropped
// gets the first of them in words (hiddenwords), "" when there was none.
std::string visibleonly(const std::string &s, std::string &dropped);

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

// s in single quotes for a message, control bytes written as \xNN.
std::string inquotes(const std::string &s);

#endif
