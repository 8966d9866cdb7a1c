// The texts of teamplan --help and teamplan COMMAND --help.
#ifndef TEAMPLAN_HELP_H
#define TEAMPLAN_HELP_H

// The help for the whole tool.
extern const char *helpmain;

// The help for one command: "check", "grid" or "best"; null for others.
const char *helpfor(const char *command);

#endif
