// What the tests of teamplan best share.
#include "bestfixture.h"

#include <iostream>

// Lets tests call best directly on a league in memory or run teamplan with a chosen folder.
int runbest(const league &lg, const std::vector<int> &with, std::size_t limit,
            bool countonly, std::ostream &out) {
  searchoptions o;
  o.limit = limit;
  o.countonly = countonly;
  // The searchoptions argument selects the overload from best.h, so this does not call itself.
  return runbest(lg, with, o, out, std::cerr);
}

runresult runin(const std::vector<std::string> &args, const std::string &dir) {
  runsetup setup;
  setup.dir = dir;
  return runteamplan(args, setup);
}
