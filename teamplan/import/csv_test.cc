// Tests of the CSV reader and of turning team names into one word.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "csv.h"
#include "teamname.h"

// Every record of text as "line:column[field]..." lines; a bad record as
// "!line:column message"; maxrecord as given.
static std::string records(const std::string &text,
                           std::size_t maxrecord = 1024 * 1024) {
  std::istringstream in(text);
  csvreader r;
  r.in = in.rdbuf();
  r.maxrecord = maxrecord;
  std::vector<csvfield> fields;
  csverror err;
  std::string out;
  for (;;) {
    csvresult got = readrecord(r, fields, err);
    if (got == csvend) return out;
    if (got == csvbad) {
      out += "!" + std::to_string(err.line) + ":" + std::to_string(err.column) +
             " " + err.message + "\n";
      // The loop goes on after a fault because the reader has skipped past the bad line, so the
      // records behind it still reach out; a fault that stops reading is followed by csvend.
      continue;
    }
    // Places and brackets show how the text was split: a,b gives 1:1[a]1:3[b], and a blank second
    // line gives 2:1[].
    for (const csvfield &f : fields)
      out += std::to_string(f.line) + ":" + std::to_string(f.column) + "[" +
             f.text + "]";
    out += "\n";
  }
}

TEST(Csv, Dialect) {
  struct {
    const char *name;
    std::string text;
    std::string want;
  } cases[] = {
      {"plain LF", "a,b\nc,d\n", "1:1[a]1:3[b]\n2:1[c]2:3[d]\n"},
      {"no line end at the end", "a,b\nc,d", "1:1[a]1:3[b]\n2:1[c]2:3[d]\n"},
      {"CR LF", "a,b\r\nc,d\r\n", "1:1[a]1:3[b]\n2:1[c]2:3[d]\n"},
      {"lone CR", "a,b\rc,d\r", "1:1[a]1:3[b]\n2:1[c]2:3[d]\n"},
      {"quoted fields before CR LF and CR", "\"a\"\r\n\"b\"\rc\n",
       "1:1[a]\n2:1[b]\n3:1[c]\n"},
      {"empty fields and a trailing comma", ",x,\n", "1:1[]1:2[x]1:4[]\n"},
      {"blank line is a record of one blank field", "a\n\nb\n",
       "1:1[a]\n2:1[]\n3:1[b]\n"},
      {"quoted comma, quote and line ends",
       "\"a,b\",\"say \"\"hi\"\"\",\"x\r\ny\nz\"\nnext\n",
       "1:1[a,b]1:7[say \"hi\"]1:20[x\ny\nz]\n4:1[next]\n"},
      {"empty quoted field", "\"\",b\n", "1:1[]1:4[b]\n"},
      {"spaces around a quoted field are dropped", "a,  \"b c\"  ,d\n",
       "1:1[a]1:5[b c]1:13[d]\n"},
      {"a quote inside an unquoted field is kept", "5\" x,b\n",
       "1:1[5\" x]1:6[b]\n"},
      {"byte-order mark skipped",
       "\xef\xbb\xbf"
       "a,b\n",
       "1:1[a]1:3[b]\n"},
      {"only the first bytes of a mark are kept",
       "\xef\xbb"
       "A,b\n",
       "1:1[\xef\xbb"
       "A]1:4[b]\n"},
      {"a mark at the start of a later record is skipped, as files joined "
       "with cat carry one",
       "a\n\xef\xbb\xbf"
       "b\n",
       "1:1[a]\n2:1[b]\n"},
      {"a mark inside a record is text",
       "a,\xef\xbb\xbf"
       "b\n",
       "1:1[a]1:3[\xef\xbb\xbf"
       "b]\n"},
      {"columns count UTF-8 characters", "\xc3\xa9t\xc3\xa9,b\n",
       "1:1[\xc3\xa9t\xc3\xa9]1:5[b]\n"},
      {"empty input", "", ""},
      {"unterminated quote", "a,b\nc,\"d\ne\n",
       "1:1[a]1:3[b]\n!2:3 unterminated quoted field: the quote opened "
       "here is never closed\n"},
      {"text after a closing quote, reading goes on", "\"a\"x,b\nc,d\n",
       "!1:4 unexpected 'x' after a closing quote (a quote inside a quoted "
       "field is written twice: \"\")\n2:1[c]2:3[d]\n"},
      {"control byte after a closing quote", "\"a\"\x01\n",
       "!1:4 unexpected byte 0x01 after a closing quote (a quote inside a "
       "quoted field is written twice: \"\")\n"},
  };
  for (const auto &c : cases) EXPECT_EQ(records(c.text), c.want) << c.name;
}

