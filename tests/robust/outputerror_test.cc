// When the output cannot be written the program stops: status 1, one line
// on stderr, and the rest of a long input left unread.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "tests/support/child.h"
#include "tests/support/run.h"

namespace {

// Many whole runs, so that a program that read on would take it all.
std::string longinput() {
  std::string s;
  for (int i = 0; i < 20000; i++) s += "7\n12\n3\n20\ny\n5\ny\n";
  return s + "7\n12\n3\n20\ny\n5\nn\n";
}

enum class sink { closed, full, pipe };

struct outputcase {
  const char *name;
  sink how;
  const char *reason;
  // How much of the input the program may have taken when it stopped.
  off_t maxread;
};

TEST(OutputError, StopsWithOneLineOnStderr) {
  const std::string input = longinput();
  const off_t size = static_cast<off_t>(input.size());
  const outputcase cases[] = {
      // Nothing was ever shown, so no question may be read.
      {"stdout closed", sink::closed, "Bad file descriptor", 0},
      {"/dev/full", sink::full, "No space left on device", 0},
      // The reader takes the first screen and leaves: the pipe holds some
      // runs' output, and the input is read a buffer at a time.
      {"pipe closed by its reader", sink::pipe, "Broken pipe", size / 4},
  };
  for (const outputcase &c : cases) {
    SCOPED_TRACE(c.name);
    int in = openinput(input);
    int err[2], out[2] = {-1, -1};
    ASSERT_GE(in, 0);
    ASSERT_EQ(pipe(err), 0);
    childsetup setup;
    setup.dir = SEASON_DIR;
    setup.in = in;
    setup.err = err[1];
    if (c.how == sink::full) setup.out = open("/dev/full", O_WRONLY);
    if (c.how == sink::full && setup.out < 0) {
      close(in);
      close(err[0]);
      close(err[1]);
      GTEST_SKIP() << "no /dev/full here";
    }
    if (c.how == sink::pipe) {
      ASSERT_EQ(pipe(out), 0);
      setup.out = out[1];
    }
    pid_t pid = startchild(setup, {teampickexe()});
    ASSERT_GT(pid, 0);
    close(err[1]);
    if (setup.out >= 0) close(setup.out);
    if (c.how == sink::pipe) {
      char screen[1000];
      size_t got = 0;
      while (got < sizeof screen) {
        ssize_t n = read(out[0], screen + got, sizeof screen - got);
        if (n <= 0) break;
        got += static_cast<size_t>(n);
      }
      EXPECT_EQ(got, sizeof screen);
      close(out[0]);
    }
    std::string message = readtoend(err[0]);
    close(err[0]);
    EXPECT_EQ(waitchild(pid), 1);
    EXPECT_EQ(message,
              std::string("teampick: cannot write output: ") + c.reason + "\n");
    // The child shared the file's offset: it shows how far it read.
    off_t read = lseek(in, 0, SEEK_CUR);
    close(in);
    EXPECT_LE(read, c.maxread) << "of " << size << " bytes";
  }
}

} // namespace
