// The team record and the program-wide table of the season's 30 teams.
#ifndef TEAMDATA_TEAM_H
#define TEAMDATA_TEAM_H

// Number of teams in a season; team k lives in slot k, slot 0 stays empty.
const int nteams = 30;

// Fewest and most teams of a league that teamplan reads and writes;
// teampick itself reads nteams.
const int leaguemin = 2;
const int leaguemax = 1000;

// Longest name a record holds, in bytes, without its terminating NUL.
const int namemax = 19;

// One team: its number, its name and its schedule row.
struct team {
  short index;                 // this team's number, the slot it lives in
  char name[namemax + 1];      // one word, NUL-terminated
  short opponents[nteams + 1]; // entry j is non-zero when this team plays j
};

// The season, slots 1..30; written only by readdata, all zero at start.
extern team teamarray[nteams + 1];

#endif
