// Fuzz target: `teamplan import` in-process on arbitrary bytes as a list
// of games (home team in column 1, away team in column 2, no header row),
// into a scratch folder (a UTF-16 byte-order mark makes the rest UTF-16,
// as it does for the import). Either it fails and writes nothing, or it writes
// two files that teampick's own reading loads back with the game counts
// of a second reading of the bytes made here; and it fails exactly when
// that reading finds a fault.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <istream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "import/csv.h"
#include "import/teamname.h"
#include "membuf.h"
#include "teamdata/extract.h"
#include "teamdata/readdata.h"
#include "teamdata/team.h"
#include "teamdata/utf8.h"
#include "teamplan/commands.h"

static std::string scratchdir;

// Removes the scratch folder when the fuzzer ends.
static void dropscratch() {
  for (const char *f : {"/out/numbers.dat", "/out/teams.dat", "/games.csv"})
    std::remove((scratchdir + f).c_str());
  rmdir((scratchdir + "/out").c_str());
  rmdir(scratchdir.c_str());
}

// A scratch folder of this process's own, made on first use, with the
// list of games and a folder to import into.
static const std::string &scratch() {
  if (scratchdir.empty()) {
    // A successful import syncs three times: memory-backed /dev/shm keeps
    // that from setting the pace.
    struct stat st;
    std::string base =
        stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) ? "/dev/shm" : "/tmp";
    std::string name = base + "/fuzz_import.XXXXXX";
    check(mkdtemp(&name[0]) != nullptr);
    scratchdir = name;
    check(mkdir((scratchdir + "/out").c_str(), 0700) == 0);
    std::atexit(dropscratch);
  }
  return scratchdir;
}

static bool exists(const std::string &path) {
  return access(path.c_str(), F_OK) == 0;
}

