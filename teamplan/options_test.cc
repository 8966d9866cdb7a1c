// The option parser on its own: every form of an option, operands, "--",
// help first, old names, and each usage error with its whole message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options.h"

namespace {

// Feeds parseoptions a small fixed option table and compares what comes out with hand-written
// results, then tests the lookups by id and readnumber by themselves. run() turns a list of words
// into an argv, captures standard error and flattens the outcome into a parse, so a case is words
// in and parse out. The table mixes a flag, a repeatable option and an old name leading to another
// entry. ValuesById picks entries by index, so their order matters.
const std::vector<commandoption> known = {
    {optionid::output, "output", 'o', "DIR", "a folder", "The folder."},
    {optionid::with, "with", 0, "T,T", "team numbers", "Teams.", true},
    {optionid::count, "count", 0, nullptr, nullptr, "Count."},
    {optionid::order, "order", 0, "FILE", "a file of names", "Order."},
    {optionid::order, "teams", 0, "FILE", "a file of names", nullptr, false,
     valuekind::file, nullptr, "order"},
};

struct parse {
  // -1 when the parser says to go on, 2 when it refused; parseoptions returns a bool, so run()
  // chooses these numbers.
  int status;
  bool help;
  std::string seen; // "name=value" for each option, then "|" and operands
  std::string err;
};

parse run(std::vector<std::string> words) {
  // The parser starts at index 1, so without a word in front the first tested word would be
  // skipped.
  words.insert(words.begin(), "cmd");
  std::vector<char *> argv;
  // These pointers reach into the strings of words, so the insert has to come before them. An
  // empty word still gives a valid pointer, to its terminating NUL.
  for (std::string &w : words) argv.push_back(&w[0]);
  invocation inv;
  inv.command = "cmd";
  testing::internal::CaptureStderr();
  int status =
      parseoptions(static_cast<int>(argv.size()), argv.data(), known, inv) ? -1
                                                                           : 2;
  parse p{status, inv.help, "", testing::internal::GetCapturedStderr()};
  for (const givenoption &g : inv.options)
    p.seen += std::string(g.option->name) + "=" + g.value + " ";
  // Each option leaves a space behind it and each operand puts one before it, so the operands "-"
  // and "" read "| - ", with the empty one visible as the last space.
  p.seen += "|";
  for (const std::string &o : inv.operands) p.seen += " " + o;
  return p;
}

TEST(Options, EveryFormAndEveryError) {
  const std::string hint = "Try 'teamplan cmd --help' for more information.\n";
  struct {
    std::vector<std::string> words;
    parse want;
  } cases[] = {
      {{"-o", "d", "x"}, {-1, false, "output=d | x", ""}},
      // A value given again: both kept, the last one counts.
      {{"-od", "--output=e=f"}, {-1, false, "output=d output=e=f |", ""}},
      {{"--output=e=f", "-", ""}, {-1, false, "output=e=f | - ", ""}},
      {{"--with", "1", "--with=2", "--count"},
       {-1, false, "with=1 with=2 count= |", ""}},
      {{"--", "--count", "-o"}, {-1, false, "| --count -o", ""}},
      {{"x", "--count", "--help", "--bad"}, {-1, true, "|", ""}},
      {{"--", "-h"}, {-1, false, "| -h", ""}},
      {{"--teams", "t.txt"},
       {-1, false, "order=t.txt |",
        "teamplan: note: --teams is now --order\n"}},
      {{"--bad=1"},
       {2, false, "|", "teamplan: unknown option '--bad' for cmd\n" + hint}},
      {{"-xyz"},
       {2, false, "|", "teamplan: unknown option '-xyz' for cmd\n" + hint}},
      {{"--count=yes"},
       {2, false, "|", "teamplan: --count takes no value\n" + hint}},
      {{"--count", "--count"}, {-1, false, "count= count= |", ""}},
      {{"--output"},
       {2, false, "|", "teamplan: --output needs a folder\n" + hint}},
      {{"--order", "a", "--teams", "b"},
       {-1, false, "order=a order=b |",
        "teamplan: note: --teams is now --order\n"}},
  };
  for (const auto &c : cases) {
    parse got = run(c.words);
    std::string what = testing::PrintToString(c.words);
    EXPECT_EQ(got.status, c.want.status) << what;
    EXPECT_EQ(got.help, c.want.help) << what;
    EXPECT_EQ(got.seen, c.want.seen) << what;
    EXPECT_EQ(got.err, c.want.err) << what;
  }
}

TEST(Options, ValuesById) {
  invocation inv;
  // Built by hand, without the parser; the output entry between the two with entries shows that
  // the lookups skip other ids.
  inv.options = {{&known[1], "1"}, {&known[0], "d"}, {&known[1], "2"}};
  EXPECT_TRUE(given(inv, optionid::with));
  EXPECT_FALSE(given(inv, optionid::count));
  ASSERT_NE(lastvalue(inv, optionid::with), nullptr);
  EXPECT_EQ(*lastvalue(inv, optionid::with), "2");
  EXPECT_EQ(lastvalue(inv, optionid::order), nullptr);
  EXPECT_EQ(allvalues(inv, optionid::with),
            (std::vector<std::string>{"1", "2"}));
}

TEST(Options, Numbers) {
  struct {
    const char *text;
    bool ok;
    long value;
  } cases[] = {{"2", true, 2},          {"1000", true, 1000}, {"1", false, 0},
               {"1001", false, 0},      {"", false, 0},       {"+3", false, 0},
               {" 3", false, 0},        {"3x", false, 0},     {"0002", true, 2},
               {"9999999999", false, 0}};
  for (const auto &c : cases) {
    long v = 0;
    // "1" and "1001" are converted and then fall outside 2 to 1000, while the ten digits of
    // "9999999999" are refused by length before any conversion.
    EXPECT_EQ(readnumber(c.text, 2, 1000, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

} // namespace
