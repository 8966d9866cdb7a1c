// The league reader on files that fail to read: a read error part way
// through either file, in process, and a folder or a failing file as
// either file through check, grid and best.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "league.h"
#include "rewindbuf.h"
#include "teamdata/guardbuf.h"
#include "tests/support/files.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"

namespace {

const std::string clean = std::string(CHECK_DIR) + "/clean";

// Gives text a few bytes at a time and throws as a file buffer does on a
// failed read(2) when the reader reaches byte `failat`.
struct failingbuf : std::streambuf {
  std::string text;
  std::size_t failat;
  std::size_t given = 0;

  failingbuf(std::string bytes, std::size_t at)
      : text(std::move(bytes)), failat(at) {}

  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (given == failat)
      throw std::ios_base::failure(
          "read failed", std::error_code(EIO, std::system_category()));
    std::size_t end = std::min({given + 7, failat, text.size()});
    if (given >= end) return traits_type::eof();
    char *p = &text[0];
    setg(p + given, p + given, p + end);
    given = end;
    return traits_type::to_int_type(*gptr());
  }
};

// A fresh 30-team league, as readleague sizes it.
league fresh() {
  league lg;
  lg.n = 30;
  lg.value.assign(900, 0);
  lg.where.assign(900, place());
  lg.name.assign(30, std::string());
  lg.namewhere.assign(30, place());
  lg.numbersfile = "numbers.dat";
  lg.teamsfile = "teams.dat";
  return lg;
}

// How many whitespace-separated words of text start before byte `before`.
int wordsbefore(const std::string &text, std::size_t before) {
  int n = 0;
  for (std::size_t i = 0; i < before && i < text.size(); i++)
    if (!std::isspace(static_cast<unsigned char>(text[i])) &&
        (i == 0 || std::isspace(static_cast<unsigned char>(text[i - 1]))))
      n++;
  return n;
}

// One of the two data files read through a buffer that fails part way:
// how it is read, what it holds whole, and how a read cut at a byte keeps
// the items before it.
struct cutread {
  const char *file;
  std::size_t bytes; // the fixture's size
  void (*readfrom)(std::streambuf *src, league &lg,
                   std::vector<finding> &found);
  long long (*items)(const league &lg); // items read, all from the start
  long long whole;                      // items in the whole file
  // Checks the items of lg, cut at byte k with `read` items begun, against
  // the whole read.
  void (*checkitems)(const league &lg, const league &whole, long long read,
                     std::size_t k);
};

// The values before the failed read are stored as they read whole, the
// rest stay 0.
void checkvalues(const league &lg, const league &whole, long long read,
                 std::size_t k) {
  for (std::size_t i = 0; i < 900; i++)
    ASSERT_EQ(lg.value[i],
              static_cast<long long>(i) < read ? whole.value[i] : 0)
        << k << " " << i;
}

// The names before the failed read are as they read whole, the rest empty.
void checknames(const league &lg, const league &whole, long long read,
                std::size_t k) {
  for (std::size_t i = 0; i < 30; i++) {
    // The name the failed read cut short holds what came before it.
    std::string want =
        static_cast<long long>(i) < read ? whole.name[i].word : "";
    if (static_cast<long long>(i) + 1 == read)
      EXPECT_EQ(want.compare(0, lg.name[i].word.size(), lg.name[i].word), 0)
          << k;
    else
      EXPECT_EQ(lg.name[i].word, want) << k << " " << i;
  }
}

const cutread cutreads[] = {
    {"numbers.dat", 1800, readnumbersfrom,
     [](const league &lg) { return lg.nread; }, 900, checkvalues},
    {"teams.dat", 486, readnamesfrom,
     [](const league &lg) { return static_cast<long long>(lg.nnames); }, 30,
     checknames},
};

// A row is shown by its file (in a failure and in the test's name).
void PrintTo(const cutread &c, std::ostream *out) {
  *out << c.file;
}

class AReadThatFailsPartWay : public testing::TestWithParam<cutread> {};

// At every byte of either file: nothing escapes, the items before the
// failed read are kept (a value or name that ends where the data ends is
// complete), and the failure is named with its errno.
TEST_P(AReadThatFailsPartWay, IsNoted) {
  const cutread &c = GetParam();
  std::string text = readwhole(clean + "/" + c.file);
  ASSERT_EQ(text.size(), c.bytes);
  league whole = fresh();
  std::vector<finding> found;
  failingbuf all(text, text.size() + 1);
  c.readfrom(&all, whole, found);
  ASSERT_EQ(c.items(whole), c.whole);
  ASSERT_EQ(whole.unreadable.file, nullptr);
  for (std::size_t k = 0; k <= text.size(); k++) {
    league lg = fresh();
    found.clear();
    failingbuf src(text, k);
    c.readfrom(&src, lg, found);
    ASSERT_STREQ(lg.unreadable.file, c.file) << k;
    EXPECT_EQ(lg.unreadable.error, EIO) << k;
    long long read = wordsbefore(text, k);
    ASSERT_EQ(c.items(lg), read) << k;
    c.checkitems(lg, whole, read, k);
    if (HasFatalFailure()) return;
  }
}

