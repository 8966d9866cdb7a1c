// The import's own file calls on a disk in memory, each failing in turn:
// opening and reading the games, the --order list and the --names file,
// looking at the output folder and making it with its parents, and taking
// those folders back after a failure.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "import.h"
#include "season/memorydisk.h"

namespace {

const std::string games = "season/games.csv", order = "season/order.txt",
                  names = "season/names.csv", out = "season/new/out";

// A season folder in memory with the games, an order and a names file; the
// import goes into season/new/out, which it makes with season/new.
memorydisk seeded() {
  memorydisk d;
  d.folders.insert("season");
  d.files[games] = std::make_shared<std::string>(
      "Home,Away\nAnts,Bees\nBees,Cats\nCats,Ants\nAnts,Bees\n");
  d.files[order] = std::make_shared<std::string>("Cats\nBees\nAnteaters\n");
  d.files[names] = std::make_shared<std::string>("ants,Anteaters\n");
  return d;
}

// What one import through d did.
struct outcome {
  int status;
  std::string out, err;
};

outcome importon(memorydisk &d) {
  importoptions o;
  o.games = games;
  o.order = order;
  o.names = names;
  o.dir = out;
  std::ostringstream sout, serr;
  std::string usage;
  outcome r{importfile(o, sout, serr, usage, d), "", ""};
  EXPECT_EQ(usage, "");
  r.out = sout.str();
  r.err = serr.str();
  return r;
}

// Every file's contents by path.
std::map<std::string, std::string> contents(const memorydisk &d) {
  std::map<std::string, std::string> all;
  for (const auto &f : d.files) all[f.first] = *f.second;
  return all;
}

// The message and status of an import whose call `call` (the nth of
// that text) failed with errno error, when it fails; status 0 when the
// import goes on without that call.
outcome expected(const std::string &call, int nth, int error) {
  const std::string reason = std::strerror(error);
  for (const std::string *file : {&games, &order, &names})
    if (call == "open " + *file || call == "read " + *file)
      return {2, "", "teamplan: cannot read " + *file + ": " + reason + "\n"};
  const std::string cannotmake =
      "teamplan: cannot make the folder '" + out + "': ";
  const std::string nothing = "; nothing written\n";
  // The first look only refuses a file in the folder's place; one that
  // fails is the making's to find.
  if (call == "folder " + out && nth == 1) return {0, "", ""};
  if (call == "folder " + out) return {2, "", cannotmake + reason + nothing};
  // Taken as there: the folder is not made, and then not found.
  if (call == "stat " + out || call == "stat season/new")
    return {2, "", cannotmake + std::strerror(ENOENT) + nothing};
  // The folder that holds the new ones is there all the same.
  if (call == "stat season") return {0, "", ""};
  if (call == "makefolder season/new" || call == "makefolder " + out)
    return {2, "", cannotmake + reason + nothing};
  return {-1, "", ""}; // not one of these calls
}

} // namespace

// Each call of those reads and of the folder's making fails once, with
// EIO or EACCES: the import says which file or folder and why, with the
// status of a file that cannot be read, and leaves the disk as it was
// (the folders it made are taken back), or it goes on and writes the pair.
TEST(ImportDisk, EveryReadAndFolderCallFailingInTurn) {
  memorydisk clean = seeded();
  outcome ok = importon(clean);
  ASSERT_EQ(ok.status, 0) << ok.err;
  ASSERT_NE(ok.out.find("Made the folder season/new/out.\n"), std::string::npos)
      << ok.out;
  const std::map<std::string, std::string> written = clean.in(out);
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written.at("teams.dat"), "Cats\nBees\nAnteaters\n");
  const std::map<std::string, std::string> before = contents(seeded());
  const std::set<std::string> folders = seeded().folders;
  int checked = 0;
  for (int error : {EIO, EACCES}) {
    std::map<std::string, int> seen; // how often each call came so far
    for (long k = 1; k <= clean.calls; k++) {
      const std::string &call = clean.log[static_cast<std::size_t>(k - 1)];
      outcome want = expected(call, ++seen[call], error);
      if (want.status < 0) continue;
      checked++;
      memorydisk d = seeded();
      d.failat = k;
      d.error = error;
      outcome r = importon(d);
      SCOPED_TRACE(std::string(std::strerror(error)) + " at call " +
                   std::to_string(k) + " (" + call + "): " + r.err);
      EXPECT_EQ(d.log[static_cast<std::size_t>(k - 1)], call);
      EXPECT_EQ(r.status, want.status);
      if (want.status == 0) {
        EXPECT_EQ(r.out, ok.out);
        EXPECT_EQ(d.in(out), written);
        continue;
      }
      EXPECT_EQ(r.err, want.err);
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(contents(d), before) << "a file changed or left behind";
      EXPECT_EQ(d.folders, folders) << "a folder left behind";
    }
  }
  // Each was met: an open and two reads of each of the three files, the
  // folder's two looks, three stats on the way out and its two makings.
  EXPECT_EQ(checked, 2 * 16);
}

namespace {
// A disk in memory whose folder lock is never had, so that an import
// fails once it made its folders.
struct lockless : memorydisk {
  int lock(const std::string &path, bool shared) override {
    memorydisk::lock(path, shared);
    errno = EAGAIN;
    return -1;
  }
};
} // namespace

// The folders made are taken back innermost first after a failure; one
// whose removal fails is named with the reason, unless it is no longer
// empty (it then stays, as do those that hold it, without a word).
TEST(ImportDisk, FoldersTakenBackOrNamed) {
  const std::string locked = "teamplan: cannot lock the folder '" + out +
                             "': " + std::strerror(EAGAIN) +
                             "; nothing written\n";
  const struct {
    long failat; // the removal that fails (1: the first), 0: none
    int error;
    std::string err;                // after the lock's line
    std::set<std::string> leftover; // folders left besides season
  } cases[] = {
      {0, EIO, "", {}},
      {1,
       EIO,
       "teamplan: cannot remove the folder '" + out +
           "', which this import made: " + std::strerror(EIO) + "\n",
       {"season/new", out}},
      {2,
       EACCES,
       "teamplan: cannot remove the folder 'season/new', which this import "
       "made: " +
           std::string(std::strerror(EACCES)) + "\n",
       {"season/new"}},
      {1, ENOTEMPTY, "", {"season/new", out}},
  };
  // The calls that remove a folder, in order, as a run without faults
  // makes them.
  lockless clean;
  static_cast<memorydisk &>(clean) = seeded();
  importon(clean);
  std::vector<long> removals;
  for (std::size_t k = 0; k < clean.log.size(); k++)
    if (clean.log[k].compare(0, 13, "removefolder ") == 0)
      removals.push_back(static_cast<long>(k + 1));
  ASSERT_EQ(removals.size(), 2u);
  EXPECT_EQ(clean.log[static_cast<std::size_t>(removals[0] - 1)],
            "removefolder " + out);
  for (const auto &c : cases) {
    SCOPED_TRACE("removal " + std::to_string(c.failat) + " failing with " +
                 std::strerror(c.error));
    lockless d;
    static_cast<memorydisk &>(d) = seeded();
    d.failat =
        c.failat == 0 ? 0 : removals[static_cast<std::size_t>(c.failat - 1)];
    d.error = c.error;
    outcome r = importon(d);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, locked + c.err);
    std::set<std::string> folders = c.leftover;
    folders.insert("season");
    EXPECT_EQ(d.folders, folders);
    EXPECT_EQ(contents(d), contents(seeded()));
  }
}
