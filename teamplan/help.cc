// teamplan's helps: the hand-written parts, and the pieces every help is
// put together from (the command table's own helps are in commands.cc).
#include "help.h"

#include <algorithm>
#include <utility>

#include "teamdata/team.h"

// Holds the fixed wording of teamplan's helps and turns option tables into aligned, wrapped lists.
// The fixed texts are broken into lines by hand; expanded only puts the league limits in place of
// {sizes}. For a table of options, optionlines finds a common column, takes each head from
// optionhead and each description from optionabout, and lays them out with wrap. The functions
// return new strings and change no shared state. Constants at this level are private to one source
// file in C++ unless declared extern beforehand, so a text used elsewhere needs such a declaration
// in help.h.
const char helpintro[] =
    "usage: teamplan COMMAND [DIR] [OPTIONS]\n"
    "\n"
    "Reads a season the way teampick reads it, says where teampick reads it\n"
    "differently from how it looks, draws it, finds the largest sets of\n"
    "teams that never meet and the sets that play the fewest games.\n"
    "\n"
    "Commands:\n";

// Holds {sizes}, so it must go through expanded before it is shown. The special case of 900 values
// is 30 x 30, the league teampick itself reads. The exit statuses here sum up those of the
// commands, whose own notes give the details, so a changed status has to be changed in both
// places.
const char helpend[] =
    "\n"
    "DIR is the folder holding numbers.dat and teams.dat (default: the\n"
    "current folder). A league has N teams, {sizes}: N from --teams N, or\n"
    "else as many as teams.dat holds names, except that a numbers.dat of\n"
    "exactly 900 values makes it 30; numbers.dat holds N x N values, row by\n"
    "row. teampick itself always reads exactly 30 teams.\n"
    "\n"
    "An option given twice takes its last value, except --with, --where,\n"
    "--rename and --drop, whose values add up.\n"
    "\n"
    "Options:\n"
    "  -h, --help   Show this help; teamplan COMMAND --help, or teamplan\n"
    "               help COMMAND, shows a command's help.\n"
    "  --version    Show the version.\n"
    "\n"
    "Exit status: 0 when all is well, 1 when problems were found, 2 for a\n"
    "usage error or a folder or file that cannot be read, 3 when best or\n"
    "fewest was stopped before its proof.\n";

// Repeats check's line formats, the order of its lines and its verdicts, so a change to that
// output needs one here too. The doubled backslash makes the reader see 1\r2 instead of a real
// carriage return. Where a literal is split before "meet" or "together", the compiler joins the
// halves, so the help shows one long line. Like the other texts that come before an option list,
// it starts and ends with an empty line, because optionlines adds none of its own.
const char checkabout[] =
    "\n"
    "Reads DIR/numbers.dat and DIR/teams.dat exactly as teampick does and\n"
    "writes one line for every place where what teampick uses differs from\n"
    "what the files seem to say, with what teampick does about it:\n"
    "  FILE:LINE:COLUMN: MESSAGE\n"
    "or FILE: MESSAGE when the problem has no place (a missing file, a league\n"
    "that is not 30 teams). Columns count bytes from 1. The lines come in\n"
    "file order: numbers.dat, then teams.dat, then what only shows across\n"
    "the league (negative and one-sided entries, teams that play every other\n"
    "team or none, then duplicate names), then the league's size when it is\n"
    "not 30.\n"
    "The last line is the verdict:\n"
    "  numbers.dat and teams.dat are fine: 30 teams, P pairs meet, M never "
    "meet\n"
    "or\n"
    "  K problems found\n"
    "\n"
    "What is reported: a missing file; fewer or more values (N x N) or names\n"
    "(N) than the league needs; a word that is not a number, where teampick\n"
    "stops reading, so the rest keep their values from teampick's previous\n"
    "run (0 in a fresh process); a value read differently from how it looks\n"
    "(a leading 0 makes it octal, so 010 is 8 and 08 is 0 then 8; 0x is\n"
    "hexadecimal; 3.5 is 3, then reading stops at .5; numbers are kept\n"
    "modulo 65536, so 65536 is 0, which means the teams never meet); a\n"
    "Ctrl+Z, which ends a file for teampick; carriage returns inside a value\n"
    "or name, which teampick drops (1\\r2 is 12); a UTF-8 byte-order mark at\n"
    "the start of a file, which teampick reads as part of the first value or\n"
    "name; names over 19 bytes, which teampick cuts (never inside a UTF-8\n"
    "character); duplicate names; a negative value, which teampick reads as\n"
    "a meeting and which counts as 1 game in fewest and grid --svg; a pair\n"
    "where one team's row says they meet and the other's says not; a team\n"
    "whose row says it plays every other team, or none.\n"
    "\n"
    "A round robin, where every two teams meet, is no problem: teampick reads\n"
    "it as it is written, and one line says so as a note:\n"
    "  numbers.dat:1:1: note: every two teams meet: no two can be picked "
    "together\n"
    "\n";

