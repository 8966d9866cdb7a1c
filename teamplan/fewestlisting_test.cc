// teamplan fewest's first line once proven, while the sets are counted.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <regex>
#include <sstream>

#include "fewestfixture.h"
#include "tests/support/child.h"
#include "tests/support/run.h"
#include "tests/support/terminal.h"

// A count that runs on long after the proof (every 9 of the hard league's
// 200 teams that play no game: minutes on one thread): the first line of
// the listing comes as soon as the fewest games are proven, while
// teamplan is still counting; a Ctrl+C then ends the list with the sets
// met so far and a last line that says the count was stopped.
TEST(FewestCommand, FirstLineComesOnceProvenWhileTheSetsAreCounted) {
  std::vector<std::vector<int>> games;
  std::string dir = hardleague(games);
  int pipeout[2];
  ASSERT_EQ(pipe(pipeout), 0);
  int none = open("/dev/null", O_RDWR);
  ASSERT_GE(none, 0);
  childsetup setup;
  setup.env = {"TEAMPLAN_THREADS=1"};
  setup.in = setup.err = none;
  setup.out = pipeout[1];
  pid_t pid =
      startchild(setup, {teamplanexe(), "fewest", "9", "--limit", "3", dir});
  close(pipeout[1]);
  close(none);
  ASSERT_GT(pid, 0);
  // The first line, waited for up to a minute (a guard, not a measure).
  std::string out;
  pollfd ready = {pipeout[0], POLLIN, 0};
  char buffer[4096];
  while (out.find('\n') == std::string::npos && poll(&ready, 1, 60000) > 0) {
    ssize_t got = read(pipeout[0], buffer, sizeof buffer);
    if (got <= 0) break;
    out.append(buffer, static_cast<std::size_t>(got));
  }
  EXPECT_NE(out.find('\n'), std::string::npos) << "no line before the Ctrl+C";
  int state = 0;
  EXPECT_EQ(waitpid(pid, &state, WNOHANG), 0) << "teamplan ended first";
  kill(pid, SIGINT);
  out += readtoend(pipeout[0]);
  close(pipeout[0]);
  EXPECT_EQ(waitchild(pid), 3);
  std::istringstream lines(out);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "fewest games among 9 teams: 0") << out;
  std::size_t sets = checksets(lines, 9, {}, 3, games, 0, &line);
  EXPECT_EQ(line, "showing " + std::to_string(sets) +
                      (sets == 1 ? " set" : " sets") +
                      ", stopped before every such set was counted")
      << out;
  EXPECT_FALSE(std::getline(lines, line));
  // A full disk, met by that first line while the count runs: the reason
  // is told as for any failed write.
  if (std::filesystem::exists("/dev/full")) {
    runsetup full;
    full.outto = "/dev/full";
    full.env = {"TEAMPLAN_THREADS=1"};
    runresult r = runteamplan({"fewest", "9", "--time", "1", dir}, full);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "teamplan: cannot write the output: No space left on "
                     "device\n");
  }
  std::filesystem::remove_all(dir);
}

// Both outputs on one terminal: the first line comes between progress
// lines, never inside one (a progress line shown before it is erased
// first), and the progress line goes on after it while the sets are
// counted, until a Ctrl+C. Sets, then the last line, as through a pipe.
TEST(FewestCommand, FirstLineAndProgressShareATerminal) {
  std::vector<std::vector<int>> games;
  std::string dir = hardleague(games);
  ranterminal r = runonterminal({"fewest", "9", "--limit", "3", dir}, dir, 1,
                                3.5, standardout::terminal);
  EXPECT_EQ(r.status, 3);
  const std::string progress =
      "\rsearching: [0-9]+\\.[0-9] s, [^\r\n]*, [0-9]+ nodes/s *";
  const std::string set = "( +[0-9]+){9}  (T[0-9]+ ?){9}\r\n";
  EXPECT_TRUE(std::regex_match(
      r.seen,
      std::regex("((" + progress + ")+\r *\r)?" +
                 "fewest games among 9 teams: 0\r\n"
                 "(\rsearching: [0-9]+\\.[0-9] s, fewest 0 proven, counting "
                 "the sets, [0-9]+ nodes/s *)+\r *\r"
                 "(" +
                 set +
                 "){1,3}"
                 "showing [1-3] sets?, stopped before every such set was "
                 "counted\r\n")))
      << r.seen;
  std::filesystem::remove_all(dir);
}
