// The command table: every command with its options, each option's help
// beside it; the helps, the man page's options and the completions are
// all made from it.
#include "commands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>

#include "help.h"
#include "pagerun.h"
#include "searchrun.h"
#include "teamdata/nearmiss.h"
#include "teamdata/team.h"
#include "teamdata/terminaltext.h"

namespace {
using id = optionid;

// "5" or "2.5": a default as a user types it.
std::string written(double v) {
  // A stream writes a double without trailing zeros, so 10.0 becomes "10" where std::to_string
  // would give "10.000000". It keeps six significant digits, which is enough for a default shown
  // in a help.
  std::ostringstream text;
  text << v;
  return text.str();
}

// The option every league command takes.
const commandoption teamsoption = numbered(
    {id::teams, "teams", 0, "N", "a number",
     "Read a league of N teams ({sizes}) instead of the size the files give "
     "(see teamplan --help)."},
    leaguemin, leaguemax);

// The options best and fewest share: which sets, how many to show, and the
// stop of a search that has not finished its proof.
const commandoption setwithoption = typed(
    {id::with, "with", 0, "T,T,...", "team numbers",
     "Only sets holding these teams: numbers from 1 to N, or names as in "
     "teams.dat, in any case and with a space for _. It may be given more "
     "than once, and the lists add up.",
     true},
    valuetype::teams);
// The default is what a command's searchoptions start with.
const commandoption limitoption =
    numbered({id::limit, "limit", 0, "N", "a number",
              "Show at most N sets (default {default}; {range})."},
             0, 1000000, std::to_string(searchoptions{}.limit));
// The two nulls stand where other options name their value's form and say what it is: this option
// is a bare switch.
const commandoption countoption = {
    id::count,
    "count",
    0,
    nullptr,
    nullptr,
    "Write only one line of two numbers: what the first line says and how "
    "many sets there are. A stopped search writes its first line to the "
    "error output instead."};
// best's and fewest's --time: by default the search runs to its end.
const commandoption searchtimeoption =
    typed({id::time, "time", 0, "SECONDS", "a value",
           "Stop the search after this long (such as 10 or 2.5)."},
          valuetype::seconds);
// page's --time: its searches always stop, by default after what a
// pagerequest starts with.
const commandoption pagetimeoption = typed(
    {id::time, "time", 0, "SECONDS", "a value",
     "The time the searches may take in all (default {default}, such as 10 "
     "or 2.5)."},
    valuetype::seconds, written(pagerequest{}.seconds));
// A bare switch like countoption, shared by best and fewest, the two commands that draw the
// progress line.
const commandoption quietoption = {
    id::quiet,
    "quiet",
    0,
    nullptr,
    nullptr,
    "Show no progress line. Without it the line is shown on the error "
    "output when that is a terminal, from the first second on."};
// Built from the options defined above. Some of those are computed at start-up, and objects in one
// file are initialised in the order they are written, so this list must stay below them.
const std::vector<commandoption> fewestoptions = {
    teamsoption, setwithoption,    limitoption,
    countoption, searchtimeoption, quietoption};
// best's: the shared ones and its one-set mode.
const std::vector<commandoption> bestoptions = {
    teamsoption,
    setwithoption,
    limitoption,
    countoption,
    {id::one, "one", 0, nullptr, nullptr,
     "Prove the largest size and show one largest set, without counting "
     "the others and with no \"showing\" line: the quickest answer on a "
     "large league. It does not go with --count or --limit."},
    searchtimeoption,
    quietoption};

// --with has an entry of its own here instead of setwithoption, because in a grid the teams are
// highlighted and do not restrict a search. It keeps the same id, so only the wording differs for
// whatever looks options up by id.
const std::vector<commandoption> gridoptions = {
    teamsoption,
    {id::svg, "svg", 0, nullptr, nullptr,
     "Write an SVG picture instead of the text grid. It is never written to "
     "a terminal: give -o FILE, or send the output to a file."},
    typed({id::with, "with", 0, "T,T,...", "team numbers",
           "With --svg: highlight these teams (numbers, or names as in "
           "teams.dat) in gold, and in green the teams that meet none of "
           "them. It may be given more than once.",
           true},
          valuetype::teams),
    {id::output, "output", 'o', "FILE", "a file name",
     "Write the grid or the picture to FILE instead of the standard output.",
     false, valuekind::file},
    typed({id::color, "color", 0, "WHEN", "auto, always or never",
           "Colour the marks always, never, or auto: only on a terminal, "
           "when NO_COLOR is unset or empty and TERM is not dumb (the "
           "default).",
           false, valuekind::words, "auto always never"},
          valuetype::word, "auto"),
};

// --with is worded anew for the page's first picks, and --time is pagetimeoption, whose help shows
// a default that best and fewest do not have.
const std::vector<commandoption> pageoptions = {
    {id::output, "output", 'o', "FILE", "a file",
     "Write the page to FILE. Without it the page goes to the standard "
     "output, but never to a terminal.",
     false, valuekind::file},
    typed({id::with, "with", 0, "T,T,...", "team numbers",
           "The first picks: numbers from 1 to N, or names as in teams.dat, "
           "in any case and with a space for _. It may be given more than "
           "once.",
           true},
          valuetype::teams),
    pagetimeoption,
    {id::title, "title", 0, "TEXT", "a title",
     "Name the season TEXT in the page's title and heading (default: the "
     "folder's name)."},
    teamsoption,
};

// --teams in this list is the old spelling of --order: it carries the same id, has no help text
// and names "order" in its last field. It takes a file of names, not a number, so teamsoption must
// not be added here, or two options would answer to one name.
const std::vector<commandoption> importoptions = {
    {id::output, "output", 'o', "DIR", "a folder",
     "The folder to write to (default: the current folder). It is made, "
     "with its parents, when it does not exist.",
     false, valuekind::folder},
    {id::home, "home", 0, "COL", "a column name or number",
     "The home team's column: its header name or its number, counting from "
     "1."},
    {id::away, "away", 0, "COL", "a column name or number",
     "The away team's column, the same way."},
    {id::noheader, "no-header", 0, nullptr, nullptr,
     "The first row is a game, not column names; columns are then given by "
     "number."},
    {id::sep, "sep", 0, "CHAR", "a character",
     "The character between fields: , ; | or tab (default: the one that "
     "splits the first rows into a steady number of fields)."},
    {id::encoding, "encoding", 0, "ENC", "an encoding",
     "The games' encoding: utf-8 (the default, where any other byte is an "
     "error, and a file that starts with a UTF-16 byte-order mark is read "
     "as UTF-16), cp1252 (Windows-1252), latin1, or utf-16 (little-endian "
     "unless a byte-order mark says otherwise; utf-16le, utf-16be), "
     "converted to UTF-8.",
     false, valuekind::words, "utf-8 cp1252 latin1 utf-16 utf-16le utf-16be"},
    {id::where, "where", 0, "COL=VALUE", "COL=VALUE",
     "Count only the rows whose COL (a name or a number) holds VALUE; * and "
     "? are wildcards, and COL!=VALUE keeps the other rows. Each --where "
     "must hold.",
     true},
    {id::rename, "rename", 0, "OLD=NEW", "OLD=NEW",
     "Call the team OLD (as the games write it) NEW.", true},
    {id::names, "names", 0, "MAP.csv", "a file of names",
     "Rename by a file of two columns: the name or id as the games write "
     "it, and the name to use.",
     false, valuekind::file},
    {id::drop, "drop", 0, "TEAM", "a team's name",
     "Leave out a team and its games.", true},
    {id::order, "order", 0, "NAMES.txt", "a file of names",
     "The order of the teams, one name a line, each team of the games "
     "exactly once, as the games or teams.dat write it (default: "
     "alphabetical, or by number when every name is a number). --teams "
     "NAMES.txt is its old name.",
     false, valuekind::file},
    {id::order, "teams", 0, "NAMES.txt", "a file of names", nullptr, false,
     valuekind::file, nullptr, "order"},
    {id::force, "force", 0, nullptr, nullptr,
     "Replace numbers.dat and teams.dat if they exist."},
};
} // namespace