// Begins with an empty line to stand apart from the option list before it, and ends without one,
// being the last part of a help; the other notes do the same. Problems in the files give status 1
// here, while grid, best, fewest and page only warn of them.
const char checknotes[] =
    "\n"
    "Exit status: 0 when the files are fine, 1 when problems were found, 2\n"
    "for a usage error or a folder that cannot be read.\n";

// The marks are seen from the row's team. If A's row has 2 for B and B's row has 0 for A, row A
// shows > in column B and row B shows < in column A. The SVG picture takes the larger entry, so
// both of those cells show 2, outlined.
const char gridabout[] =
    "\n"
    "Draws the season in DIR as a grid: one row per team, with its number\n"
    "first and its name last, and one column per team, numbered downwards\n"
    "in the lines above. The mark in row A, column B:\n"
    "  #   A and B meet: both rows say so\n"
    "  .   A and B never meet\n"
    "  >   only A's row says they meet; B's row says they never do\n"
    "  <   only B's row says they meet\n"
    "A team's own column is blank. A legend ends the picture; 30 teams fit\n"
    "in 80 columns. The marks are coloured as --color says.\n"
    "\n"
    "With --svg it writes the grid as one SVG picture instead, with no\n"
    "scripts or fonts of its own, for a browser or an image viewer: each\n"
    "cell shows the games of the two teams (the larger of their entries; a\n"
    "negative one is 1 game), shaded by their number; cells where only one\n"
    "row says the teams meet are outlined; names run along both edges.\n"
    "\n";

// Has no status 1: a season with problems is still drawn, with the warning on the error output, so
// a script that wants to know of problems has to run check.
const char gridnotes[] =
    "\n"
    "When teampick reads the files differently from how they look, a\n"
    "warning goes to the error output (see teamplan check).\n"
    "Exit status: 0 when drawn, 2 for a usage error, unreadable files or a\n"
    "file that cannot be written.\n";

// In the ratio bound l is negative, so both -l and k-l are positive. Five teams in a ring, each
// meeting its two neighbours, have n = 5, k = 2 and l about -1.618: 5 x 1.618 / 3.618 is about
// 2.24, so no set has more than 2 teams. The formula needs the same k for every team, hence the
// condition in the text. The bound from groups rests on a simpler fact: teams that all meet each
// other can give a set one team at most.
const char bestabout[] =
    "\n"
    "Finds, by an exact search, the largest sets of teams in DIR no two of\n"
    "which meet; two teams meet when either one's row says so. Writes\n"
    "  largest size: S\n"
    "then one line per set, in order of their team numbers: the numbers,\n"
    "then the names; and last\n"
    "  showing K of C sets\n"
    "where C is how many sets of size S there are in all. With --with the\n"
    "first line is \"largest size with teams T T: S\"; when two of those\n"
    "teams meet, best says which pairs and exits with status 1. With --count\n"
    "the one line is \"S C\" (\"0 0\" when teams given with --with meet).\n"
    "With --one the size is proven and one largest set written, without\n"
    "counting the others and with no \"showing\" line: the quickest answer\n"
    "on a large league.\n"
    "\n"
    "A search stopped before its proof (by --time or Ctrl+C; a second\n"
    "Ctrl+C ends teamplan) writes\n"
    "  largest size found: S (not proven: no set has more than U teams)\n"
    "and the largest sets it found. U is the tighter of the search's bound\n"
    "at its start (groups of teams that all meet give one team each, with\n"
    "reasoning over the groups) and, when every team has the same number k\n"
    "of opponents, the ratio bound n(-l)/(k-l), l the least eigenvalue of\n"
    "the league's matrix. Stopped before it bounds the size below the\n"
    "teams that could be in a set, it says \"(not proven: no bound proven\n"
    "yet)\" instead. A set found that reaches U proves the size: stopped\n"
    "then, it writes \"largest size: S\" (with --one, and status 0), and a\n"
    "count or list ends \"stopped before every such set was counted\".\n"
    "\n";

