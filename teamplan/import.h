// teamplan import: a season's data files from a list of games.
#ifndef TEAMPLAN_IMPORT_H
#define TEAMPLAN_IMPORT_H

// Runs `teamplan import ...` (argv[0] is "import"); returns the exit
// status: 0 files written, 1 an error in the data or the files (nothing
// written), 2 a usage error.
int runimport(int argc, char **argv);

#endif