// The row's file as the test's name: Numbers or Teams.
std::string filename(const testing::TestParamInfo<cutread> &info) {
  return info.param.file[0] == 'n' ? "Numbers" : "Teams";
}

INSTANTIATE_TEST_SUITE_P(League, AReadThatFailsPartWay,
                         testing::ValuesIn(cutreads), filename);

struct unreadablecase {
  std::vector<std::string> args; // the command and its options
  const char *file;              // the data file that cannot be read
};

// Makes path unreadable: a folder, or (when `failing`) a link to
// /proc/self/mem, which opens but whose first read fails with EIO.
void makeunreadable(const std::string &path, bool failing) {
  std::filesystem::remove(path);
  if (failing)
    std::filesystem::create_symlink("/proc/self/mem", path);
  else
    std::filesystem::create_directory(path);
}

// A folder or a file whose reads fail where a data file should be: the one
// message and status 2 from each command, whether the league is sized from
// the files or by --teams, and with the folder named on the command line.
TEST(League, ADataFileThatCannotBeReadIsAnError) {
  const unreadablecase cases[] = {
      {{"check"}, "numbers.dat"},
      {{"check"}, "teams.dat"},
      {{"check", "--teams", "30"}, "numbers.dat"},
      {{"check", "--teams", "30"}, "teams.dat"},
      {{"grid"}, "numbers.dat"},
      {{"grid"}, "teams.dat"},
      {{"grid", "--teams", "12"}, "teams.dat"},
      {{"best"}, "numbers.dat"},
      {{"best"}, "teams.dat"},
      {{"best", "--teams", "30"}, "numbers.dat"},
  };
  bool canfail = std::filesystem::exists("/proc/self/mem");
  if (!canfail)
    std::cerr << "no /proc/self/mem: only folders stand for unreadable "
                 "files\n";
  for (const unreadablecase &c : cases)
    for (bool failing : {false, true})
      for (bool named : {false, true}) {
        if (failing && !canfail) continue;
        scratchfolder folder;
        const std::string &dir = folder.path;
        for (const char *f : {"numbers.dat", "teams.dat"})
          std::filesystem::copy_file(clean + "/" + f, dir + "/" + f);
        makeunreadable(dir + "/" + c.file, failing);
        std::vector<std::string> args = c.args;
        if (named) args.push_back(dir);
        runsetup in;
        if (!named) in.dir = dir;
        runresult r = runteamplan(args, in);
        std::string shown = named ? dir + "/" + c.file : c.file;
        std::string what = args[0] + " " + shown;
        EXPECT_EQ(r.err, "teamplan: cannot read " + shown + ": " +
                             (failing ? std::strerror(EIO) : "it is a folder") +
                             "\n")
            << what;
        EXPECT_EQ(r.out, "") << what;
        EXPECT_EQ(r.status, 2) << what;
      }
}

} // namespace

namespace {
// Bytes that can be sought, except back to the start when `fails`, as a
// file on a failing disk; or, when not `seekable`, a pipe's bytes.
struct seekingbuf : std::streambuf {
  std::string text;
  bool seekable = true, fails = false;
  explicit seekingbuf(const std::string &t) : text(t) {
    setg(&text[0], &text[0], &text[0] + text.size());
  }
  pos_type seekoff(off_type off, std::ios_base::seekdir dir,
                   std::ios_base::openmode) override {
    if (!seekable || off != 0 || dir != std::ios_base::cur) return -1;
    return gptr() - eback();
  }
  pos_type seekpos(pos_type p, std::ios_base::openmode) override {
    if (!seekable || fails || p != 0) {
      errno = EIO;
      return -1;
    }
    setg(eback(), eback(), egptr());
    return 0;
  }
};

// All that b gives from where it is.
std::string drain(rewindbuf &b, int &error) {
  guardbuf guard(&b);
  std::string s;
  for (int c; (c = guard.sbumpc()) != EOF;) s += static_cast<char>(c);
  error = guard.error;
  return s;
}
} // namespace

// A file read twice from one open (its size, then its values) gives the
// same bytes both times, from a pipe too; a seek back that fails is a read
// error, never an empty file.
TEST(League, AFileReadAgainFromOneOpenGivesTheSameBytes) {
  const std::string text(10000, 'x');
  struct {
    const char *what;
    bool seekable, fails;
    std::string again;
    int error;
  } cases[] = {{"file", true, false, text, 0},
               {"pipe", false, false, text, 0},
               {"failed seek", true, true, "", EIO}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    seekingbuf src(text);
    src.seekable = c.seekable;
    src.fails = c.fails;
    rewindbuf b(&src);
    int error = 0;
    // Half of it for the size, as the sizing stops after enough words.
    guardbuf first(&b);
    for (int i = 0; i < 5000; i++) first.sbumpc();
    b.rewind();
    EXPECT_EQ(drain(b, error), c.again);
    EXPECT_EQ(error, c.error);
  }
}
