// Checks on the whole list of games, once every row is read.
#ifndef TEAMPLAN_GAMECHECKS_H
#define TEAMPLAN_GAMECHECKS_H

#include <string>

#include "games.h"
#include "importerrors.h"

// Reports teams whose names become the same word in teams.dat.
void checkclashes(const gamelist &s, const std::string &file, errorlog &nerr);

// Reports pairs that meet more often than numbers.dat can say.
void checkcounts(const gamelist &s, const std::string &file, errorlog &nerr);

#endif
