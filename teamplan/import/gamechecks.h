// Checks on the whole list of games, once every row is read.
#ifndef TEAMPLAN_GAMECHECKS_H
#define TEAMPLAN_GAMECHECKS_H

#include <ostream>
#include <string>

#include "games.h"
#include "importerrors.h"

// "; near misses: 'A', 'B'": the teams of s whose names come close to
// want (compared without regard to ASCII case, a space the same as _),
// or "" when none does.
std::string nearteams(const std::string &want, const gamelist &s);

// Reports each --rename whose old name no team of the games has.
void checkrenames(const gamelist &s, const namemap &names,
                  const std::string &file, errorlog &nerr);

// Reports teams whose names become the same word in teams.dat, with the
// --rename that joins them when they are one team.
void checkclashes(const gamelist &s, const std::string &file, errorlog &nerr);

// Reports pairs that meet more often than numbers.dat can say.
void checkcounts(const gamelist &s, const std::string &file, errorlog &nerr);

// Reports each --drop that matched no team of the games, with the names
// that come close.
void checkdrops(const gamelist &s, const std::string &file, errorlog &nerr);

// Notes on err a header row whose team cells are teams that play in the
// rows below: a first game taken for the header, for want of --no-header.
void noteheadergame(const gamelist &s, const std::string &file,
                    std::ostream &err);

// Warns on err of names that may be one team written two ways: equal but
// for case, spaces and punctuation, or one the other's leading words with
// far fewer games; each with the --rename that would join them.
void warnsimilar(const gamelist &s, const std::string &file, std::ostream &err);

#endif
