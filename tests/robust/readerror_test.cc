// Read errors, wherever they strike in a session, are the end of what was
// being read: a data file that fails part way reads as the file cut there,
// console input that fails is the end of the input. Driven in-process over
// every read of a whole session, and through build/teampick with folders
// as data files and standard input closed or a folder.
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <ios>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

#include "inprocess.h"
#include "teamdata/readdata.h"
#include "tests/support/child.h"
#include "tests/support/files.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"

namespace {

// Two runs on the example season: four picks, a retry at the offer, a bad
// team number, run again, four offers, a fifth pick, a retry, no more.
const std::string typed = "7\n12\n3\n20\nY\ny\nx\n5\ny\n"
                          "1\n2\n99\n3\n6\nn\ny\nn\ny\n10\nq\nn\n";

// Where a source's bytes come from in a session.
enum { numbersfile, teamsfile, console };

// The reads of one session, numbered across its data files and console.
struct faults {
  int failat = 0; // the read that fails, from 1; 0: none does
  bool throws = true;
  int reads = 0;
};

// A source handing out its text a chunk per read (a line per read for the
// console, as a terminal does). The session's failat-th read fails as a
// failing disk does: by throwing, as the file buffers do on a failed
// read(2), or by reporting the end with errno set. Reads asked for after
// its end or failure are counted.
struct faultybuf : std::streambuf {
  std::string text;
  int role = console, run = 0;
  faults *session = nullptr;
  size_t pos = 0;
  bool over = false, failed = false;
  int readsafter = 0;

  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (over) {
      readsafter++;
      return traits_type::eof();
    }
    if (++session->reads == session->failat) {
      over = failed = true;
      errno = EIO;
      if (session->throws)
        throw std::ios_base::failure(
            "read failed", std::error_code(EIO, std::system_category()));
      return traits_type::eof();
    }
    if (pos == text.size()) {
      over = true;
      return traits_type::eof();
    }
    size_t n = text.size() - pos;
    if (role == console) {
      size_t end = text.find('\n', pos);
      if (end != std::string::npos) n = end + 1 - pos;
    } else if (n > 61) {
      n = 61; // a prime, so that chunks end inside numbers and names
    }
    setg(&text[pos], &text[pos], &text[pos] + n);
    pos += n;
    return traits_type::to_int_type(*gptr());
  }
};

// A session's sources: the data files made afresh each run, one of them
// (or the console) possibly cut short.
struct season {
  std::string numbers, teams;
  faults *session = nullptr;
  int run = 0;
  int cutrole = -1, cutrun = 0; // the source to cut, and in which run
  size_t cutat = 0;
  std::vector<std::unique_ptr<faultybuf>> made;

  faultybuf *source(int role, const std::string &text) {
    made.push_back(std::make_unique<faultybuf>());
    faultybuf *b = made.back().get();
    b->role = role;
    b->run = run;
    b->session = session;
    b->text = text;
    if (role == cutrole && (role == console || run == cutrun))
      b->text = text.substr(0, cutat);
    return b;
  }
};

void loadseason(void *arg) {
  season &s = *static_cast<season *>(arg);
  s.run++;
  std::istream numbers(s.source(numbersfile, s.numbers));
  readnumbers(numbers);
  std::istream teams(s.source(teamsfile, s.teams));
  readnames(teams);
}

struct outcome {
  int status;
  std::string out;
  const faultybuf *failed = nullptr; // the source whose read failed
  int readsafter = 0;                // reads asked of any source after its end
};

outcome runsession(faults &f, season &s) {
  s.session = &f;
  std::ostringstream out;
  std::istream in(s.source(console, typed));
  outcome o;
  o.status = runinprocess(loadseason, &s, in, out);
  o.out = out.str();
  for (const auto &b : s.made) {
    if (b->failed) o.failed = b.get();
    o.readsafter += b->readsafter;
  }
  return o;
}