TEST(Csv, LongRecords) {
  // The limit counts every byte of a record but its line end.
  EXPECT_EQ(records("abcd,e\nf\n", 6), "1:1[abcd]1:6[e]\n2:1[f]\n");
  EXPECT_EQ(records("abcd,ef\ng\n", 6),
            "!1:1 record longer than 6 bytes\n2:1[g]\n");
  // Separators count too: seven commas pass the limit though every field is empty.
  EXPECT_EQ(records(",,,,,,,\n", 6), "!1:1 record longer than 6 bytes\n");
  // The fault points at the opening quote. The skip goes to the end of that line, not of the
  // quoted field, so ij" is read as a new record, its quote plain text inside an unquoted field.
  EXPECT_EQ(records("a,\"bcdefgh\nij\"\nk\n", 6),
            "!1:3 quoted field runs past 6 bytes: is its closing quote "
            "missing?\n2:1[ij\"]\n3:1[k]\n");
}

// The cut keeps at most 19 bytes. Los_Angeles_Dodgers is exactly 19 and stays whole;
// Los_Angeles_Angels_of_Anaheim cut there would end in an underscore, so 18 bytes remain.
TEST(TeamName, OneWord) {
  struct {
    std::string in, trimmed, word, cut;
  } cases[] = {
      {"  Boston  ", "Boston", "Boston", "Boston"},
      {"\tNew \t York\r\n", "New \t York", "New_York", "New_York"},
      {"\xc2\xa0San\xc2\xa0Jos\xc3\xa9\xc2\xa0", "San\xc2\xa0Jos\xc3\xa9",
       "San_Jos\xc3\xa9", "San_Jos\xc3\xa9"},
      {"Los Angeles Angels of Anaheim", "Los Angeles Angels of Anaheim",
       "Los_Angeles_Angels_of_Anaheim", "Los_Angeles_Angels"},
      {"Los Angeles Dodgers", "Los Angeles Dodgers", "Los_Angeles_Dodgers",
       "Los_Angeles_Dodgers"},
      // 17 bytes, then a 3-byte character that would end past byte 19.
      {"abcdefghijklmnopq\xe2\x82\xac", "abcdefghijklmnopq\xe2\x82\xac",
       "abcdefghijklmnopq\xe2\x82\xac", "abcdefghijklmnopq"},
      {"abcdefghijklmnopqrs\xc3\xa9", "abcdefghijklmnopqrs\xc3\xa9",
       "abcdefghijklmnopqrs\xc3\xa9", "abcdefghijklmnopqrs"},
      {" \xc2\xa0 ", "", "", ""},
      // A byte-order mark at an end is dropped, one inside is kept.
      {"\xef\xbb\xbf Bears\xef\xbb\xbf", "Bears", "Bears", "Bears"},
      {"Be\xef\xbb\xbf"
       "ars",
       "Be\xef\xbb\xbf"
       "ars",
       "Be\xef\xbb\xbf"
       "ars",
       "Be\xef\xbb\xbf"
       "ars"},
  };
  for (const auto &c : cases) {
    // Each step starts from the table's value, not from the result before it, so a wrong trimname
    // does not also fail the other two.
    EXPECT_EQ(trimname(c.in), c.trimmed) << c.in;
    EXPECT_EQ(oneword(c.trimmed), c.word) << c.in;
    EXPECT_EQ(cutword(c.word), c.cut) << c.in;
  }
  EXPECT_EQ(badbyte("ok name\t"), -1);
  // The literal is split because a hex escape takes every hex digit after it: \x1ab would be one
  // escape. 26 is 0x1a.
  EXPECT_EQ(badbyte(std::string("a\x1a"
                                "b")),
            26);
  // The length 3 keeps the zero byte in the string; 0 is the byte found, while -1 means none.
  EXPECT_EQ(badbyte(std::string("a\0b", 3)), 0);
  EXPECT_EQ(badbyte("a\x7f"), 127);
  EXPECT_EQ(inquotes(std::string("a\x1a"
                                 "b")),
            "'a\\x1ab'");
}

