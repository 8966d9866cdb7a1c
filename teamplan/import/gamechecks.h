// Checks on the whole list of games, once every row is read.
#ifndef TEAMPLAN_GAMECHECKS_H
#define TEAMPLAN_GAMECHECKS_H

#include <cstdio>
#include <string>

#include "games.h"
#include "importerrors.h"

// Reports teams whose names become the same word in teams.dat.
void checkclashes(const gamelist &s, const std::string &file, errorlog &nerr);

// Reports pairs that meet more often than numbers.dat can say.
void checkcounts(const gamelist &s, const std::string &file, errorlog &nerr);

// Reports each --drop that matched no team of the games.
void checkdrops(const gamelist &s, const std::string &file, errorlog &nerr);

// Warns on err of names that may be one team written two ways: equal but
// for case, spaces and punctuation, or one the other's leading words with
// far fewer games; each with the --rename that would join them.
void warnsimilar(const gamelist &s, const std::string &file, std::FILE *err);

#endif