TEST(ReadError, AtEveryReadOfASessionIsTheEndOfThatSource) {
  const std::string numbers =
      readwhole(std::string(SEASON_DIR) + "/numbers.dat");
  const std::string teams = readwhole(std::string(SEASON_DIR) + "/teams.dat");
  ASSERT_FALSE(numbers.empty());
  ASSERT_FALSE(teams.empty());
  // Which sources were struck: (source, run), per way of failing.
  std::set<std::pair<int, int>> struck[2];
  for (bool throws : {true, false}) {
    for (int k = 1;; k++) {
      SCOPED_TRACE(std::string(throws ? "throws" : "reports an error") +
                   " at read " + std::to_string(k));
      faults f;
      f.failat = k;
      f.throws = throws;
      season s;
      s.numbers = numbers;
      s.teams = teams;
      outcome got = runsession(f, s);
      EXPECT_EQ(got.status, 0);
      EXPECT_EQ(got.readsafter, 0) << "a source was read after its end";
      ASSERT_FALSE(got.out.empty());
      EXPECT_GT(endsinprompt(got.out.substr(0, got.out.size() - 1)), 0u);
      EXPECT_EQ(got.out.back(), '\n');

      // The same session with the failed source simply ending where the
      // error struck.
      faults clean;
      season cut;
      cut.numbers = numbers;
      cut.teams = teams;
      if (got.failed) {
        cut.cutrole = got.failed->role;
        cut.cutrun = got.failed->run;
        cut.cutat = got.failed->pos;
      }
      outcome want = runsession(clean, cut);
      EXPECT_EQ(want.status, 0);
      EXPECT_EQ(want.readsafter, 0) << "a source was read after its end";
      EXPECT_EQ(got.out, want.out);
      if (!got.failed) break; // k is past the session's last read
      struck[throws].insert({got.failed->role, got.failed->run});
    }
  }
  // Both data files in both runs and the console were struck, both ways.
  for (const auto &roles : struck) EXPECT_EQ(roles.size(), 5u);
}

// A whole transcript case run by build/teampick with its standard input
// and folder set up: its expected output, status 0, and on stderr errors.
void expectcase(const std::string &dir, int in, const std::string &expected,
                const std::string &errors = "") {
  int out[2], err[2];
  ASSERT_EQ(pipe(out), 0);
  ASSERT_EQ(pipe(err), 0);
  childsetup setup;
  setup.dir = dir;
  setup.in = in;
  setup.out = out[1];
  setup.err = err[1];
  pid_t pid = startchild(setup, {teampickexe()});
  ASSERT_GT(pid, 0);
  close(out[1]);
  close(err[1]);
  // The expected output is small enough for the pipe, so stderr can wait.
  std::string o = readtoend(out[0]);
  std::string e = readtoend(err[0]);
  close(out[0]);
  close(err[0]);
  EXPECT_EQ(waitchild(pid), 0);
  EXPECT_EQ(o, expected);
  EXPECT_EQ(e, errors);
}

// A copy of a transcript case's data files in a fresh folder, set up as
// the transcript runner does: the default season's files, then the case's
// own, less the names its REMOVE lists; the folder's path.
std::string copycase(const std::string &name) {
  std::string dir = freshfolder();
  std::string from = std::string(TRANSCRIPTS_DIR) + "/" + name;
  std::string season = std::string(TRANSCRIPTS_DIR) + "/../season";
  for (const std::string &source : {season, from})
    for (const char *f : {"numbers.dat", "teams.dat"}) {
      std::ifstream probe(source + "/" + f, std::ios::binary);
      if (probe) writewhole(dir + "/" + f, readwhole(source + "/" + f));
    }
  std::istringstream removed(readwhole(from + "/REMOVE"));
  for (std::string f; removed >> f;) unlink((dir + "/" + f).c_str());
  return dir;
}

void removecase(const std::string &dir) {
  for (const char *f : {"numbers.dat", "teams.dat"}) {
    std::string p = dir + "/" + f;
    if (rmdir(p.c_str()) != 0) unlink(p.c_str());
  }
  rmdir(dir.c_str());
}

