// The summary of the chosen teams at the end of a run.
#include "console.h"
#include "dialogue.h"
#include "teamdata/team.h"

void output(short *teament) {
  lineend();
  put("These are the teams you've selected : ");
  lineend();
  lineend();
  int npicks = response == 'y' ? 5 : 4;
  for (int k = 1; k <= npicks; k++) {
    put(teamarray[teament[k]].name);
    lineend();
  }
}
