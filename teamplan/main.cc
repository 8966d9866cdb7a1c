// teamplan: checks a season's data files and plans sets of teams that
// never meet.
#include <cstdio>
#include <cstring>

#include "import.h"

int main(int argc, char **argv) {
  if (argc > 1 && std::strcmp(argv[1], "import") == 0)
    return runimport(argc - 1, argv + 1);
  std::fputs("usage: teamplan check|grid|best|import [DIR]\n", stderr);
  return 2;
}