// Bytes that are not text stop the reader: a zero byte anywhere (the record
// in hand dropped, a fault found before it told first), a line that does
// not end within the longest record; after that fault, only the end.
TEST(Csv, NotText) {
  using namespace std::string_literals;
  const std::string nul = " byte 0x00: the file is not text (a list of games "
                          "holds no zero bytes); reading stops here\n";
  // The s suffix keeps the zero bytes in text; a string made from a plain literal would end at the
  // first one.
  struct {
    const char *name;
    std::string text;
    std::string want;
  } cases[] = {
      {"after a record", "a,b\n\0c\n"s, "1:1[a]1:3[b]\n!2:1" + nul},
      {"inside a record", "a,b\0c,d\ne\n"s, "!1:4" + nul},
      {"inside a quoted field", "\"a\0b\"\n"s, "!1:3" + nul},
      {"after a closing quote", "\"a\"\0\n"s, "!1:4" + nul},
      {"in a line skipped after a fault", "\"a\"x,\0b\nc\n"s,
       "!1:4 unexpected 'x' after a closing quote (a quote inside a quoted "
       "field is written twice: \"\")\n!1:6" +
           nul},
      {"after a byte-order mark's first bytes", "\xef\xbb\0"s, "!1:2" + nul},
      {"a line too long, then no line end", "abcdefgh" + std::string(20, 'x'),
       "!1:1 record longer than 6 bytes\n!1:15 no line end within 6 bytes: "
       "the file is not text; reading stops here\n"},
      {"a long line that ends in time",
       "abcdefgh" + std::string(4, 'x') + "\nk\n",
       "!1:1 record longer than 6 bytes\n2:1[k]\n"},
  };
  for (const auto &c : cases) EXPECT_EQ(records(c.text, 6), c.want) << c.name;
}

// A source that gives the same byte without end (as /dev/zero does), up to
// a limit only a reader that never stops reaches.
struct endless : std::streambuf {
  char byte;
  std::size_t given = 0;
  char block[4096];
  explicit endless(char b) : byte(b) {}
  int_type underflow() override {
    // This is 64 times the default maxrecord: a reader that fails to stop meets an end here
    // instead of hanging the test.
    if (given >= 64u * 1024 * 1024) return traits_type::eof();
    std::fill(block, block + sizeof block, byte);
    given += sizeof block;
    setg(block, block, block + sizeof block);
    return traits_type::to_int_type(byte);
  }
};

TEST(Csv, EndlessInputStopsSoon) {
  // A zero byte is a fault at once, x makes an unquoted field without end, and a quote opens a
  // field in which the quotes after it pair up as doubled ones and never close it.
  for (char b : {'\0', 'x', '"'}) {
    endless in(b);
    csvreader r;
    r.in = &in;
    std::vector<csvfield> fields;
    csverror err;
    int calls = 0;
    while (readrecord(r, fields, err) != csvend) calls++;
    EXPECT_TRUE(r.stopped) << int(b);
    // A record past the limit can be followed by a second fault for the missing line end; after
    // that only csvend may come.
    EXPECT_LE(calls, 2) << int(b);
    // Two records' worth at most, and a block read ahead.
    EXPECT_LE(in.given, 2 * r.maxrecord + 2 * sizeof in.block) << int(b);
  }
}
