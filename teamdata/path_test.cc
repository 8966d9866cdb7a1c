// Joining a folder and a file name.
#include "path.h"

#include <gtest/gtest.h>

namespace {

TEST(Path, JoinsWithOneSeparator) {
  struct {
    const char *dir, *file, *want;
  } cases[] = {
      {"", "numbers.dat", "numbers.dat"},
      {"season", "numbers.dat", "season/numbers.dat"},
      {"season/", "numbers.dat", "season/numbers.dat"},
      {"/", "teams.dat", "/teams.dat"},
      {"a/b", "", "a/b/"},
#ifdef _WIN32
      {"season\\", "numbers.dat", "season\\numbers.dat"},
      {"C:\\", "teams.dat", "C:\\teams.dat"},
#else
      // Elsewhere \ is part of a folder's name, not a separator.
      {"season\\", "numbers.dat", "season\\/numbers.dat"},
#endif
  };
  for (const auto &c : cases)
    EXPECT_EQ(joinpath(c.dir, c.file), c.want) << c.dir << " + " << c.file;
}

} // namespace
