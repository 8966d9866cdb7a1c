// The option parser on its own: every form of an option, operands, "--",
// help first, old names, and each usage error with its whole message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options.h"

namespace {

// Checks the option parser from outside: words go in as a command line, and the parsed result and
// captured stderr are compared with a table of expected rows. Two helpers do this, one showing raw
// options and operands as text, the other asking for each value by its type. Both build a writable
// argv, capture stderr around the parse and flatten the invocation into a plain struct. Two
// smaller tests call the lookup functions and the number reader directly. The option tables stay
// at namespace scope because an invocation keeps pointers into them.
const std::vector<commandoption> known = {
    {optionid::output, "output", 'o', "DIR", "a folder", "The folder."},
    {optionid::with, "with", 0, "T,T", "team numbers", "Teams.", true},
    {optionid::count, "count", 0, nullptr, nullptr, "Count."},
    {optionid::order, "order", 0, "FILE", "a file of names", "Order."},
    {optionid::order, "teams", 0, "FILE", "a file of names", nullptr, false,
     valuekind::file, nullptr, "order"},
};

// What one parse did, in a form a table row can spell out. Rows fill it by position, so the order
// of the fields matters.
struct parse {
  int status;
  bool help;
  std::string seen; // "name=value" for each option, then "|" and operands
  std::string err;
};

// Takes the words by value, since argv must point at writable strings that live through the parse.
parse run(std::vector<std::string> words) {
  // The parser starts at argv[1], so a word has to stand in front. It goes in before any pointer
  // is taken, because inserting moves the strings.
  words.insert(words.begin(), "cmd");
  std::vector<char *> argv;
  // This holds for an empty word too: w[0] is then the terminating null, so "" reaches the parser
  // as an empty argument.
  for (std::string &w : words) argv.push_back(&w[0]);
  invocation inv;
  inv.command = "cmd";
  testing::internal::CaptureStderr();
  // -1 stands for "go on", 2 for the usage error that parseoptions reports by returning false.
  int status =
      parseoptions(static_cast<int>(argv.size()), argv.data(), known, inv) ? -1
                                                                           : 2;
  // Reading the captured text also ends the capture, which must happen before the next row starts
  // its own.
  parse p{status, inv.help, "", testing::internal::GetCapturedStderr()};
  // The name comes from the resolved option, so "--teams t.txt" shows as "order=t.txt"; a flag has
  // an empty value and shows as "count=".
  for (const givenoption &g : inv.options)
    p.seen += std::string(g.option->name) + "=" + g.value + " ";
  p.seen += "|";
  // The space goes before each operand, so an empty one still shows: "-" and "" give "| - ".
  for (const std::string &o : inv.operands) p.seen += " " + o;
  return p;
}

// Some rows turn on where a word is split. "--output=e=f" splits at its first "=", leaving "e=f"
// as the value, and "-od" splits after the letter. An unknown "--bad=1" is reported without its
// value, but "-xyz" as the whole word. With --help nothing is stored, so "x" and "--count" leave
// no trace and "--bad" is no error.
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
    // All rows share the same checks, so the words are printed to tell which row failed.
    std::string what = testing::PrintToString(c.words);
    EXPECT_EQ(got.status, c.want.status) << what;
    EXPECT_EQ(got.help, c.want.help) << what;
    EXPECT_EQ(got.seen, c.want.seen) << what;
    EXPECT_EQ(got.err, c.want.err) << what;
  }
}

TEST(Options, ValuesById) {
  invocation inv;
  // Built by hand without a parse; the indexes rely on the table's order, 0 being output and 1
  // with.
  inv.options = {{&known[1], "1"}, {&known[0], "d"}, {&known[1], "2"}};
  EXPECT_TRUE(given(inv, optionid::with));
  EXPECT_FALSE(given(inv, optionid::count));
  // ASSERT rather than EXPECT: the next line dereferences the pointer, so a null must end the test
  // here.
  ASSERT_NE(lastvalue(inv, optionid::with), nullptr);
  EXPECT_EQ(*lastvalue(inv, optionid::with), "2");
  EXPECT_EQ(lastvalue(inv, optionid::order), nullptr);
  EXPECT_EQ(allvalues(inv, optionid::with),
            (std::vector<std::string>{"1", "2"}));
}

// The range is 2 to 1000, with values just outside it at both ends. "+3" and " 3" would pass
// strtol, so they show that the digit check comes first. "9999999999" has ten digits and is
// refused by length before conversion, while the leading zeros of "0002" are accepted and read as
// 2.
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
    EXPECT_EQ(readnumber(c.text, 2, 1000, v), c.ok) << c.text;
    // A refused number may still have been stored, as 1001 is before its range check, so v means
    // something only on success.
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

// Options of every type, as a command's table declares them.
const std::vector<commandoption> typedknown = {
    numbered({optionid::teams, "teams", 0, "N", "a number", "Teams."}, 2, 1000),
    numbered({optionid::limit, "limit", 0, "N", "a number", "Sets."}, 0, 9,
             "7"),
    typed({optionid::time, "time", 0, "SECONDS", "a value", "Time."},
          valuetype::seconds, "2.5"),
    typed({optionid::color, "color", 0, "WHEN", "auto, always or never",
           "Colours.", false, valuekind::words, "auto always never"},
          valuetype::word, "auto"),
    typed({optionid::with, "with", 0, "T,T", "team numbers", "Teams.", true},
          valuetype::teams),
    {optionid::output, "output", 'o', "FILE", "a file", "File."},
};

// What a command line gives by type, or its usage error.
struct typedparse {
  std::string err;           // "" when it parsed
  // Only teams lacks a default in the table; limit falls back to 7.
  long teams = 0, limit = 0; // 0 for teams when not given
  double seconds = 0;
  std::string color, output;
  std::vector<std::string> with;
};

