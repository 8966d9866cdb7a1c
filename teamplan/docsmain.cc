// teamplandocs: writes, at build time, what is made from teamplan's
// command table: the man page from its template, and the completions.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "docs.h"

int main(int argc, char **argv) {
  std::string what = argc > 1 ? argv[1] : "";
  std::string text;
  // Index in argv of the output path: 2 for the completions, 3 for man, whose template comes
  // first.
  int out = 2;
  if (what == "man" && argc == 4) {
    std::ifstream in(argv[2], std::ios::binary);
    std::ostringstream page;
    page << in.rdbuf();
    if (!in) {
      std::cerr << "teamplandocs: cannot read " << argv[2] << '\n';
      return 1;
    }
    text = manpage(page.str());
    out = 3;
  } else if (what == "bash" && argc == 3) {
    text = bashcompletion();
  } else if (what == "zsh" && argc == 3) {
    text = zshcompletion();
  } else if (what == "fish" && argc == 3) {
    text = fishcompletion();
  } else {
    std::cerr << "usage: teamplandocs man TEMPLATE OUT | bash OUT | zsh OUT "
                 "| fish OUT\n";
    return 2;
  }
  // Opened only once the text is made, so a usage error or an unreadable template leaves an
  // earlier output file as it was.
  std::ofstream file(argv[out], std::ios::binary | std::ios::trunc);
  file << text;
  // Closing flushes what is still buffered, so a write that fails only then, as on a full disk, is
  // seen by the check below.
  file.close();
  if (!file) {
    std::cerr << "teamplandocs: cannot write " << argv[out] << '\n';
    return 1;
  }
  return 0;
}
