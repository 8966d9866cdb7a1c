// The pick-by-pick selection dialogue and its compatibility rule.
#include "console.h"
#include "dialogue.h"
#include "teamdata/team.h"

char response = 'n';

// True when no chosen team's row says it plays candidate i and i is not
// one of the chosen teams. Only the chosen teams' rows are consulted.
static bool compatible(const short *teament, int npicks, int i) {
  for (int k = 1; k <= npicks; k++) {
    const team &p = teamarray[teament[k]];
    if (p.opponents[i] != 0 || p.index == i) return false;
  }
  return true;
}

static void teamline(int i) {
  *conout << teamarray[i].index << ". " << teamarray[i].name;
  lineend();
}

static void recap(const char *heading, const short *teament, int npicks) {
  put(heading);
  lineend();
  lineend();
  for (int k = 1; k <= npicks; k++) {
    put(teamarray[teament[k]].name);
    lineend();
  }
  lineend();
  lineend();
}

bool calculate(short *teament) {
  response = 'n';
  lineend();
  for (int k = 1; k <= 3; k++) {
    if (!getteam(k, teament[k])) return false;
    lineend();
    for (int i = 1; i <= nteams; i++)
      if (compatible(teament, k, i)) teamline(i);
    lineend();
    recap(k == 1 ? "You've chosen this team: " : "You've chosen these teams: ",
          teament, k);
  }
  if (!getteam(4, teament[4])) return false;
  lineend();
  // Every compatible candidate is offered, unnamed until accepted; only
  // the answer to the last offer decides whether a fifth team is asked for.
  for (int i = 1; i <= nteams; i++) {
    if (!compatible(teament, 4, i)) continue;
    if (!ask("Would you like another team? (y or n)", "Please answer (y or n)",
             response))
      return false;
    if (response == 'y') {
      lineend();
      teamline(i);
      lineend();
    }
  }
  if (response == 'y') {
    lineend();
    recap("You've chosen these teams: ", teament, 4);
    if (!getteam(5, teament[5])) return false;
    lineend();
  }
  return true;
}
