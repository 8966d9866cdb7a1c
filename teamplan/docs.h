// What the build makes from the command table besides the helps: the man
// page's OPTIONS section and the bash, zsh and fish completions.
#ifndef TEAMPLAN_DOCS_H
#define TEAMPLAN_DOCS_H

#include <string>

// The OPTIONS section of teamplan(1) in roff: each option once, with the
// commands that take it; an option whose text differs between commands
// (grid's --with) once per text.
std::string manoptions();

// template with its line "@OPTIONS@" replaced by manoptions(), and each
// "@DEFAULT COMMAND OPTION@" by the default of that command's --OPTION.
std::string manpage(const std::string &pagetemplate);

// The completion scripts of teamplan for bash, zsh and fish.
std::string bashcompletion();
std::string zshcompletion();
std::string fishcompletion();

#endif
