// The separator of a list of games: the one that gives the first rows
// one consistent number of fields.
#include "csv.h"

#include <sstream>
#include <vector>

// The fifth char is the terminating NUL, which ends the loop in findseparator.
const char separators[5] = ",;\t|";

// The bytes taken are gone from in, so the caller has to put a replaybuf over the same buffer to
// read them again. Input that stops exactly at a limit leaves ended false, as end of file was not
// met.
std::string takesample(std::streambuf *in, bool &ended) {
  std::string s;
  int lines = 0;
  ended = false;
  while (lines < 20 && s.size() < 65536) {
    int c = in->sbumpc();
    if (c == EOF) {
      ended = true;
      break;
    }
    s += static_cast<char>(c);
    // A CR LF pair counts twice, so such a file gives about 10 rows, not 20.
    if (c == '\n' || c == '\r') lines++;
  }
  return s;
}

char findseparator(const std::string &sample, bool ended) {
  char best = ',';
  std::size_t bestrows = 0, bestfields = 0;
  for (const char *p = separators; *p; p++) {
    std::istringstream text(sample);
    csvreader r;
    r.in = text.rdbuf();
    r.separator = *p;
    std::vector<std::size_t> counts;
    std::vector<csvfield> fields;
    csverror e;
    for (csvresult got; (got = readrecord(r, fields, e)) != csvend;) {
      bool blank = got == csvrecord && fields.size() == 1 &&
                   fields[0].text.find_first_not_of(" \t") == std::string::npos;
      // A bad record counts as 0 fields, which can't equal a first count of 2 or more.
      if (!blank) counts.push_back(got == csvbad ? 0 : fields.size());
    }
    // The last record of a sample cut short may be cut too.
    if (!ended && counts.size() > 1) counts.pop_back();
    if (counts.empty() || counts[0] < 2) continue;
    std::size_t rows = 0;
    for (std::size_t k = 1; k < counts.size(); k++)
      rows += counts[k] == counts[0];
    // With first counts 2 and 3 and 5 matching rows each, the 3 wins; a full tie keeps the earlier
    // separator. A lone record has 0 matches and still wins on its fields.
    if (rows > bestrows || (rows == bestrows && counts[0] > bestfields)) {
      best = *p;
      bestrows = rows;
      bestfields = counts[0];
    }
  }
  return best;
}

char separatornamed(const std::string &value) {
  if (value == "tab" || value == "TAB" || value == "\\t") return '\t';
  if (value.size() != 1) return 0;
  char c = value[0];
  bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                (c >= '0' && c <= '9');
  // Tab has to pass before the next test, which refuses it with the control characters.
  if (c == '\t') return c;
  if (letter || c == '"' || c <= ' ' || c == 0x7f) return 0;
  return c;
}

std::string separatorshown(char separator) {
  if (separator == '\t') return "tab";
  return std::string("'") + separator + "'";
}

replaybuf::replaybuf(std::string text, std::streambuf *source)
    : sample(std::move(text)), src(source) {}

replaybuf::int_type replaybuf::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (!replayed) {
    replayed = true;
    if (!sample.empty()) {
      // The get area points into sample itself, so sample must not change while it is being read.
      setg(&sample[0], &sample[0], &sample[0] + sample.size());
      return traits_type::to_int_type(*gptr());
    }
  }
  std::streamsize n = src->sgetn(block, sizeof block);
  if (n <= 0) return traits_type::eof();
  setg(block, block, block + n);
  return traits_type::to_int_type(*gptr());
}
