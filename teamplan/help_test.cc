// Every help, the whole tool's and each command's, as the executable
// writes it: pinned by a golden file each, made from the command table, in
// 80 columns, naming every option the command takes in whole sentences.
#include <gtest/gtest.h>

#include <filesystem>

#include "commands.h"
#include "docs.h"
#include "help.h"
#include "tests/support/files.h"
#include "tests/support/leaguefolder.h"
#include "tests/support/run.h"

namespace {

// The lines of text longer than 80 columns (bytes; the helps are ASCII).
std::vector<std::string> widelines(const std::string &text) {
  std::vector<std::string> wide;
  std::size_t from = 0, end;
  while ((end = text.find('\n', from)) != std::string::npos) {
    if (end - from > 80) wide.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return wide;
}

TEST(Help, EveryCommandsHelpFromTheTable) {
  ASSERT_FALSE(commands().empty());
  for (const command &c : commands()) {
    for (const char *flag : {"--help", "-h"}) {
      runresult r = runteamplan({c.name, flag});
      EXPECT_EQ(r.status, 0) << c.name;
      EXPECT_EQ(r.err, "") << c.name;
      EXPECT_EQ(r.out, helpfor(c.name)) << c.name;
    }
    std::string text = helpfor(c.name);
    EXPECT_EQ(text.rfind("usage: teamplan " + std::string(c.name) + " ", 0), 0u)
        << text;
    EXPECT_NE(text.find(expanded(c.about)), std::string::npos) << c.name;
    EXPECT_NE(text.find(expanded(c.notes)), std::string::npos) << c.name;
    EXPECT_EQ(widelines(text), std::vector<std::string>()) << c.name;
    // Every option is in the help, old names as well, and in the usage
    // line (long or short) unless it is an old name.
    std::string usageline = text.substr(0, text.find("\n\n"));
    for (const commandoption &o : c.options) {
      std::string name = std::string("--") + o.name;
      EXPECT_NE(text.find(name), std::string::npos) << c.name << " " << name;
      std::string letter = o.letter ? std::string("-") + o.letter : name;
      if (!o.renamed) {
        EXPECT_TRUE(usageline.find(name) != std::string::npos ||
                    usageline.find(letter + " ") != std::string::npos)
            << c.name << " " << name;
      }
    }
  }
}

TEST(Help, TheWholeToolsHelpListsEveryCommand) {
  runresult r = runteamplan({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, helpfor(""));
  EXPECT_EQ(widelines(r.out), std::vector<std::string>());
  for (const command &c : commands()) {
    std::string entry = "\n  " + std::string(c.name) + " ";
    EXPECT_NE(r.out.find(entry), std::string::npos) << c.name;
    // The summary's first word follows the usage.
    std::string summary = c.summary;
    std::string first = summary.substr(0, summary.find(' '));
    EXPECT_NE(r.out.find(first, r.out.find(entry)), std::string::npos)
        << c.name;
  }
  EXPECT_EQ(helpfor("plan"), "");
}

// The golden file of a help: testdata/help/NAME.txt.
std::string golden(const std::string &name) {
  return readwhole(std::string(TESTDATA_DIR) + "/help/" + name + ".txt");
}

// What to run when a help was changed on purpose.
std::string remake(const std::string &args, const std::string &name) {
  return "the help differs from teamplan/testdata/help/" + name +
         ".txt; when the change is meant, run: build/teamplan " + args +
         " >teamplan/testdata/help/" + name + ".txt";
}

// Each help, byte for byte as its golden file holds it, however asked for.
TEST(Help, EachHelpAsItsGoldenFile) {
  for (const char *flag : {"--help", "-h"}) {
    runresult r = runteamplan({flag});
    EXPECT_TRUE(r.out == golden("teamplan")) << remake("--help", "teamplan");
  }
  EXPECT_TRUE(runteamplan({"help"}).out == golden("teamplan"));
  for (const command &c : commands()) {
    std::string want = golden(c.name);
    EXPECT_FALSE(want.empty()) << c.name;
    runresult r = runteamplan({c.name, "--help"});
    EXPECT_TRUE(r.out == want)
        << remake(std::string(c.name) + " --help", c.name);
    runresult asked = runteamplan({"help", c.name});
    EXPECT_TRUE(asked.out == want) << c.name;
    EXPECT_EQ(asked.status, 0) << c.name;
  }
}

// Each option's text is whole sentences: a capital letter first, a full
// stop last, so no help line stops mid-sentence.
TEST(Help, EachOptionIsToldInWholeSentences) {
  for (const command &c : commands())
    for (const commandoption &o : c.options) {
      if (!o.about) {
        EXPECT_NE(o.renamed, nullptr) << c.name << " --" << o.name;
        continue;
      }
      std::string about = expanded(o.about);
      ASSERT_FALSE(about.empty()) << o.name;
      EXPECT_TRUE(about[0] >= 'A' && about[0] <= 'Z')
          << c.name << " --" << o.name << ": " << about;
      EXPECT_EQ(about.back(), '.') << c.name << " --" << o.name;
    }
}

// A help that cannot be written is status 2, whichever help it is.
// Every default an option has is read by its type, and the help, the man
// page and the zsh and fish completions write that one, from the table.
TEST(Help, EveryDefaultWrittenIsTheOneUsed) {
  std::size_t defaults = 0;
  for (const command &c : commands())
    for (const commandoption &o : c.options) {
      if (o.fallback.empty()) continue;
      defaults++;
      std::string what = std::string(c.name) + " --" + o.name;
      givenoption read{};
      EXPECT_EQ(readvalue(o, o.fallback, read), "") << what;
      std::string about = o.about;
      if (o.type == valuetype::word) {
        EXPECT_NE(about.find(o.fallback), std::string::npos) << what;
        continue;
      }
      ASSERT_NE(about.find("{default}"), std::string::npos) << what;
      std::string written = "(default " + o.fallback;
      std::string help = helpfor(c.name);
      for (std::size_t at; (at = help.find("\n ")) != std::string::npos;)
        help.replace(at, 2, "\n");
      for (char &ch : help)
        if (ch == '\n') ch = ' ';
      EXPECT_NE(help.find(written), std::string::npos) << what;
      EXPECT_NE(manoptions().find(written), std::string::npos) << what;
      EXPECT_NE(zshcompletion().find(written), std::string::npos) << what;
      EXPECT_NE(fishcompletion().find(written), std::string::npos) << what;
    }
  // --limit of best and fewest, page's --time, grid's --color.
  EXPECT_EQ(defaults, 4u);
  // best without --limit shows as many sets as its help says: 6 pairs
  // that meet, 64 largest sets.
  std::vector<std::vector<int>> pairs(12, std::vector<int>(12, 0));
  for (std::size_t t = 0; t < 12; t += 2) pairs[t][t + 1] = pairs[t + 1][t] = 1;
  std::string dir = leaguefolder(pairs);
  runresult r = runteamplan({"best", dir});
  std::filesystem::remove_all(dir);
  std::string help = helpfor("best");
  std::size_t at = help.find("(default ");
  ASSERT_NE(at, std::string::npos);
  long shown = std::stol(help.substr(at + 9));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(occurrences(r.out, "\n"), static_cast<std::size_t>(shown) + 2);
  EXPECT_NE(r.out.find("showing " + std::to_string(shown) + " of 64 sets\n"),
            std::string::npos)
      << r.out;
}

TEST(Help, AFailedWriteIsStatusTwo) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  runsetup full;
  full.outto = "/dev/full";
  for (const command &c : commands()) {
    runresult r = runteamplan({c.name, "--help"}, full);
    EXPECT_EQ(r.err,
              "teamplan: cannot write the output: No space left on device\n")
        << c.name;
    EXPECT_EQ(r.status, 2) << c.name;
  }
}

} // namespace
