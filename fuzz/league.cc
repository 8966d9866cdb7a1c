// Fuzz target: teamplan's league reader on arbitrary data files of 2 to 40
// teams. It must read what teampick's own reading reads, every place it
// reports must point at the byte it names, and `check` must exit with the
// status its verdict gives.
//
// Input: byte 0 gives the number of teams (2 + byte % 39); byte 1 flags a
// missing file (bit 0: no numbers.dat, bit 1: no teams.dat); then
// numbers.dat, a NUL and teams.dat (a missing NUL leaves teams.dat empty).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <istream>
#include <sstream>
#include <string>
#include <vector>

#include "league/check.h"
#include "league/league.h"
#include "membuf.h"
#include "season/season.h"
#include "teamdata/extract.h"
#include "teamdata/readdata.h"
#include "teamdata/team.h"

static std::string scratchdir;

// Removes the scratch folder when the fuzzer ends.
static void dropscratch() {
  for (const char *f : {"/numbers.dat", "/teams.dat"})
    std::remove((scratchdir + f).c_str());
  rmdir(scratchdir.c_str());
}

// A scratch folder of this process's own, made on first use.
static const std::string &scratch() {
  if (scratchdir.empty()) {
    char name[] = "/tmp/fuzz_league.XXXXXX";
    check(mkdtemp(name) != nullptr);
    scratchdir = name;
    std::atexit(dropscratch);
  }
  return scratchdir;
}

