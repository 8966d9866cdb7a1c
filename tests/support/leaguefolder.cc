// A league written to a fresh folder, the shape the tests' big and
// generated leagues need.
#include "leaguefolder.h"

#include <fstream>
#include <stdexcept>

#include "folder.h"

std::string leaguefolder(const std::vector<std::vector<int>> &entries) {
  std::string dir = freshfolder();
  std::ofstream numbers(dir + "/numbers.dat"), teams(dir + "/teams.dat");
  for (std::size_t a = 0; a < entries.size(); a++) {
    for (std::size_t b = 0; b < entries[a].size(); b++)
      numbers << (b ? " " : "") << entries[a][b];
    numbers << '\n';
    teams << "T" << a + 1 << '\n';
  }
  numbers.close();
  teams.close();
  if (!numbers || !teams)
    throw std::runtime_error("cannot write the league in " + dir);
  return dir;
}
