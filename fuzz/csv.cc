// Fuzz target: teamplan's CSV reader on arbitrary bytes, record by record,
// against a slow reference that first turns the bytes into positioned
// characters and then splits them: every field's text, line and column,
// every error's place and kind, where bytes that are not text stop it,
// and the end.
//
// Byte 0: bit 0 set gives a small record limit (bits 1-7 plus 1 bytes),
// clear keeps the default; the rest is the file.
#include <cstdint>
#include <string>
#include <vector>

#include "import/csv.h"
#include "membuf.h"

namespace {
// One character as the reader sees it: a line end of any kind is '\n'.
struct refchar {
  int c;
  int line, column;
  std::size_t offset; // of its first byte in the file
};

// A record or an error found by the reference.
struct refrecord {
  csvresult result;
  std::vector<csvfield> fields;
  csverror err;                            // line and column when bad
  std::string kind;                        // the start of the message when bad
  std::vector<std::pair<int, int>> quotes; // where its quoted fields open
  std::size_t span = 0;     // bytes from its start to where it stops
  int line = 0, column = 0; // where it starts
};
} // namespace

// Where the reference stops short of the end, as the reader must: at a
// zero byte, or where a line skipped after a fault runs past the limit.
struct refstop {
  bool stopped = false, told = false;
  int line = 0, column = 0;
  const char *kind = "";
};

// The characters of the file, each with its place, and one more entry
// for the end: c == -1, or c == -2 at a zero byte, where text ends.
static std::vector<refchar> characters(const std::string &raw) {
  std::vector<refchar> out;
  std::size_t i = 0;
  int line = 1, column = 1;
  while (i < raw.size()) {
    unsigned char b = static_cast<unsigned char>(raw[i]);
    refchar ch{b, line, column, i};
    if (b == 0) {
      out.push_back({-2, line, column, i});
      return out;
    }
    if (b == '\r' || b == '\n') {
      ch.c = '\n';
      i += b == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n' ? 2 : 1;
      line++;
      column = 1;
    } else {
      i++;
      if ((b & 0xc0) != 0x80) column++;
    }
    out.push_back(ch);
  }
  out.push_back({-1, line, column, raw.size()});
  return out;
}

// Skips a UTF-8 byte-order mark at character k, where a record starts (a
// file made by joining files holds one at the start of each): the mark
// takes no column, so the rest of its line moves one column left.
static void skipmark(std::vector<refchar> &ch, std::size_t &k) {
  if (k + 3 >= ch.size() || ch[k].c != 0xef || ch[k + 1].c != 0xbb ||
      ch[k + 2].c != 0xbf)
    return;
  int line = ch[k].line;
  k += 3;
  for (std::size_t j = k; j < ch.size() && ch[j].line == line; j++)
    ch[j].column--;
}

