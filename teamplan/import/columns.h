// Finding the team columns of a list of games, and other columns named
// on the command line.
#ifndef TEAMPLAN_COLUMNS_H
#define TEAMPLAN_COLUMNS_H

#include <string>
#include <vector>

#include "csv.h"

// A header's words, lower case: split at spaces and punctuation, where a
// lower-case letter meets a capital and where letters meet digits, so
// that HomeTeam, team_home, home_team_id and Home/Neutral each give their
// words.
std::vector<std::string> headerwords(const std::string &s);

// How well a header of these words names the home team (away false) or
// the away team: 0 not at all (no side word, or both sides' words), 1 a
// count about the team (score, goals, pts, odds, elo, rank, rating...),
// 2 the side with other words, 3 the team by a code (id, abbr...), 4 the
// team itself (home, home team, team 1, Visitor/Neutral...).
int teamfit(const std::vector<std::string> &words, bool away);

// Whether a header names a count about a team or a game's result (a
// score, points, a result, odds...) by the words teamfit knows as such:
// its few values split the games by how they ended, not by what they are.
bool statcolumn(const std::string &header);

// The header columns (0-based) that best fit the home or the away team,
// leaving out counts about a team; empty when none fits.
std::vector<int> teamcolumns(const std::vector<csvfield> &header, bool away);

// The header columns whose name is s: ignoring case and surrounding
// spaces, or failing that as the team columns' words are compared (case,
// spaces and punctuation ignored).
std::vector<int> namedcolumns(const std::vector<csvfield> &header,
                              const std::string &s);

// A column given on the command line as a 1-based number: its 0-based
// index; -1 when s is not a number (so a name); -2 when it is 0 or
// larger than any file could have.
int columnnumber(const std::string &s);

// The header's fields for a message: 'Date', 'Home', 'Away' (at most 8).
std::string listcolumns(const std::vector<csvfield> &header);

// Finds the column (0-based) that an option (such as "--where") gives as
// a header name or a 1-based number; returns "", or why it cannot be
// found, with file named in it.
std::string findcolumn(const std::vector<csvfield> &header,
                       const std::string &file, const std::string &option,
                       const std::string &given, int &column);

// Finds the team columns (0-based) of a list of games from its header
// row, split at separator: by homecol and awaycol, each a header name or
// a 1-based number (empty: by the header's words). Returns "", or why
// they cannot be found (for a usage error) with file named in it.
std::string findcolumns(const std::vector<csvfield> &header,
                        const std::string &file, char separator,
                        const std::string &homecol, const std::string &awaycol,
                        int &home, int &away);

#endif
