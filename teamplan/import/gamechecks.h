// The checks on the whole list of games once every row is read
// (gamechecks.cc), and the order of the teams in the data files, a list's
// or the natural one (teamorder.cc).
#ifndef TEAMPLAN_GAMECHECKS_H
#define TEAMPLAN_GAMECHECKS_H

#include <ostream>
#include <string>
#include <vector>

#include "games.h"
#include "importerrors.h"
#include "season/disk.h"
#include "teamdata/exitstatus.h"

// gamechecks.cc: checks on the whole list of games, once every row is read.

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

// teamorder.cc: the order of the teams in the data files: a list's, or
// alphabetical (numbered teams by their numbers).

// Reads the team list at path through files into text; exitfine, or with err
// set exitproblems when it is too large for a list or exitusage when it cannot
// be read.
exitstatus readlist(disk &files, const std::string &path, std::string &text,
                    std::string &err);

// Puts the teams of s in the order of the list text (one name a line,
// each as the games write it or as teams.dat does after the cut; a team
// left out with --drop may be listed), reporting a name listed twice, one that
// plays no games in file and a team of the games missing from the list.
void listorder(const std::string &text, const std::string &list,
               const std::string &file, const gamelist &s,
               std::vector<int> &order, errorlog &nerr);

// The teams of s sorted by their names as teams.dat will hold them; when
// every name is a number, or the same text around a number ("Team 2",
// "Team 10"), by that number (names of equal numbers, as 7 and 07, then
// by name).
std::vector<int> naturalorder(const gamelist &s);

#endif