// The table is made at the first call and lives until the program ends, so pointers into it, such
// as findcommand's, stay valid. That first call must come after the option lists above are
// initialised, so not from another file's static initialiser. The order of the rows is the order
// in which teamplan --help lists the commands.
const std::vector<command> &commands() {
  static const std::vector<command> table = {
      {"check",
       "[DIR] [--teams N]",
       "list every place where teampick reads the data files differently "
       "from how they look",
       checkcommand,
       checkabout,
       checknotes,
       {teamsoption}},
      {"grid",
       "[DIR] [--teams N] [--svg [--with T,T,...]] [-o FILE] "
       "[--color WHEN]",
       "draw the season: who meets whom", gridcommand, gridabout, gridnotes,
       gridoptions},
      {"best",
       "[DIR] [--teams N] [--with T,T,...] [--limit N] [--count | --one] "
       "[--time SECONDS] [--quiet]",
       "the largest sets of teams no two of which meet", bestcommand, bestabout,
       bestnotes, bestoptions},
      {"fewest",
       "K [DIR] [--teams N] [--with T,T,...] [--limit N] [--count] "
       "[--time SECONDS] [--quiet]",
       "the sets of K teams that play the fewest games among themselves",
       fewestcommand, fewestabout, fewestnotes, fewestoptions},
      {"page",
       "[DIR] [-o FILE] [--teams N] [--with T,T,...] [--time SECONDS] "
       "[--title TEXT]",
       "write the season as one web page to look at and pick teams from",
       pagecommand, pageabout, pagenotes, pageoptions},
      {"import",
       "GAMES.csv [-o DIR] [--home COL --away COL] [--no-header] "
       "[--sep CHAR] [--encoding ENC] [--where COL=VALUE ...] "
       "[--rename OLD=NEW ...] [--names MAP.csv] [--drop TEAM ...] "
       "[--order NAMES.txt] [--force]",
       "write numbers.dat and teams.dat from a list of games", importcommand,
       importabout, importnotes, importoptions},
      {"help",
       "[COMMAND]",
       "show the help of teamplan or of one command",
       helpcommand,
       helpabout,
       helpnotes,
       {}},
  };
  return table;
}

