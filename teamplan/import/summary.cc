// The summary of an import and the next command to run, quoted for the
// shell.
#include "summary.h"

#include <cerrno>
#include <cstring>

#include "importerrors.h"
#include "path.h"
#include "team.h"
#include "teamname.h"
#include "utf8.h"

std::string infolder(const std::string &dir, const char *name) {
  return joinpath(dir == "." ? "" : dir, name);
}

std::string shellword(const std::string &s) {
  bool plain = true;
  for (char c : s)
    plain = plain && (std::strchr("/._-+,:@%=~", c) || (c >= '0' && c <= '9') ||
                      (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
  if (plain && !s.empty()) return s;
  std::string q = "\"";
  for (char c : s) {
    if (std::strchr("\"\\$`", c)) q += '\\';
    q += c;
  }
  return q + "\"";
}

// "1 row" or "3 rows", and the like.
static std::string counted(unsigned long n, const char *one, const char *many) {
  return decimal(n) + " " + (n == 1 ? one : many);
}

// The lines on the rows and teams left out.
static std::string leftout(const gamelist &s) {
  std::string text;
  if (s.filtered > 0)
    text += "Left out " + counted(s.filtered, "row", "rows") + " by --where.\n";
  if (s.headers > 0)
    text += "Skipped " + counted(s.headers, "row", "rows") +
            " repeating the header.\n";
  if (s.dropgames > 0 || !s.dropped.empty()) {
    std::string names;
    std::size_t count = 0, all = 0;
    for (const droppedteam &d : s.dropped) all += d.names.size();
    for (const droppedteam &d : s.dropped)
      for (const std::string &name : d.names) {
        count++;
        names += (count == 1     ? ""
                  : count == all ? " and "
                                 : ", ") +
                 inquotes(name);
      }
    text += "Dropped " + names + " (--drop) with " +
            counted(s.dropgames, "game", "games") + ".\n";
  }
  return text;
}

// The names cut for teams.dat, each with its full form.
static std::string cutnames(const gamelist &s, const std::vector<int> &order) {
  std::string cut;
  for (int k : order) {
    const teamentry &t = s.teams[static_cast<std::size_t>(k)];
    std::string w = cutword(t.word);
    if (w == t.word) continue;
    // Padded to line up in characters, not bytes.
    std::size_t shown = 0;
    for (char c : w) shown += !iscontinuation(static_cast<unsigned char>(c));
    cut += "  " + w + std::string(21 - shown, ' ') + "for " + inquotes(t.name) +
           "\n";
  }
  if (cut.empty()) return "";
  return "Names cut to " + std::to_string(namemax) +
         " bytes in teams.dat (teampick reads no more):\n" + cut;
}

int writesummary(const gamelist &s, const std::vector<int> &order,
                 const std::string &file, const std::string &dir, bool made,
                 const std::string &pnum, const std::string &pteam,
                 std::FILE *out, std::FILE *err) {
  std::size_t n = order.size();
  std::size_t pairs = n * (n - 1) / 2, meet = s.pairs.size();
  std::string arg = dir == "." ? "" : " " + shellword(dir);
  std::string text =
      "Read " + decimal(s.games) + (s.games == 1 ? " game" : " games") +
      " between " + decimal(n) + " teams from " + file + ".\n" + leftout(s) +
      "Pairs of teams: " + decimal(pairs) + "; " + decimal(meet) + " meet, " +
      decimal(pairs - meet) + " never meet.\n" +
      (made ? "Made the folder " + dir + ".\n" : "") + "Wrote " + pnum + " and " +
      pteam + ".\n" + cutnames(s, order);
  if (meet == pairs) {
    // No two teams can be picked together: teampick would show empty
    // lists and teamplan best sets of one.
    text += "Note: every two teams meet: no two can be picked together.\n";
  } else if (n == 30) {
    text += "Next: check them with 'teamplan check" + arg +
            "', then run teampick in " + (dir == "." ? "this folder" : dir) +
            ".\n";
  } else {
    text += "Note: teampick itself reads exactly 30 teams, so with " +
            decimal(n) + " teams only teamplan can use these files.\n" +
            "Next: check them with 'teamplan check" + arg +
            "', then plan with 'teamplan best" + arg + "'.\n";
  }
  std::fputs(text.c_str(), out);
  if (std::fflush(out) != 0 || std::ferror(out)) {
    std::fprintf(err, "teamplan: cannot write the summary: %s\n",
                 std::strerror(errno));
    return 1;
  }
  return 0;
}