// The record starting at character k; k moves to where the next begins.
// Lines skipped after a fault run at most limit bytes.
static refrecord reference(std::vector<refchar> &ch, std::size_t &k,
                           refstop &stop, std::size_t limit) {
  refrecord r;
  auto told = [&](int line, int column, const char *kind) {
    stop.told = true;
    r.result = csvbad;
    r.err.line = line;
    r.err.column = column;
    r.kind = kind;
    return r;
  };
  const char *zero = "byte 0x00: the file is not text";
  if (stop.stopped) {
    if (stop.told) {
      r.result = csvend;
      return r;
    }
    return told(stop.line, stop.column, stop.kind);
  }
  skipmark(ch, k);
  std::size_t start = k;
  r.line = ch[k].line;
  r.column = ch[k].column;
  auto ended = [&](std::size_t at) {
    r.span = ch[at].offset - ch[start].offset;
  };
  // A record or quote that runs into a zero byte is dropped for it.
  auto atzero = [&](std::size_t at) {
    ended(at);
    stop.stopped = true;
    k = at;
    return told(ch[at].line, ch[at].column, zero);
  };
  auto fail = [&](std::size_t at, int line, int column, const char *kind,
                  bool skip) {
    r.result = csvbad;
    r.err.line = line;
    r.err.column = column;
    r.kind = kind;
    ended(at);
    if (skip) {
      for (std::size_t bytes = 0; ch[at].c >= 0 && ch[at].c != '\n'; at++)
        if (++bytes > limit) {
          stop = {true, false, ch[at + 1].line, ch[at + 1].column,
                  "no line end within"};
          break;
        }
      if (ch[at].c == -2)
        stop = {true, false, ch[at].line, ch[at].column, zero};
      if (ch[at].c == '\n') at++;
    }
    k = at;
    return r;
  };
  if (ch[k].c == -1) {
    r.result = csvend;
    return r;
  }
  if (ch[k].c == -2) return atzero(k);
  for (;;) {
    // Up to the first comma, line end or end, or a quote after blanks only.
    std::size_t j = k;
    bool blank = true;
    while (ch[j].c >= 0 && ch[j].c != '\n' && ch[j].c != ',' &&
           !(ch[j].c == '"' && blank)) {
      if (ch[j].c != ' ' && ch[j].c != '\t') blank = false;
      j++;
    }
    csvfield f;
    if (ch[j].c == '"') {
      f.line = ch[j].line;
      f.column = ch[j].column;
      r.quotes.push_back({f.line, f.column});
      std::size_t q = j + 1;
      for (;;) {
        if (ch[q].c == -2) return atzero(q);
        if (ch[q].c == -1)
          return fail(q, f.line, f.column, "unterminated quoted field", false);
        if (ch[q].c == '"') {
          if (ch[q + 1].c != '"') break;
          f.text += '"';
          q += 2;
          continue;
        }
        f.text += static_cast<char>(ch[q].c);
        q++;
      }
      q++;
      while (ch[q].c == ' ' || ch[q].c == '\t') q++;
      if (ch[q].c == -2) return atzero(q);
      if (ch[q].c != -1 && ch[q].c != ',' && ch[q].c != '\n')
        return fail(q, ch[q].line, ch[q].column, "unexpected ", true);
      j = q;
    } else {
      f.line = ch[k].line;
      f.column = ch[k].column;
      for (std::size_t i = k; i < j; i++) f.text += static_cast<char>(ch[i].c);
    }
    if (ch[j].c == -2) return atzero(j);
    r.fields.push_back(f);
    if (ch[j].c != ',') {
      ended(j);
      r.result = csvrecord;
      k = ch[j].c == -1 ? j : j + 1;
      return r;
    }
    k = j + 1;
  }
}

static bool startswith(const std::string &s, const std::string &prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1) return 0;
  const char *begin = reinterpret_cast<const char *>(data);
  std::string raw(begin + 1, size - 1);
  membuf in(begin + 1, begin + size);
  csvreader r;
  r.in = &in;
  if (data[0] & 1) r.maxrecord = (data[0] >> 1) + 1u;

  std::vector<refchar> ch = characters(raw);
  std::size_t k = 0;
  refstop stop;
  std::vector<csvfield> fields;
  csverror err;
  // Every call uses at least one character, so this many always suffice.
  for (std::size_t calls = 0; calls <= ch.size(); calls++) {
    csvresult got = readrecord(r, fields, err);
    check(in.pos() <= raw.size());
    refrecord want = reference(ch, k, stop, r.maxrecord);
    bool toolong =
        got == csvbad && (startswith(err.message, "record longer") ||
                          startswith(err.message, "quoted field runs"));
    if (toolong) {
      // The limit counts bytes of the record, so only a record longer than
      // it can break it; the error names its start or one of its quotes.
      // Reading on from there is not compared.
      check(want.result != csvend);
      check(want.span > r.maxrecord);
      bool named = false;
      if (startswith(err.message, "record longer"))
        named = err.line == want.line && err.column == want.column;
      for (const auto &q : want.quotes)
        named = named || (q.first == err.line && q.second == err.column);
      check(named);
      return 0;
    }
    check(got == want.result);
    if (got == csvend) {
      // Up to the zero byte, or where the reading stopped, or all of it.
      bool atzero = stop.stopped && stop.kind[0] == 'b';
      if (atzero)
        check(in.pos() == ch.back().offset);
      else
        check(in.pos() <= raw.size() &&
              (stop.stopped || in.pos() == raw.size()));
      // The end stays the end.
      check(readrecord(r, fields, err) == csvend);
      return 0;
    }
    if (got == csvbad) {
      check(err.line == want.err.line && err.column == want.err.column);
      check(startswith(err.message, want.kind));
      continue;
    }
    check(fields.size() == want.fields.size());
    for (std::size_t i = 0; i < fields.size(); i++) {
      check(fields[i].text == want.fields[i].text);
      check(fields[i].line == want.fields[i].line);
      check(fields[i].column == want.fields[i].column);
    }
  }
  check(false); // the reader never reached the end
  return 0;
}