// Compares whole names, case included, so neither "Best" nor "bes" finds best. The result is null
// for an unknown name, and callers test for that before using it.
const command *findcommand(const std::string &name) {
  for (const command &c : commands())
    if (name == c.name) return &c;
  return nullptr;
}

// Makes the message only; printing it is left to the caller. With two near names it ends "; did
// you mean 'best' or 'help'?", and with none it stops after the name that was given.
std::string unknowncommand(const std::string &name) {
  std::vector<std::string> names;
  for (const command &c : commands()) names.push_back(c.name);
  // These are positions in names, not the names themselves, so names must keep its order until the
  // loop below has used them.
  std::vector<std::size_t> near = nearmisses(name, names);
  std::string text = "unknown command " + echoed(name);
  for (std::size_t i = 0; i < near.size(); i++)
    text += std::string(i == 0 ? "; did you mean " : " or ") + "'" +
            names[near[i]] + "'";
  // The question mark is added only when the loop above has started a question.
  return text + (near.empty() ? "" : "?");
}

// Expects argv[0] to be the command's name, not the program's. The steps are in a fixed order:
// find the row, parse against that row's options, answer a request for help, and only then run the
// command.
int runcommand(int argc, char **argv) {
  const command *c = argc > 0 ? findcommand(argv[0]) : nullptr;
  // With no argument at all the name is empty, and the run ends in the same usage error as for a
  // misspelt command.
  if (!c) return usage("", unknowncommand(argc > 0 ? argv[0] : ""));
  invocation inv;
  inv.command = c->name;
  // A failed parse ends the run before inv is used, so a command never sees a half-filled
  // invocation.
  if (!parseoptions(argc, argv, c->options, inv)) return exitusage;
  // Help is answered before the command runs, so asking for it reads and writes no data files.
  if (inv.help) {
    std::cout << helpfor(c->name);
    return finish(exitfine);
  }
  // The command's own status goes back as it is. Nothing here flushes the output afterwards;
  // helpcommand, for one, calls finish itself.
  return c->run(inv);
}