// Like run, but reads the result through the typed accessors, so the table's defaults take part.
typedparse readtyped(std::vector<std::string> words) {
  words.insert(words.begin(), "cmd");
  std::vector<char *> argv;
  for (std::string &w : words) argv.push_back(&w[0]);
  invocation inv;
  inv.command = "cmd";
  testing::internal::CaptureStderr();
  bool ok =
      parseoptions(static_cast<int>(argv.size()), argv.data(), typedknown, inv);
  typedparse p;
  p.err = testing::internal::GetCapturedStderr();
  // After a refusal some values may not have been read, so only the error is handed back.
  if (!ok) return p;
  // 0 lies outside 2 to 1000, so it can only mean that the option was not given.
  p.teams = numbervalue(inv, optionid::teams, 0);
  // -1 would appear only if the default "7" failed to read; the same goes for the time below.
  p.limit = numbervalue(inv, optionid::limit, -1);
  p.seconds = secondsvalue(inv, optionid::time, -1);
  p.color = wordvalue(inv, optionid::color);
  const std::string *output = lastvalue(inv, optionid::output);
  // output has no default, so "-" marks it as absent.
  p.output = output ? *output : "-";
  p.with = teamsvalue(inv, optionid::with);
  return p;
}

// Each value read by its option's type, a default where none is given,
// and the error of a value its type does not read.
TEST(Options, TypedValuesAndTheirDefaults) {
  const std::string hint = "Try 'teamplan cmd --help' for more information.\n";
  // Builds the expected result of a refused line: the whole stderr text, with the other fields
  // left unset.
  auto wrong = [&](const std::string &message) {
    typedparse p;
    p.err = "teamplan: " + message + "\n" + hint;
    return p;
  };
  // An option that needs a value takes the next word whatever it looks like, so "--limit -1" fails
  // as a bad number, not as an unknown option. Values are read only after all words are
  // recognised, which is why "--limit x --bad" complains of "--bad".
  struct {
    std::vector<std::string> words;
    typedparse want;
  } cases[] = {
      // Nothing given: the table's defaults, read as typed there.
      {{}, {"", 0, 7, 2.5, "auto", "-", {}}},
      {{"--teams", "30", "--limit=0", "--time", "10", "--color", "never", "-o",
        "x"},
       {"", 30, 0, 10, "never", "x", {}}},
      {{"--time", "0.125", "--color=always", "--teams", "0002"},
       {"", 2, 7, 0.125, "always", "-", {}}},
      // The lists of a repeatable option add up, each item kept as typed.
      {{"--with", "3,Lions", "--with=7", "--with", "red sox,3"},
       {"", 0, 7, 2.5, "auto", "-", {"3", "Lions", "7", "red sox", "3"}}},
      // Given again, the last value counts and the ones before it are not
      // read at all.
      {{"--teams", "x", "--teams", "5", "--limit", "99", "--limit", "9"},
       {"", 5, 9, 2.5, "auto", "-", {}}},
      {{"--teams", "5", "--teams", "x"},
       wrong("--teams needs a number from 2 to 1000, not 'x'")},
      {{"--limit", "10"},
       wrong("--limit needs a number from 0 to 9, not '10'")},
      {{"--limit", "-1"},
       wrong("--limit needs a number from 0 to 9, not '-1'")},
      {{"--time", "1e3"},
       wrong("--time needs a number of seconds such as 10 or 2.5, not '1e3'")},
      {{"--time", ".5"}, {"", 0, 7, 0.5, "auto", "-", {}}},
      {{"--time", "5."},
       wrong("--time needs a number of seconds such as 10 or 2.5, not '5.'")},
      {{"--color", "Always"},
       wrong("--color needs auto, always or never, not 'Always'; did you "
             "mean 'always'?")},
      {{"--color", "nevre"},
       wrong("--color needs auto, always or never, not 'nevre'; did you "
             "mean 'never'?")},
      {{"--color", "yes"},
       wrong("--color needs auto, always or never, not 'yes'")},
      {{"--color", "auto always"},
       wrong("--color needs auto, always or never, not 'auto always'")},
      {{"--color="}, wrong("--color needs auto, always or never, not ''")},
      {{"--with", "3,,4"},
       wrong("--with needs team numbers separated by commas, such as 3,7,12, "
             "not '3,,4'")},
      {{"--with", "2", "--with", "1001"},
       wrong("--with needs team numbers separated by commas, such as 3,7,12, "
             "not '1001'")},
      // The words a command does not know are told of before any value.
      {{"--limit", "x", "--bad"}, wrong("unknown option '--bad' for cmd")},
      // The earliest value that does not read is the one told of.
      {{"--time", "x", "--limit", "y"},
       wrong("--time needs a number of seconds such as 10 or 2.5, not 'x'")},
  };
  for (const auto &c : cases) {
    typedparse got = readtyped(c.words);
    std::string what = testing::PrintToString(c.words);
    EXPECT_EQ(got.err, c.want.err) << what;
    // A row that expects an error has no values to compare.
    if (!c.want.err.empty()) continue;
    EXPECT_EQ(got.teams, c.want.teams) << what;
    EXPECT_EQ(got.limit, c.want.limit) << what;
    // Exact comparison works because 2.5, 0.125, 0.5 and 10 have exact binary forms; a row with
    // 0.1 would depend on both sides rounding alike.
    EXPECT_EQ(got.seconds, c.want.seconds) << what;
    EXPECT_EQ(got.color, c.want.color) << what;
    EXPECT_EQ(got.output, c.want.output) << what;
    EXPECT_EQ(got.with, c.want.with) << what;
  }
}

} // namespace