// Status 1 belongs to --with teams that meet, since no set without meetings can hold them. Status
// 3 means the size is unproven; a set that reaches the bound proves it even in a stopped search,
// and with --one that ends with status 0.
const char bestnotes[] =
    "\n"
    "When teampick reads the files differently from how they look, a\n"
    "warning goes to the error output (see teamplan check). A long search\n"
    "is shared among one thread per CPU teamplan may use (its affinity and\n"
    "cgroup CPU quota); TEAMPLAN_THREADS=N sets N, up to one per core (a\n"
    "value that is not a whole number from 1 up is ignored).\n"
    "Exit status: 0 when found, 1 when teams given with --with meet, 2 for a\n"
    "usage error or unreadable files, 3 when stopped before the proof.\n";

// The games of a pair are the larger entry, not the sum: entries 2 and 3 make 3 games, and -1 and
// 0 make 1. An unproven answer gives both ends of a range. On the example season, 12 teams stopped
// at once give 44 games found and no set below 6, so the true least lies from 6 to 44. A bound no
// higher than the games among the --with teams tells nothing new, as every set holding them plays
// those, and so it is reported as no bound.
const char fewestabout[] =
    "\n"
    "Finds, by an exact search, the sets of K teams in DIR that play the\n"
    "fewest games among themselves, for a league where too few teams never\n"
    "meet. The games of two teams are the larger of their two entries in\n"
    "numbers.dat; a negative entry, which teampick reads as meeting, counts\n"
    "as 1 game. Writes\n"
    "  fewest games among K teams: G\n"
    "then one line per set, in order of their team numbers: the numbers, the\n"
    "names, and the pairs in the set that meet with their games (3-17: 2);\n"
    "and last\n"
    "  showing S of C sets\n"
    "where C is how many sets of K teams play G games in all. When K is at\n"
    "most the largest size that teamplan best finds, G is 0 and the sets are\n"
    "best's sets of that size or parts of larger ones. With --with the first\n"
    "line is \"fewest games among K teams with teams T T: G\"; with --count\n"
    "the one line is \"G C\".\n"
    "\n"
    "A search stopped before its proof (by --time or Ctrl+C; a second\n"
    "Ctrl+C ends teamplan) writes\n"
    "  fewest games found among K teams: G (not proven: no set plays fewer\n"
    "  than L games)\n"
    "and the sets it found that play G games (\"(not proven: no bound proven\n"
    "yet)\" while no bound is above the games among the --with teams). Once\n"
    "G is proven, the first line, \"fewest games among K teams: G\", is\n"
    "written at once, while the sets are still being counted; a count\n"
    "stopped after that ends the list with\n"
    "  showing S sets, stopped before every such set was counted\n"
    "and with --count the error output says \"fewest games among K teams: G\n"
    "(stopped before every such set was counted)\".\n"
    "\n";

// Unlike best there is no status 1: --with teams that meet only add their games to the total.
// Status 3 also covers a proven G whose sets were not all listed, so it does not by itself mean
// that G is in doubt.
const char fewestnotes[] =
    "\n"
    "When teampick reads the files differently from how they look, a\n"
    "warning goes to the error output (see teamplan check). 30 teams take\n"
    "well under a second for K up to 12, 200 teams a few seconds for K up\n"
    "to 6; larger K on large leagues can take very long (see --time). The\n"
    "search is shared among one thread per CPU teamplan may use (its\n"
    "affinity and cgroup CPU quota); TEAMPLAN_THREADS=N sets N, up to one\n"
    "per core (a value that is not a whole number from 1 up is ignored).\n"
    "Exit status: 0 when found, 2 for a usage error or unreadable files, 3\n"
    "when stopped before the proof or before all the sets asked for were\n"
    "listed.\n";