int helpcommand(const invocation &inv) {
  // At most one operand makes sense, and the message quotes the first two even when there are
  // more.
  if (inv.operands.size() > 1)
    return usage(inv.command, "one command expected, got " +
                                  echoed(inv.operands[0]) + " and " +
                                  echoed(inv.operands[1]));
  // An empty name stands for the general help, so an empty operand gives the same text as none.
  std::string name = inv.operands.empty() ? "" : inv.operands[0];
  // The name is checked first because helpfor returns an empty text for an unknown one, which
  // would print nothing and still end with success.
  if (!name.empty() && !findcommand(name))
    return usage("", unknowncommand(name));
  std::cout << helpfor(name);
  return finish(exitfine);
}

// Turns a failed write into a failed run. Call it last, once the output is complete, with the
// status the run would otherwise have; that status comes back only if the output got through.
exitstatus finish(exitstatus status) {
  // Output may still sit in a buffer, where a full disk or a closed pipe does not show yet.
  // Flushing brings the error out before the streams are tested.
  std::cout.flush();
  // Both layers are tested: the state of cout keeps earlier failures too, fflush pushes out what
  // C's stdout holds, and ferror finds a C write that failed before.
  if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::cerr << "teamplan: cannot write the output";
    // The reason is added only when errno is set; with zero the message ends after "output".
    if (errno) std::cerr << ": " << std::strerror(errno);
    std::cerr << '\n';
    // Replaces the status passed in, so a caller does not take lost output for success.
    return exitusage;
  }
  return status;
}

// The help of one command from its row of the table, or with no name
// teamplan --help: the list of commands between the hand-written ends.
std::string helpfor(const std::string &name) {
  // Summaries start in column 28 and are wrapped at 76; usages may run to 78.
  const std::size_t column = 28, width = 76;
  if (name.empty()) {
    std::string text = helpintro;
    for (const command &c : commands()) {
      std::string head = "  " + std::string(c.name) + " ";
      std::string usage = wrap(head, c.synopsis, head.size(), 78);
      // The summary starts beside a short usage, else on a line of its own.
      std::size_t last = usage.rfind('\n', usage.size() - 2);
      // Finds where the last line of the usage starts. The search for a newline begins one
      // character before the end to skip the closing one: in "a\nbc\n" it finds position 1, so cut
      // is 2 and lastline is "bc". A usage of one line has no other newline and gives 0.
      std::size_t cut = last == std::string::npos ? 0 : last + 1;
      std::string before = usage.substr(0, cut);
      std::string lastline = usage.substr(cut, usage.size() - 1 - cut);
      std::string lead = std::string(column, ' ');
      // At least two blanks must part the usage from its summary. The line "  check [DIR] [--teams
      // N]" has 25 characters, and 27 is within 28, so it is padded by three and the summary
      // follows on the same line. A last line of 27 or more keeps its own line, and the summary is
      // indented by blanks alone.
      if (lastline.size() + 2 <= column)
        lead = lastline + std::string(column - lastline.size(), ' ');
      else
        before = usage;
      text += before + wrap(lead, c.summary, column, width);
    }
    return text + expanded(helpend);
  }
  const command *c = findcommand(name);
  // An unknown name gives an empty text and no message.
  if (!c) return "";
  // The length of this prefix is also the indent of the wrapped lines, so a long synopsis
  // continues under its own start and not under "usage:".
  std::string prefix = "usage: teamplan " + std::string(c->name) + " ";
  return wrap(prefix, c->synopsis, prefix.size(), 78) + expanded(c->about) +
         optionlines(c->options) + expanded(c->notes);
}
