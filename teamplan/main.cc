// teamplan: checks a season's data files the way teampick reads them,
// draws the season, finds the largest sets of teams that never meet and
// the sets that play the fewest games, and makes the data files from a
// list of games.
#include <iostream>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

#include "bestprogress.h"
#include "commands.h"
#include "season/system.h"

#ifndef TEAMPLAN_VERSION
#define TEAMPLAN_VERSION "unknown"
#endif

// "check, grid, best, fewest or import": the commands of the table.
static std::string commandnames() {
  std::string names;
  const std::vector<command> &table = commands();
  for (std::size_t i = 0; i < table.size(); i++)
    names += std::string(i == 0                  ? ""
                         : i + 1 == table.size() ? " or "
                                                 : ", ") +
             table[i].name;
  return names;
}

int main(int argc, char **argv) {
  platformsignals();
  if (argc < 2) return usage("", "missing command (" + commandnames() + ")");
  std::string first = argv[1];
  if (first == "-h" || first == "--help") {
    std::cout << helpfor("");
    return finish(exitfine);
  }
  if (first == "--version") {
    std::cout << "teamplan " TEAMPLAN_VERSION "\n";
    return finish(exitfine);
  }
  if (first.size() > 1 && first[0] == '-')
    return usage("", unknownoption(first, "", {"help", "version"}));
  // Memory that cannot be had is a message and status 2, not an abort.
  try {
    return runcommand(argc - 1, argv + 1);
  } catch (const std::bad_alloc &) {
    std::cout.flush();
    std::cerr << (progressonscreen() ? "\n" : "")
              << "teamplan: out of memory\n";
    return exitusage;
  } catch (const std::length_error &) {
    std::cout.flush();
    std::cerr << (progressonscreen() ? "\n" : "")
              << "teamplan: out of memory\n";
    return exitusage;
  } catch (const std::system_error &e) {
    // A lock or a thread the system refused, where nothing could do
    // without it.
    std::cout.flush();
    std::cerr << (progressonscreen() ? "\n" : "")
              << "teamplan: out of system resources: " << e.code().message()
              << '\n';
    return exitusage;
  }
}
