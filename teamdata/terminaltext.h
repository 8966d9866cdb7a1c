// The one way teamplan writes bytes that come from outside (a team's name,
// a path, an option's value) to a terminal or any other text output.
#ifndef TEAMDATA_TERMINALTEXT_H
#define TEAMDATA_TERMINALTEXT_H

#include <string>

// bytes with the characters a terminal acts on (actson in hidden.h:
// control and stray bytes, C1 and bidirectional controls, separators and
// invisible characters such as U+200B and U+00AD) escaped as \xNN
// or \uNNNN and a backslash doubled, so that nothing from outside can act
// on a terminal, turn the text around it or pass for another text; every
// other character as it is. The page and the SVG grid show this same text,
// escaped for their markup.
std::string terminaltext(const std::string &bytes);

// A path from outside as teamplan writes it: as terminaltext, but with a
// backslash as it is, since paths hold them (C:\season) and a path is no
// name that an escape could pass for.
std::string terminalpath(const std::string &path);

// A word the user typed, in single quotes, as a message echoes it: the
// characters a terminal acts on escaped as names are (terminaltext), so that
// no word from the command line can act on the terminal it is echoed to.
std::string echoed(const std::string &word);

#endif
