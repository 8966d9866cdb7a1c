// The introduction and the numbered team list that open every run.
#include "console.h"
#include "dialogue.h"
#include "teamdata/team.h"

void initialize() {
  static const char *const intro[] = {
      "This program will allow you to select 3-5 teams ",
      "that do not play each other in any given season ",
      "so that you can control multiple teams without  ",
      "ever having to play against yourself and suffer ",
      "a loss. ",
      "",
      "Pretty Darn Neat eh?",
      "",
      "",
      "Enter the number corresponding to the team you wish to select.",
      "",
  };
  for (const char *line : intro) {
    put(line);
    lineend();
  }
  // Column-major: row x shows teams x, x + 10 and x + 20; only the first
  // column is aligned, by the leading space of rows 1 to 9.
  for (int x = 1; x <= 10; x++) {
    if (x < 10) put(" ");
    *conout << x << ". " << teamarray[x].name << "      " << x + 10 << ". "
            << teamarray[x + 10].name << "      " << x + 20 << ". "
            << teamarray[x + 20].name;
    lineend();
  }
}
