// import's output folder taken back after a failure: exactly the folders
// the import made, never one it found, however the path is spelled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "import.h"
#include "season/disk.h"
#include "tests/support/folder.h"

namespace fs = std::filesystem;

namespace {

// The system's files, but a lock is never had: the import fails once its
// folders are made, before it writes anything.
struct lockrefused : disk {
  disk &real = realdisk();
  int folder(const std::string &p) override { return real.folder(p); }
  int openread(const std::string &p, std::unique_ptr<std::streambuf> &in,
               fileid &id) override {
    return real.openread(p, in, id);
  }
  int identify(const std::string &p, fileid &id) override {
    return real.identify(p, id);
  }
  int special(const std::string &p) override { return real.special(p); }
  int openexisting(const std::string &p) override {
    return real.openexisting(p);
  }
  int createnew(const std::string &p) override { return real.createnew(p); }
  long writesome(int fd, const char *b, std::size_t n) override {
    return real.writesome(fd, b, n);
  }
  int copymode(int fd, const std::string &p) override {
    return real.copymode(fd, p);
  }
  int syncfile(int fd) override { return real.syncfile(fd); }
  int closefile(int fd) override { return real.closefile(fd); }
  int replaceable(const std::string &p) override { return real.replaceable(p); }
  int stat(const std::string &p, pathstate &s) override {
    return real.stat(p, s);
  }
  int link(const std::string &a, const std::string &b) override {
    return real.link(a, b);
  }
  int rename(const std::string &a, const std::string &b) override {
    return real.rename(a, b);
  }
  int remove(const std::string &p) override { return real.remove(p); }
  int makefolder(const std::string &p) override { return real.makefolder(p); }
  int removefolder(const std::string &p) override {
    return real.removefolder(p);
  }
  int list(const std::string &d, std::vector<std::string> &n) override {
    return real.list(d, n);
  }
  int syncfolder(const std::string &d) override { return real.syncfolder(d); }
  int lock(const std::string &, bool) override {
    errno = EAGAIN;
    return -1;
  }
  int unlock(int h, const std::string &p, bool s) override {
    return real.unlock(h, p, s);
  }
};

struct spelling {
  const char *out;                // -o, under the scratch folder
  std::vector<const char *> were; // folders there before (made first)
  std::vector<const char *> gone; // folders that must not be there after
};

// Each -o is made, then the import fails (its folder lock cannot be had):
// the folders that were there stay, those it made are gone.
TEST(OutFolder, AFailedImportRemovesOnlyTheFoldersItMade) {
  const spelling spellings[] = {
      {"n1/n2/../../myempty", {"myempty"}, {"n1"}},
      {"a/./b/.", {}, {"a"}},
      {"a//b//", {}, {"a"}},
      {"x/../y", {}, {"x", "y"}},
      {"kept/new/../new2", {"kept"}, {"kept/new", "kept/new2"}},
      {"kept/.", {"kept"}, {}},
      {"kept/..", {"kept"}, {}},
      {"p/q/../../p/q/r", {}, {"p"}},
  };
  for (const spelling &sp : spellings) {
    scratchfolder scratch;
    for (const char *w : sp.were)
      fs::create_directories(scratch.path + "/" + w);
    importoptions o;
    o.games = "games.csv";
    o.dir = scratch.path + "/" + sp.out;
    std::stringbuf games("Home,Away\nA,B\nB,C\n");
    lockrefused d;
    std::ostringstream out, err;
    std::string usage;
    exitstatus status = importgames(&games, "games.csv", o, out, err, usage, d);
    EXPECT_EQ(status, exitproblems) << sp.out << ": " << err.str();
    EXPECT_NE(err.str().find("cannot lock the folder"), std::string::npos)
        << sp.out << ": " << err.str();
    for (const char *w : sp.were)
      EXPECT_TRUE(fs::is_directory(scratch.path + "/" + w))
          << sp.out << ": removed " << w << ", which was there";
    for (const char *g : sp.gone)
      EXPECT_FALSE(fs::exists(scratch.path + "/" + g))
          << sp.out << ": left " << g << ", which it made";
    // Nothing else: only what was there before.
    std::size_t entries = 0;
    for (auto it = fs::recursive_directory_iterator(scratch.path);
         it != fs::recursive_directory_iterator(); ++it)
      entries++;
    std::size_t before = 0;
    for (const char *w : sp.were)
      before += static_cast<std::size_t>(
          std::count(w, w + std::char_traits<char>::length(w), '/') + 1);
    EXPECT_EQ(entries, before) << sp.out;
  }
}

} // namespace