static void put(const std::string &path, const std::string &bytes,
                bool present) {
  std::remove(path.c_str());
  if (!present) return;
  std::ofstream out(path, std::ios::out | std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  check(out.good());
}

// Checks that p names a place in bytes: its offset within them (the end
// included) and the line and column counted up to it.
static void checkplace(const place &p, const std::string &bytes) {
  check(p.offset >= 0 && static_cast<std::size_t>(p.offset) <= bytes.size());
  long long line = 1, column = 1;
  for (long long i = 0; i < p.offset; i++) {
    if (bytes[static_cast<std::size_t>(i)] == '\n') {
      line++;
      column = 1;
    } else {
      column++;
    }
  }
  check(p.line == line && p.column == column);
}

// The byte at p, or -1 at the end.
static int byteat(const place &p, const std::string &bytes) {
  std::size_t i = static_cast<std::size_t>(p.offset);
  return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : -1;
}

// True when p is where a word starts as teampick reads it: a byte that
// neither separates words nor ends the file.
static bool wordstart(const place &p, const std::string &bytes) {
  int c = byteat(p, bytes);
  return c >= 0 && c != 26 && !iswhite(c);
}

static bool startswith(const std::string &s, const char *prefix) {
  return s.compare(0, std::strlen(prefix), prefix) == 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 2) return 0;
  int n = 2 + data[0] % 39;
  bool nonumbers = data[1] & 1, noteams = data[1] & 2;
  std::string rest(reinterpret_cast<const char *>(data) + 2, size - 2);
  std::size_t nul = rest.find('\0');
  std::string numbers = rest.substr(0, nul);
  std::string teams = nul == std::string::npos ? "" : rest.substr(nul + 1);
  if (nonumbers) numbers.clear();
  if (noteams) teams.clear();
  const std::string &dir = scratch();
  put(dir + "/numbers.dat", numbers, !nonumbers);
  put(dir + "/teams.dat", teams, !noteams);

  // Read as check reads it, through the season's folder on the real disk.
  season s;
  std::ostringstream readerr;
  bool read = readforcheck(realdisk(), {dir, "", n}, s, readerr);
  check(read && readerr.str().empty()); // the fuzzed files always read
  const league &lg = s.lg;
  const std::vector<finding> &found = s.found;
  check(lg.n == n);

  // teampick's reading of the same bytes: readnumbers and readnames for its
  // 30 teams, the same extractions in the same order for other sizes; a
  // missing file reads as an empty one.
  std::size_t cells = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  std::vector<short> value(cells, 0);
  std::vector<std::string> name(static_cast<std::size_t>(n));
  long long nread = 0;
  int nnames = 0;
  {
    membuf nb(numbers.data(), numbers.data() + numbers.size());
    std::istream in(&nb);
    membuf tb(teams.data(), teams.data() + teams.size());
    std::istream tin(&tb);
    if (n == nteams) {
      std::memset(teamarray, 0, sizeof teamarray);
      readnumbers(in);
      readnames(tin);
      for (int x = 0; x < n; x++) {
        for (int y = 0; y < n; y++)
          value[static_cast<std::size_t>(x * n + y)] =
              teamarray[x + 1].opponents[y + 1];
        name[static_cast<std::size_t>(x)] = teamarray[x + 1].name;
      }
      // How far the reading got, from a second pass of the extractions.
      membuf nb2(numbers.data(), numbers.data() + numbers.size());
      std::istream in2(&nb2);
      short v = 0;
      while (nread < static_cast<long long>(cells) && readint(in2, true, v))
        nread++;
      membuf tb2(teams.data(), teams.data() + teams.size());
      std::istream tin2(&tb2);
      char word[namemax + 1];
      while (nnames < n && readword(tin2, true, word)) nnames++;
    } else {
      for (std::size_t k = 0; k < cells; k++)
        if (readint(in, true, value[k])) nread++;
      for (int k = 0; k < n; k++) {
        char word[namemax + 1];
        if (readword(tin, true, word)) nnames++;
        name[static_cast<std::size_t>(k)] = word;
      }
    }
  }
  check(lg.value == value);
  check(namewords(lg) == name);
  check(lg.nread == nread);
  check(lg.nnames == nnames);

  // Every entry and name read starts where the reader says.
  for (long long k = 0; k < lg.nread; k++) {
    const place &p = lg.where[static_cast<std::size_t>(k)];
    checkplace(p, numbers);
    int c = byteat(p, numbers);
    check(c == '+' || c == '-' || (c >= '0' && c <= '9'));
  }
  for (int k = 0; k < lg.nnames; k++) {
    const place &p = lg.namewhere[static_cast<std::size_t>(k)];
    checkplace(p, teams);
    check(wordstart(p, teams));
    check(teams[static_cast<std::size_t>(p.offset)] ==
          lg.name[static_cast<std::size_t>(k)].word[0]);
  }

  // Every finding with a place points at what it talks about.
  std::vector<finding> cross = crosscheck(lg);
  std::vector<finding> all = found;
  all.insert(all.end(), cross.begin(), cross.end());
  for (const finding &f : all) {
    check(f.file == "numbers.dat" || f.file == "teams.dat");
    bool isnumbers = f.file == "numbers.dat";
    if (!f.placed) {
      // Only a file that cannot be opened has no place.
      check(isnumbers ? nonumbers : noteams);
      continue;
    }
    const std::string &bytes = isnumbers ? numbers : teams;
    checkplace(f.at, bytes);
    if (startswith(f.text, "a Ctrl+Z"))
      check(byteat(f.at, bytes) == 26);
    else if (startswith(f.text, "the file ends after"))
      check(byteat(f.at, bytes) == -1 || byteat(f.at, bytes) == 26);
    else
      check(wordstart(f.at, bytes));
  }

  // check's verdict and its exit status.
  std::ostringstream out;
  int status = reportcheck(lg, found, s.size, s.stopped, s.mixed, out);
  std::vector<std::string> lines;
  std::istringstream text(out.str());
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  check(!lines.empty());
  std::size_t facts = 0;
  for (const finding &f : all) facts += f.fact;
  std::size_t problems = all.size() - facts + (n != nteams ? 1 : 0);
  if (status == 0) {
    check(problems == 0);
    check(lines.size() == facts + 1);
    check(startswith(lines.back(), "numbers.dat and teams.dat are fine: "));
    long long meet = 0;
    for (int a = 0; a < n; a++)
      for (int b = a + 1; b < n; b++) meet += plays(lg, a, b);
    check(startswith(lines.back().substr(36), (std::to_string(n) + " teams, " +
                                               std::to_string(meet) + " pair")
                                                  .c_str()));
  } else {
    check(status == 1);
    check(problems > 0);
    check(lines.size() == problems + facts + 1);
    check(lines.back() == std::to_string(problems) +
                              (problems == 1 ? " problem" : " problems") +
                              " found");
  }
  return 0;
}
