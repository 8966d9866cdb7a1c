// The command table, and the helps made from it.
#include "commands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "help.h"

// The option every league command takes.
static const commandoption teamsoption = {"teams", 0, "a number"};

// The options of the commands that pick sets of teams (and grid's --with).
static const commandoption withoption = {"with", 0, "team numbers", true};
static const commandoption limitoption = {"limit", 0, "a number"};
static const commandoption countoption = {"count", 0, nullptr};

// The options of the searches that may be stopped before their proof.
static const commandoption timeoption = {"time", 0, "a value"};
static const commandoption quietoption = {"quiet", 0, nullptr};

const std::vector<command> &commands() {
  static const std::vector<command> table = {
      {"check",
       "[DIR] [--teams N]",
       "list every place where teampick reads the data files differently "
       "from how they look",
       checkcommand,
       helpcheck,
       {teamsoption}},
      {"grid",
       "[DIR] [--teams N] [--svg [--with T,T,...]]",
       "draw the season: who meets whom",
       gridcommand,
       helpgrid,
       {teamsoption, {"svg", 0, nullptr}, withoption}},
      {"best",
       "[DIR] [--teams N] [--with T,T,...] [--limit N] [--count | --one] "
       "[--time SECONDS] [--quiet]",
       "the largest sets of teams no two of which meet",
       bestcommand,
       helpbest,
       {teamsoption,
        withoption,
        limitoption,
        countoption,
        {"one", 0, nullptr},
        timeoption,
        quietoption}},
      {"fewest",
       "K [DIR] [--teams N] [--with T,T,...] [--limit N] [--count] "
       "[--time SECONDS] [--quiet]",
       "the sets of K teams that play the fewest games among themselves",
       fewestcommand,
       helpfewest,
       {teamsoption, withoption, limitoption, countoption, timeoption,
        quietoption}},
      {"import",
       "GAMES.csv [-o DIR] [--home COL --away COL] [--no-header] "
       "[--sep CHAR] [--encoding ENC] [--where COL=VALUE ...] "
       "[--rename OLD=NEW ...] [--names MAP.csv] [--drop TEAM ...] "
       "[--order NAMES.txt] [--force]",
       "write numbers.dat and teams.dat from a list of games",
       importcommand,
       helpimport,
       {{"output", 'o', "a folder"},
        {"home", 0, "a column name or number"},
        {"away", 0, "a column name or number"},
        {"no-header", 0, nullptr},
        {"order", 0, "a file of names"},
        {"teams", 0, "a file of names", false, "order"},
        {"force", 0, nullptr},
        {"sep", 0, "a character"},
        {"encoding", 0, "an encoding"},
        {"where", 0, "COL=VALUE", true},
        {"rename", 0, "OLD=NEW", true},
        {"names", 0, "a file of names"},
        {"drop", 0, "a team's name", true}}},
  };
  return table;
}

const command *findcommand(const std::string &name) {
  for (const command &c : commands())
    if (name == c.name) return &c;
  return nullptr;
}

// words after prefix, broken into lines of at most width columns at the
// spaces outside brackets, each further line indented by indent spaces.
static std::string wrap(const std::string &prefix, const std::string &words,
                        std::size_t indent, std::size_t width) {
  std::string text, line = prefix;
  std::size_t from = 0;
  while (from < words.size()) {
    std::size_t end = from;
    for (int depth = 0; end < words.size(); end++) {
      char c = words[end];
      if (c == '[') depth++;
      if (c == ']') depth--;
      if (c == ' ' && depth == 0) break;
    }
    std::string word = words.substr(from, end - from);
    bool first = line.size() == prefix.size();
    if (!first && line.size() + 1 + word.size() > width) {
      text += line + "\n";
      line = std::string(indent, ' ');
      first = true;
    }
    line += (first ? "" : " ") + word;
    from = end + 1;
  }
  return text + line + "\n";
}

std::string helpfor(const std::string &name) {
  const std::size_t column = 28, width = 76;
  if (name.empty()) {
    std::string text = helpintro;
    for (const command &c : commands()) {
      std::string head = "  " + std::string(c.name) + " ";
      std::string usage = wrap(head, c.synopsis, head.size(), 78);
      // The summary starts beside a short usage, else on a line of its own.
      std::size_t last = usage.rfind('\n', usage.size() - 2);
      std::size_t cut = last == std::string::npos ? 0 : last + 1;
      std::string before = usage.substr(0, cut);
      std::string lastline = usage.substr(cut, usage.size() - 1 - cut);
      std::string lead = std::string(column, ' ');
      if (lastline.size() + 2 <= column)
        lead = lastline + std::string(column - lastline.size(), ' ');
      else
        before = usage;
      text += before + wrap(lead, c.summary, column, width);
    }
    return text + helpend;
  }
  const command *c = findcommand(name);
  if (!c) return "";
  std::string prefix = "usage: teamplan " + std::string(c->name) + " ";
  return wrap(prefix, c->synopsis, prefix.size(), 78) + c->help;
}

int runcommand(int argc, char **argv) {
  const command *c = argc > 0 ? findcommand(argv[0]) : nullptr;
  if (!c)
    return usage("", "unknown command '" +
                         std::string(argc > 0 ? argv[0] : "") + "'");
  invocation inv;
  inv.command = c->name;
  int status = parseoptions(argc, argv, c->options, inv);
  if (status >= 0) return status;
  if (inv.help) {
    std::cout << helpfor(c->name);
    return finish(0);
  }
  return c->run(inv);
}

int finish(int status) {
  std::cout.flush();
  if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::cerr << "teamplan: cannot write the output";
    if (errno) std::cerr << ": " << std::strerror(errno);
    std::cerr << '\n';
    return 2;
  }
  return status;
}