// A folder where a data file should be reads as that file missing: the
// output is the missing-file case's transcript, and one line on stderr
// says the file could not be read.
TEST(ReadError, FolderAsADataFileReadsAsAMissingFile) {
  for (const char *name : {"missing-numbers", "missing-teams"}) {
    SCOPED_TRACE(name);
    std::string from = std::string(TRANSCRIPTS_DIR) + "/" + name;
    std::string dir = copycase(name);
    ASSERT_FALSE(dir.empty());
    std::string missing =
        std::string(name) == "missing-numbers" ? "numbers.dat" : "teams.dat";
    ASSERT_EQ(mkdir((dir + "/" + missing).c_str(), 0700), 0);
    int in = open((from + "/input").c_str(), O_RDONLY);
    ASSERT_GE(in, 0);
    expectcase(dir, in, readwhole(from + "/expected"),
               "teampick: cannot read " + missing + ": it is a folder\n");
    close(in);
    removecase(dir);
  }
}

// Whether strace is there and may trace (ptrace may be forbidden).
bool havestrace() {
  return runshell("strace -qq -o /dev/null true").status == 0;
}

// A data file whose every read fails (EIO injected with strace) reads as
// an empty file, run after run, and each run says so once on stderr; the
// dialogue's output is that of the empty file byte for byte, status 0.
TEST(ReadError, AFailingDataFileIsToldOnTheErrorOutput) {
  if (!havestrace()) GTEST_SKIP() << "strace cannot run here";
  // Two runs each: four picks, every fifth-team offer declined (26 of them
  // with numbers.dat empty: every team fits), run again, the same, no more.
  std::string declined;
  for (int k = 0; k < 26; k++) declined += "n\n";
  struct {
    const char *file;
    std::string typed;
  } cases[] = {
      {"numbers.dat",
       "7\n12\n3\n20\n" + declined + "y\n7\n12\n3\n20\n" + declined + "n\n"},
      {"teams.dat", "7\n12\n3\n20\ny\ny\n1\n2\n3\n6\ny\nn\n"},
  };
  for (const auto &c : cases) {
    const char *file = c.file;
    SCOPED_TRACE(file);
    scratchfolder good, empty;
    for (const char *f : {"numbers.dat", "teams.dat"}) {
      std::string text = readwhole(std::string(SEASON_DIR) + "/" + f);
      ASSERT_TRUE(writewhole(good.path + "/" + f, text));
      ASSERT_TRUE(
          writewhole(empty.path + "/" + f, std::string(f) == file ? "" : text));
    }
    runsetup in;
    in.input = c.typed;
    in.seconds = 60;
    in.dir = empty.path;
    runresult want = runshell(shellquote(teampickexe()), in);
    ASSERT_EQ(want.status, 0);
    ASSERT_EQ(want.err, "");
    in.dir = good.path;
    runresult got = runshell(
        // No leak check: a sanitizer build cannot make one under strace.
        "ASAN_OPTIONS=detect_leaks=0 strace -qq -o /dev/null -e trace=read "
        "-e inject=read:error=EIO -P " +
            shellquote(good.path + "/" + file) + " " +
            shellquote(teampickexe()),
        in);
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.out, want.out);
    // A line for each run, each run opening with the introduction.
    std::string lines, intro = "This program will allow you";
    int runs = 0;
    for (std::size_t at = 0;
         (at = want.out.find(intro, at)) != std::string::npos; at++) {
      runs++;
      lines += "teampick: cannot read " + std::string(file) +
               ": Input/output error\n";
    }
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(got.err, lines);
    // The injection struck: the output is not the whole season's.
    runresult whole = runshell(shellquote(teampickexe()), in);
    EXPECT_NE(whole.out, got.out);
  }
}

// Standard input closed (as under a job scheduler) or a folder: the first
// console read fails, which is the end of the input at the first prompt,
// as for an empty input.
TEST(ReadError, UnreadableStandardInputIsTheEndOfTheInput) {
  std::string from = std::string(TRANSCRIPTS_DIR) + "/empty-input";
  std::string expected = readwhole(from + "/expected");
  ASSERT_FALSE(expected.empty());
  std::string dir = copycase("empty-input");
  ASSERT_FALSE(dir.empty());
  {
    SCOPED_TRACE("standard input closed");
    expectcase(dir, -1, expected);
  }
  {
    SCOPED_TRACE("standard input a folder");
    int in = open(from.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(in, 0);
    expectcase(dir, in, expected);
    close(in);
  }
  removecase(dir);
}

} // namespace
