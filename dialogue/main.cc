// teampick: helps a player who runs several teams through one season pick
// teams that never meet. It reads the season from "numbers.dat" and
// "teams.dat" in the current folder and asks for team numbers one by one.
#include <fstream>
#include <iostream>

#include "dialogue.h"
#include "platform.h"

int main() {
  platforminit();
  std::ios::sync_with_stdio(false);
  std::ifstream instream;
  int status = teampick(instream);
  platformend();
  return status;
}
