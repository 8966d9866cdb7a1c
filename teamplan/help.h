// The hand-written parts of teamplan's helps; the command table puts
// them together.
#ifndef TEAMPLAN_HELP_H
#define TEAMPLAN_HELP_H

// What teamplan --help says before the list of commands.
extern const char helpintro[];

// What teamplan --help says after the list of commands.
extern const char helpend[];

// The text of each command's help after its usage line.
extern const char helpcheck[], helpgrid[], helpbest[], helpfewest[], helppage[],
    helpimport[];

#endif