// Two searches are described: teamplan's own, limited by --time while the page is written, and the
// page's, which runs in the browser for whatever the reader picks. They mark an unfinished answer
// differently, "not proven" for the first and "at least" for the second.
const char pageabout[] =
    "\n"
    "Writes the season in DIR as one self-contained web page (HTML with its\n"
    "style, data and script inside; nothing is fetched): the grid of games\n"
    "as grid --svg draws it (up to 100 teams), the teams with what check\n"
    "finds at each, and a picker. Tick a team, or click its name in the\n"
    "grid, to pick it: every team can be picked, and one that meets a pick\n"
    "shows what it costs (\"+3 games: plays Dunfell_Foxes 3 times\"). The\n"
    "summary at the top says the games among the picks, how far they can\n"
    "grow among teams that never meet, and the fewest games of a set of 4,\n"
    "5 or another number of teams holding them, how many such sets there\n"
    "are and one to pick with a click. The picks go into the page's address\n"
    "(#pick=7,4, or names as --with takes them), to share or reload. The\n"
    "page searches in the background, exactly, and says \"at least\" where\n"
    "it stopped before its proof.\n"
    "\n"
    "When the page is written, teamplan's own search finds the largest sets\n"
    "and the fewest games among 4 and among 5 teams, of the league and\n"
    "holding the --with picks, within --time, and the page shows them, \"not\n"
    "proven\" where a search was stopped. The title names the season by its\n"
    "folder, or by --title. With scripts off the page reads as a report of\n"
    "the first picks.\n"
    "\n";

const char pagenotes[] =
    "\n"
    "When teampick reads the files differently from how they look, a\n"
    "warning goes to the error output (see teamplan check).\n"
    "Exit status: 0 when written, 2 for a usage error, unreadable files, a\n"
    "terminal as the output or a file that cannot be written.\n";

const char importabout[] =
    "\n"
    "Turns a list of games into the season's data files DIR/numbers.dat\n"
    "(how often each two teams meet) and DIR/teams.dat (one name a line).\n"
    "GAMES.csv holds one game a row, as a spreadsheet or a league's website\n"
    "exports it (quotes as in CSV); - reads standard input.\n"
    "\n";

// Also holds {sizes} and needs expanded. The doubled backslash in the examples prints a single one
// at the end of the line, so that the command can be pasted into a shell as it stands.
const char importnotes[] =
    "\n"
    "Without --home and --away the header must name the two columns by a\n"
    "home word (home, host, local) and an away word (away, visitor,\n"
    "visiting, guest, road), or as team 1 and team 2: HomeTeam, team_home,\n"
    "home_team_id and Home/Neutral all do. Beside them a column with a\n"
    "score word (score, goals, pts, odds, elo, rank, rating...) is left\n"
    "out. A row equal to the header is skipped, and so are blank rows.\n"
    "\n"
    "Names become one word: each run of spaces turns into _, names longer\n"
    "than 19 bytes are cut there (never inside a UTF-8 character, and a _\n"
    "left at the end is dropped), and the summary lists every name cut.\n"
    "Names that look like one team written two ways are warned of, with\n"
    "the --rename that joins them. A season has {sizes} teams; teampick\n"
    "itself reads exactly 30, and when the games have another number the\n"
    "summary says how to get there.\n"
    "\n"
    "Examples:\n"
    "  teamplan import games.csv --no-header --home 2 --away 3\n"
    "  teamplan import nfl.csv --where schedule_season=2023 \\\n"
    "      --where schedule_playoff=FALSE --drop 'Houston Texans' -o nfl\n"
    "  teamplan import liga.csv --sep ';' --home Heim --away Gast\n"
    "  teamplan import D1.csv --encoding cp1252\n"
    "\n"
    "Every error is reported as FILE:LINE:COLUMN: message, and nothing is\n"
    "written when there is any. The files are written through temporary\n"
    "files and renamed into place, so they are never left half-written.\n"
    "\n"
    "Exit status: 0 files written, 1 an error in the data or the files,\n"
    "2 a usage error, a file that cannot be read or a folder that cannot be\n"
    "made.\n";

const char helpabout[] =
    "\n"
    "Writes the help of COMMAND, as teamplan COMMAND --help does, or without\n"
    "one the help of teamplan, as teamplan --help does.\n"
    "\n";

const char helpnotes[] =
    "\n"
    "Exit status: 0 when written, 2 for an unknown command.\n";

// Takes the limits from teamdata's constants, so a help that uses the mark follows them when they
// change. Limits of 2 and 200 would give "2 to 200".
std::string leaguesizes() {
  return std::to_string(leaguemin) + " to " + std::to_string(leaguemax);
}

// Replaces every {sizes}, searching from the start each time; that ends because the replacement
// holds no mark itself. The lines are not wrapped again, so a hand-broken line needs room for the
// longer text: "2 to 200" is one character longer than its mark. The text must not be null, as a
// std::string is made from it.
std::string expanded(const char *text) {
  std::string s = text;
  const std::string mark = "{sizes}";
  for (std::size_t at; (at = s.find(mark)) != std::string::npos;)
    s.replace(at, mark.size(), leaguesizes());
  return s;
}