static std::string slurp(const std::string &path) {
  std::ifstream in(path, std::ios::in | std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the import with its output thrown away (FUZZ_VERBOSE keeps it).
static int runquietly(const std::string &games, const std::string &dir) {
  std::vector<std::string> args = {"import",      games,    "-o", dir,
                                   "--no-header", "--home", "1",  "--away",
                                   "2",           "--sep",  ","};
  std::vector<char *> argv;
  for (std::string &a : args) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  static const bool verbose = std::getenv("FUZZ_VERBOSE") != nullptr;
  int saved[2] = {-1, -1};
  if (!verbose) {
    std::fflush(stdout);
    std::fflush(stderr);
    int null = open("/dev/null", O_WRONLY);
    check(null >= 0);
    for (int fd = 1; fd <= 2; fd++) {
      saved[fd - 1] = dup(fd);
      check(saved[fd - 1] >= 0 && dup2(null, fd) == fd);
    }
    close(null);
  }
  int status = runcommand(static_cast<int>(args.size()), argv.data());
  if (!verbose) {
    std::fflush(stdout);
    std::fflush(stderr);
    for (int fd = 1; fd <= 2; fd++) {
      check(dup2(saved[fd - 1], fd) == fd);
      close(saved[fd - 1]);
    }
  }
  return status;
}

// The bytes as the import reads them: a file that starts with a UTF-16
// byte-order mark (FF FE little-endian, FE FF big-endian) is UTF-16 and
// becomes UTF-8, as a spreadsheet's "Unicode text" should; any other file
// is taken as it is, to be checked as UTF-8. False for UTF-16 that does
// not decode: a lone last byte, or half of a surrogate pair.
static bool astext(const uint8_t *data, size_t size, std::string &text) {
  bool little = size >= 2 && data[0] == 0xff && data[1] == 0xfe;
  bool big = size >= 2 && data[0] == 0xfe && data[1] == 0xff;
  if (!little && !big) {
    text.assign(reinterpret_cast<const char *>(data), size);
    return true;
  }
  text.clear();
  if (size % 2 != 0) return false;
  auto unit = [&](size_t at) -> unsigned {
    unsigned a = data[at], b = data[at + 1];
    return little ? (b << 8 | a) : (a << 8 | b);
  };
  for (size_t at = 2; at < size; at += 2) {
    unsigned u = unit(at);
    if (u >= 0xdc00 && u <= 0xdfff) return false;
    if (u >= 0xd800 && u <= 0xdbff) {
      if (at + 2 >= size) return false;
      unsigned low = unit(at + 2);
      if (low < 0xdc00 || low > 0xdfff) return false;
      u = 0x10000 + ((u - 0xd800) << 10) + (low - 0xdc00);
      at += 2;
    }
    // UTF-8 by hand: 1 to 4 bytes.
    if (u < 0x80) {
      text += static_cast<char>(u);
    } else if (u < 0x800) {
      text += static_cast<char>(0xc0 | u >> 6);
      text += static_cast<char>(0x80 | (u & 0x3f));
    } else if (u < 0x10000) {
      text += static_cast<char>(0xe0 | u >> 12);
      text += static_cast<char>(0x80 | (u >> 6 & 0x3f));
      text += static_cast<char>(0x80 | (u & 0x3f));
    } else {
      text += static_cast<char>(0xf0 | u >> 18);
      text += static_cast<char>(0x80 | (u >> 12 & 0x3f));
      text += static_cast<char>(0x80 | (u >> 6 & 0x3f));
      text += static_cast<char>(0x80 | (u & 0x3f));
    }
  }
  return true;
}

// A name without the blanks around it: ASCII whitespace and the no-break
// space (C2 A0), stripped from both ends.
static std::string trimmed(std::string s) {
  auto blankatend = [&](bool front) -> std::size_t {
    if (s.empty()) return 0;
    unsigned char c = static_cast<unsigned char>(front ? s.front() : s.back());
    if (std::strchr(" \t\n\v\f\r", c) && c != 0) return 1;
    if (s.size() >= 2 && (front ? s.compare(0, 2, "\xc2\xa0") == 0
                                : s.compare(s.size() - 2, 2, "\xc2\xa0") == 0))
      return 2;
    if (s.size() >= 3 &&
        (front ? s.compare(0, 3, "\xef\xbb\xbf") == 0
               : s.compare(s.size() - 3, 3, "\xef\xbb\xbf") == 0))
      return 3;
    return 0;
  };
  for (std::size_t k; (k = blankatend(false)) > 0;) s.resize(s.size() - k);
  for (std::size_t k; (k = blankatend(true)) > 0;) s.erase(0, k);
  return s;
}

// A byte a name in teams.dat cannot hold: a control byte other than
// whitespace, or DEL.
static bool control(const std::string &s) {
  for (char ch : s) {
    unsigned char c = static_cast<unsigned char>(ch);
    if ((c < 0x20 && !std::strchr(" \t\n\v\f\r", c)) || c == 0 || c == 0x7f)
      return true;
  }
  return false;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string &dir = scratch();
  const std::string games = dir + "/games.csv", out = dir + "/out";
  const std::string numbersfile = out + "/numbers.dat",
                    teamsfile = out + "/teams.dat";
  {
    std::ofstream f(games, std::ios::out | std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char *>(data),
            static_cast<std::streamsize>(size));
    f.close();
    check(f.good());
  }
  std::remove(numbersfile.c_str());
  std::remove(teamsfile.c_str());

  // The second reading: records from the CSV reader, the rest here.
  std::map<std::pair<std::string, std::string>, unsigned long> count;
  std::set<std::string> names;
  unsigned long total = 0;
  std::string text;
  bool bad = !astext(data, size, text);
  {
    membuf in(text.data(), text.data() + text.size());
    csvreader r;
    r.in = &in;
    std::vector<csvfield> row;
    // Past a UTF-16 mark the text is UTF-8 by now; any other byte than
    // UTF-8 fails the import, and so does a zero byte: no text holds one.
    const unsigned char *u =
        reinterpret_cast<const unsigned char *>(text.data());
    for (std::size_t i = 0; i < text.size();) {
      std::size_t n = u[i] < 0x80 ? 1 : utf8length(text.data(), text.size(), i);
      // utf8length knows the lengths; overlong forms, surrogates and code
      // points past U+10FFFF are ruled out here.
      unsigned second = n > 1 ? u[i + 1] : 0x80;
      if ((u[i] == 0xe0 && second < 0xa0) || (u[i] == 0xed && second > 0x9f) ||
          (u[i] == 0xf0 && second < 0x90) || (u[i] == 0xf4 && second > 0x8f) ||
          u[i] == 0)
        n = 0;
      if (n == 0) {
        bad = true;
        break;
      }
      i += n;
    }
    csverror err;
    csvresult got;
    while ((got = readrecord(r, row, err)) != csvend) {
      if (got == csvbad) {
        bad = true;
        continue;
      }
      bool blank = true;
      for (const csvfield &f : row) blank = blank && trimmed(f.text).empty();
      if (blank) continue;
      if (row.size() < 2) {
        bad = true;
        continue;
      }
      // The rules for names drop the characters that show as nothing or
      // turn the text around them (the warning about them is not checked
      // here) and refuse a name with a byte that is not UTF-8.
      cleanname h = cleaned(row[0].text), a = cleaned(row[1].text);
      std::string home = h.name, away = a.name;
      bool ok = h.refused.empty() && a.refused.empty();
      for (const std::string *t : {&home, &away})
        if (t->empty() || t->size() > 255 || control(*t)) ok = false;
      if (!ok || home == away) {
        bad = true;
        continue;
      }
      names.insert(home);
      names.insert(away);
      count[{std::min(home, away), std::max(home, away)}]++;
      total++;
    }
  }
  if (total == 0 || names.size() > 1000) bad = true;
  for (const auto &c : count)
    if (c.second > 32767) bad = true;
  // What teams.dat holds for each team, in the order it holds them.
  std::map<std::string, std::string> wordof;
  std::set<std::string> words;
  for (const std::string &t : names) {
    std::string w = cutword(oneword(t));
    if (!words.insert(w).second) bad = true;
    wordof[t] = w;
  }

  int status = runquietly(games, out);
  if (bad) {
    if (status != 1)
      std::fprintf(stderr, "fuzz_import: status %d, a fault expected\n",
                   status);
    check(status == 1);
    check(!exists(numbersfile) && !exists(teamsfile));
    return 0;
  }
  if (status != 0)
    std::fprintf(stderr, "fuzz_import: status %d, no fault expected\n", status);
  check(status == 0);
  check(exists(numbersfile) && exists(teamsfile));

  // Loads them back as teampick does: readnumbers and readnames for 30
  // teams, the same extractions for other sizes.
  const std::string numbers = slurp(numbersfile), teams = slurp(teamsfile);
  const int n = static_cast<int>(names.size());
  const std::size_t un = names.size();
  std::vector<short> value(un * un, -1);
  std::vector<std::string> name(un);
  membuf nb(numbers.data(), numbers.data() + numbers.size());
  std::istream nin(&nb);
  membuf tb(teams.data(), teams.data() + teams.size());
  std::istream tin(&tb);
  if (n == nteams) {
    std::memset(teamarray, 0xff, sizeof teamarray);
    readnumbers(nin);
    readnames(tin);
    for (std::size_t x = 0; x < un; x++) {
      for (std::size_t y = 0; y < un; y++)
        value[x * un + y] = teamarray[x + 1].opponents[y + 1];
      name[x] = teamarray[x + 1].name;
    }
  } else {
    for (short &v : value) check(readint(nin, true, v));
    for (std::string &s : name) {
      char word[namemax + 1];
      check(readword(tin, true, word));
      s = word;
    }
  }
  check(nin.good() && tin.good());
  // Nothing is left over for a reader of a larger season to take.
  check(skipblank(&nb, true) == EOF && skipblank(&tb, true) == EOF);

  // The teams in the order of their words (by number when every word is
  // the same text around one run of digits), and every pair's count.
  std::vector<std::string> byword(words.begin(), words.end());
  std::vector<std::string> around, number;
  bool numbered = !byword.empty();
  const char *digitchars = "0123456789";
  for (const std::string &w : byword) {
    std::size_t from = w.find_first_of(digitchars);
    std::size_t to = from == std::string::npos
                         ? from
                         : w.find_first_not_of(digitchars, from);
    if (to == std::string::npos) to = w.size();
    bool one = from != std::string::npos &&
               w.find_first_of(digitchars, to) == std::string::npos;
    numbered = numbered && one;
    if (!one) break;
    std::string digits = w.substr(from, to - from);
    while (digits.size() > 1 && digits[0] == '0') digits.erase(0, 1);
    around.push_back(w.substr(0, from) + '\x01' + w.substr(to));
    number.push_back(digits);
  }
  for (const std::string &a : around) numbered = numbered && a == around[0];
  if (numbered) {
    std::vector<std::size_t> at(byword.size());
    for (std::size_t i = 0; i < at.size(); i++) at[i] = i;
    std::stable_sort(at.begin(), at.end(), [&](std::size_t a, std::size_t b) {
      if (number[a].size() != number[b].size())
        return number[a].size() < number[b].size();
      return number[a] < number[b];
    });
    std::vector<std::string> sorted;
    for (std::size_t i : at) sorted.push_back(byword[i]);
    byword = sorted;
  }
  check(name == byword);
  std::map<std::string, std::string> teamof;
  for (const auto &w : wordof) teamof[w.second] = w.first;
  for (std::size_t x = 0; x < un; x++)
    for (std::size_t y = 0; y < un; y++) {
      const std::string &a = teamof[name[x]], &b = teamof[name[y]];
      auto it = count.find({std::min(a, b), std::max(a, b)});
      unsigned long want = x == y || it == count.end() ? 0 : it->second;
      check(value[x * un + y] == static_cast<short>(want));
    }
  return 0;
}
