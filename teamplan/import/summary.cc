// The summary of an import and the next command to run, quoted for the
// shell.
#include "summary.h"

#include <cerrno>
#include <cstring>

#include "importerrors.h"
#include "path.h"

std::string infolder(const std::string &dir, const char *name) {
  return joinpath(dir == "." ? "" : dir, name);
}

// s as one word for a shell command line, quoted when it needs to be.
static std::string shellword(const std::string &s) {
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

int writesummary(const gamelist &s, std::size_t n, const std::string &file,
                 const std::string &dir, const std::string &pnum,
                 const std::string &pteam, std::FILE *out, std::FILE *err) {
  std::size_t pairs = n * (n - 1) / 2, meet = s.pairs.size();
  std::string arg = dir == "." ? "" : " " + shellword(dir);
  std::string text =
      "Read " + decimal(s.games) + (s.games == 1 ? " game" : " games") +
      " between " + decimal(n) + " teams from " + file + ".\n" +
      "Pairs of teams: " + decimal(pairs) + "; " + decimal(meet) + " meet, " +
      decimal(pairs - meet) + " never meet.\n" + "Wrote " + pnum + " and " +
      pteam + ".\n";
  if (n == 30) {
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
