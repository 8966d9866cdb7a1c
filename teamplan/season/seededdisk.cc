// The disk in memory that the season tests start from.
#include "seededdisk.h"

#include <memory>

#include "tests/support/files.h"

const std::string clean = std::string(CHECK_DIR) + "/clean";
const std::string dir = "/season";

memorydisk seeded() {
  memorydisk d;
  d.folders.insert(dir);
  for (const char *f : {"numbers.dat", "teams.dat"})
    d.files[dir + "/" + f] =
        std::make_shared<std::string>(readwhole(clean + "/" + f));
  d.chunk = 50; // some 40 reads of the two files
  return d;
}
