// teamplan: checks a season's data files and plans sets of teams that
// never meet.
#include <cstdio>

int main() {
  std::fputs("usage: teamplan check|grid|best [DIR]\n", stderr);
  return 2;
}
