// The command line of teamplan import and its help.
#ifndef TEAMPLAN_IMPORTARGS_H
#define TEAMPLAN_IMPORTARGS_H

#include "import.h"

// Reads the command line (argv[0] is "import") into o; returns -1 to go
// on, or the exit status after writing the help or a usage error.
int parseimport(int argc, char **argv, importoptions &o);

#endif
