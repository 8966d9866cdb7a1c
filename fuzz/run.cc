// Fuzz target: whole runs of the dialogue in-process on arbitrary data
// files and typed input, checking that it ends, keeps every pick inside
// the table and writes nothing the dialogue cannot write.
//
// Input: a flags byte (bit 0: no numbers.dat, bit 1: no teams.dat), then
// numbers.dat, a NUL, teams.dat, a NUL and the console input. A missing
// NUL leaves the later parts empty.
#include <cstdint>
#include <cstring>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "dialogue/console.h"
#include "dialogue/dialogue.h"
#include "membuf.h"
#include "teamdata/readdata.h"
#include "teamdata/team.h"

// One input's data files, and what every load must give.
struct season {
  std::string numbers, teams;
  bool nonumbers, noteams;
  short *teament;
  int loads;
  team table[nteams + 1];
};

static void checkpicks(const short *teament) {
  for (int k = 1; k <= 5; k++) check(teament[k] >= 0 && teament[k] <= nteams);
}

// Loads the table as readdata would from the two files; a missing file is
// a stream that failed to open.
static void load(void *arg) {
  season &s = *static_cast<season *>(arg);
  // Every pick of the run before stays in teament until this run
  // overwrites it, so checking here and at the end sees every pick.
  checkpicks(s.teament);
  std::istringstream numbers(s.numbers), teams(s.teams);
  if (s.nonumbers) numbers.setstate(std::ios::failbit);
  if (s.noteams) teams.setstate(std::ios::failbit);
  readnumbers(numbers);
  readnames(teams);
  // The same files give the same table in every run.
  if (s.loads++ == 0)
    std::memcpy(s.table, teamarray, sizeof s.table);
  else
    check(std::memcmp(s.table, teamarray, sizeof s.table) == 0);
}

static const char *const fixed[] = {
    "This program will allow you to select 3-5 teams ",
    "that do not play each other in any given season ",
    "so that you can control multiple teams without  ",
    "ever having to play against yourself and suffer ",
    "a loss. ",
    "Pretty Darn Neat eh?",
    "Enter the number corresponding to the team you wish to select.",
    "You've chosen this team: ",
    "You've chosen these teams: ",
    "These are the teams you've selected : ",
    "",
    "Run Again? (y or n) ",
    "Please answer (y or n) ",
};

static const std::string offer = "Would you like another team? (y or n)";
static const std::string retry = "Please answer (y or n)";
static const std::string badteam = "Please enter a team number from 1 to 30.";

// A line of the fifth-team offer: questions and retries with no line end
// between them where an answer of n was given.
static bool offerline(const std::string &line) {
  size_t p = 0;
  while (p < line.size()) {
    if (line.compare(p, offer.size(), offer) == 0)
      p += offer.size();
    else if (line.compare(p, retry.size(), retry) == 0)
      p += retry.size();
    else
      return false;
  }
  return p > 0;
}

// Every line the dialogue can write with this table.
static std::set<std::string> lines() {
  std::set<std::string> ok(std::begin(fixed), std::end(fixed));
  for (int i = 0; i <= nteams; i++) ok.insert(teamarray[i].name);
  for (int i = 1; i <= nteams; i++)
    ok.insert(std::to_string(i) + ". " + teamarray[i].name);
  for (int x = 1; x <= 10; x++) {
    std::string row = x < 10 ? " " : "";
    for (int c = 0; c < 3; c++) {
      if (c > 0) row += "      ";
      row += std::to_string(x + 10 * c) + ". " + teamarray[x + 10 * c].name;
    }
    ok.insert(row);
  }
  for (int n = 1; n <= 5; n++) {
    std::string prompt = "Enter team " + std::to_string(n) + ": ";
    ok.insert(prompt);
    ok.insert(prompt + badteam);
  }
  return ok;
}

// Splits off the bytes up to the next NUL (or the end).
static std::string part(const char *&p, const char *end) {
  const char *q = p;
  while (q < end && *q != '\0') q++;
  std::string s(p, q);
  p = q < end ? q + 1 : q;
  return s;
}

// How often the text t occurs in s.
static size_t count(const std::string &s, const std::string &t) {
  size_t n = 0;
  for (size_t p = s.find(t); p != std::string::npos; p = s.find(t, p + 1)) n++;
  return n;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  const char *p = reinterpret_cast<const char *>(data) + 1;
  const char *end = reinterpret_cast<const char *>(data) + size;
  static season s;
  s.nonumbers = data[0] & 1;
  s.noteams = data[0] & 2;
  s.numbers = part(p, end);
  s.teams = part(p, end);
  s.loads = 0;
  short teament[6] = {0, 0, 0, 0, 0, 0};
  s.teament = teament;
  std::memset(teamarray, 0, sizeof teamarray);

  membuf inbuf(p, end);
  std::istream in(&inbuf);
  std::ostringstream out;
  conin = &in;
  conout = &out;
  writeerr = 0;
  int status = runloop(load, &s, teament);
  conin = &std::cin;
  conout = &std::cout;

  checkpicks(teament);
  check(status == 0);
  std::string o = out.str();
  check(!o.empty() && o.back() == '\n');
  check(s.loads >= 1);
  std::set<std::string> ok = lines();
  for (size_t b = 0, e; b < o.size(); b = e + 1) {
    e = o.find('\n', b);
    std::string line = o.substr(b, e - b);
    if (!ok.count(line) && !offerline(line)) {
      std::fprintf(stderr, "unexpected line: \"%s\"\n", line.c_str());
      check(false);
    }
  }
  // Every prompt but the last is answered by at least one byte of input,
  // so the dialogue cannot go on once the input is used up.
  size_t inputsize = static_cast<size_t>(end - p);
  size_t prompts = count(o, "Enter team ") + count(o, offer) + count(o, retry) +
                   count(o, "Run Again? (y or n) ");
  check(prompts <= inputsize + 1);
  check(static_cast<size_t>(s.loads) <= inputsize + 1);
  check(inbuf.pos() <= inputsize);
  return 0;
}
