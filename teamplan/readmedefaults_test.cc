// README.md's hand-written option defaults against the command table's.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "commands.h"
#include "tests/support/files.h"

namespace {

// Every "--NAME ... (default X)" of the README (one clause: no parenthesis,
// full stop or other option between the two) says a default the table
// gives --NAME; and the defaults the README is known to say are found, so
// that a rewording this pattern no longer finds fails too.
TEST(Readme, StatesTheDefaultsOfTheCommandTable) {
  std::map<std::string, std::set<std::string>> table; // by option name
  for (const command &c : commands())
    for (const commandoption &o : c.options)
      if (!o.fallback.empty()) table[o.name].insert(o.fallback);
  ASSERT_FALSE(table.empty());
  std::string readme = readwhole(README_FILE);
  ASSERT_FALSE(readme.empty()) << README_FILE;
  std::string flat = std::regex_replace(readme, std::regex("\\s+"), " ");
  const std::regex stated(
      "--([a-z-]+)`?(?:[^().-]|-(?!-)){0,40}?\\(default ([^);:]+)\\)");
  std::set<std::string> said;
  for (std::sregex_iterator m(flat.begin(), flat.end(), stated), end; m != end;
       ++m) {
    std::string name = (*m)[1], value = (*m)[2];
    SCOPED_TRACE("README.md: \"" + m->str() + "\"");
    auto defaults = table.find(name);
    ASSERT_NE(defaults, table.end())
        << "the table has no default for --" << name;
    EXPECT_EQ(defaults->second.count(value), 1u)
        << "the table's default for --" << name << " is "
        << testing::PrintToString(defaults->second);
    said.insert(name);
  }
  for (const char *name : {"limit", "time"})
    EXPECT_EQ(said.count(name), 1u)
        << "README.md's default of --" << name << " is not found";
}

} // namespace