// Fills lines word by word up to width bytes, starting after prefix and indenting each later line
// by indent spaces. The result always ends in a newline, and empty words give the prefix alone on
// its line. Lengths are bytes, so a character outside ASCII counts for more than one column.
std::string wrap(const std::string &prefix, const std::string &words,
                 std::size_t indent, std::size_t width, bool brackets) {
  std::string text, line = prefix;
  std::size_t from = 0;
  while (from < words.size()) {
    std::size_t end = from;
    // With brackets set, a space inside [ ] does not end a word: "[-o DIR] CSV" gives "[-o DIR]"
    // and "CSV", so an optional part is never split over two lines. Nesting is counted, and a
    // bracket left open takes the rest of the text into one word.
    for (int depth = 0; end < words.size(); end++) {
      char c = words[end];
      if (brackets && c == '[') depth++;
      if (brackets && c == ']') depth--;
      if (c == ' ' && depth == 0) break;
    }
    std::string word = words.substr(from, end - from);
    bool first = line.size() == prefix.size();
    // The 1 is the space before the word: at width 76, a line of 70 bytes still takes a word of 5
    // but not one of 6. A line without a word yet takes its word whatever the length, so a very
    // long word sticks out past the width instead of being cut.
    if (!first && line.size() + 1 + word.size() > width) {
      text += line + "\n";
      line = std::string(indent, ' ');
      first = true;
    }
    line += (first ? "" : " ") + word;
    // Steps over the space. After the last word this lands one past the end, which ends the loop
    // before substr could be given that position.
    from = end + 1;
  }
  return text + line + "\n";
}

// Fills in {sizes} first, then {default}, then {range}, so an option's description follows its
// table entry. Needs a description that is not null, which optionlines checks. As each search
// starts again from the front, a fallback that held {default} itself would never let the loop end.
std::string optionabout(const commandoption &o) {
  std::string s = expanded(o.about);
  const std::pair<std::string, std::string> marks[] = {
      {"{default}", o.fallback},
      {"{range}", std::to_string(o.lo) + " to " + std::to_string(o.hi)}};
  for (const auto &m : marks)
    for (std::size_t at; (at = s.find(m.first)) != std::string::npos;)
      s.replace(at, m.first.size(), m.second);
  return s;
}

// "  -o, --output DIR": an option's name and value as a help shows them.
static std::string optionhead(const commandoption &o) {
  std::string head = "  ";
  // An option without a letter gets no padding in its place, so its long name starts where the
  // letters of the others do.
  if (o.letter) head += std::string("-") + o.letter + ", ";
  head += std::string("--") + o.name;
  if (o.value) head += std::string(" ") + o.value;
  return head;
}

// Works in two passes, since the column must be known before the first line is written: one over
// the heads to find it, one to write the entries. An option with a null description is left out of
// both, so it is neither shown nor able to widen the column.
std::string optionlines(const std::vector<commandoption> &options) {
  // The column starts at 14 because "  -h, --help" is 12 characters plus a gap of 2. "  -o,
  // --output DIR" is 18 and moves it to 20. A head of 21 or more would need over 22, so it does
  // not count, and one long option cannot squeeze all the descriptions to the right.
  const std::size_t width = 76, most = 22;
  std::size_t column = 14;
  for (const commandoption &o : options)
    if (o.about && optionhead(o).size() + 2 <= most)
      column = std::max(column, optionhead(o).size() + 2);
  std::string text = "Options:\n";
  auto add = [&](const std::string &head, const std::string &about) {
    std::string lead = std::string(column, ' ');
    // A head that leaves a gap of at least two spaces shares its line with the description; a
    // longer one stands alone and the description starts on the next line. Either way lead is
    // exactly column wide, so the first line of the description lines up with those wrapped under
    // it.
    if (head.size() + 2 <= column)
      lead = head + std::string(column - head.size(), ' ');
    else
      text += head + "\n";
    text += wrap(lead, about, column, width, false);
  };
  for (const commandoption &o : options)
    if (o.about) add(optionhead(o), optionabout(o));
  // Added here after the table's options, so a table that described --help itself would show it
  // twice.
  add("  -h, --help", "Show this help.");
  return text;
}
