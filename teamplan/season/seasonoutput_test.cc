// An output through a disk in memory: whole or not, never a file read.
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <sstream>
#include <string>

#include "memorydisk.h"
#include "output.h"
#include "season.h"
#include "seededdisk.h"
#include "tests/support/files.h"

namespace {
// An output file written through a disk in memory whose every call fails
// in turn, once (EIO, or a short write) or from then on (ENOSPC): it is the
// new text or the old, and anything else left is named.
TEST(Season, AnOutputIsWholeOrNotWritten) {
  const std::string out = "/out/page.html";
  struct mode {
    const char *what;
    int error;
    bool onwards, shortwrite;
  } modes[] = {{"EIO once", EIO, false, false},
               {"a short write", EIO, false, true},
               {"ENOSPC from then on", ENOSPC, true, false}};
  const std::string text(500, 'n');
  readfiles none;
  none.dir = dir;
  for (bool old : {false, true}) {
    memorydisk seed;
    seed.folders.insert("/out");
    if (old) seed.files[out] = std::make_shared<std::string>("old");
    memorydisk cleandisk = seed;
    std::ostringstream cleanerr;
    ASSERT_EQ(writeoutput(cleandisk, none, out, text, cleanerr), exitfine);
    ASSERT_EQ(cleandisk.in("/out").size(), 1u);
    ASSERT_EQ(*cleandisk.files[out], text);
    for (const mode &m : modes)
      for (long k = 1; k <= cleandisk.calls; k++) {
        memorydisk d = seed;
        if (old) d.files[out] = std::make_shared<std::string>("old");
        d.failat = k;
        d.error = m.error;
        d.onwards = m.onwards;
        d.shortwrite = m.shortwrite;
        std::ostringstream err;
        exitstatus status = writeoutput(d, none, out, text, err);
        SCOPED_TRACE(std::string(m.what) + " at call " + std::to_string(k) +
                     " (" + cleandisk.log[static_cast<std::size_t>(k - 1)] +
                     "): " + err.str());
        auto left = d.in("/out");
        if (status == exitfine) {
          EXPECT_EQ(left["page.html"], text);
        } else {
          EXPECT_EQ(status, exitusage);
          EXPECT_NE(err.str().find("teamplan: cannot write " + out + ": "),
                    std::string::npos);
          if (old) {
            EXPECT_EQ(left["page.html"], "old");
          } else {
            EXPECT_EQ(left.count("page.html"), 0u);
          }
        }
        for (const auto &f : left)
          if (f.first != "page.html") {
            EXPECT_NE(err.str().find("/out/" + f.first), std::string::npos)
                << f.first << " left unnamed";
          }
      }
  }
}

// The files read are refused as outputs by their identity too: a second
// name of numbers.dat in another folder.
TEST(Season, AnOutputThatIsAFileReadIsRefused) {
  memorydisk d = seeded();
  season s;
  std::ostringstream err;
  ASSERT_TRUE(loadseason(d, {dir, dir, 0}, s, err));
  d.folders.insert("/elsewhere");
  d.files["/elsewhere/n"] = d.files[dir + "/numbers.dat"];
  std::ostringstream out;
  EXPECT_EQ(writeoutput(d, s.reads, "/elsewhere/n", "new", out), exitusage);
  EXPECT_EQ(out.str(), "teamplan: cannot write /elsewhere/n: it is " + dir +
                           "/numbers.dat, one of the files this command "
                           "reads\n");
  EXPECT_EQ(*d.files[dir + "/numbers.dat"], readwhole(clean + "/numbers.dat"));
  // And by path the folder's own files, there or not.
  for (const char *name :
       {".teamplan-import.lock", ".teamplan-import.journal"}) {
    std::ostringstream said;
    EXPECT_EQ(writeoutput(d, s.reads, dir + "/" + name, "new", said),
              exitusage);
    EXPECT_EQ(said.str(), "teamplan: cannot write " + dir + "/" + name +
                              ": it is one of the files this command reads\n");
    EXPECT_EQ(d.files.count(dir + "/" + name), 0u);
  }
}
} // namespace
