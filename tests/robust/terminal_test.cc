// A session typed on a real terminal (a pseudo-terminal in canonical mode
// with echo): each prompt shows before the program waits, a wrong digit
// erased with Backspace never reaches it, and one Ctrl+D at any prompt
// ends the dialogue cleanly.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <pty.h>
#include <sstream>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

#include "inprocess.h"
#include "tests/support/child.h"
#include "tests/support/run.h"

namespace {

// Console input that, like a terminal's echo, shows each line (its bytes
// as the program reads them) on the screen when the program asks for it,
// and then ends.
struct typedbuf : std::streambuf {
  std::vector<std::string> lines;
  size_t next = 0;
  std::string line;
  std::ostream *screen = nullptr;

  int underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (next == lines.size()) return traits_type::eof();
    line = lines[next++];
    *screen << line;
    setg(&line[0], &line[0], &line[0] + line.size());
    return traits_type::to_int_type(*gptr());
  }
};

// What a terminal shows for bytes written to it: carriage return, line
// feed and backspace move the cursor; other bytes are put at the cursor.
std::string render(const std::string &bytes) {
  std::vector<std::string> rows(1);
  size_t col = 0;
  for (char c : bytes) {
    std::string &row = rows.back();
    if (c == '\r') {
      col = 0;
    } else if (c == '\n') {
      rows.emplace_back();
      col = 0;
    } else if (c == '\b') {
      if (col > 0) col--;
    } else {
      if (col < row.size())
        row[col] = c;
      else
        row += c;
      col++;
    }
  }
  std::string s;
  for (size_t i = 0; i < rows.size(); i++) s += (i ? "\n" : "") + rows[i];
  return s;
}

// The program's side of the pseudo-terminal and all it has written.
struct terminal {
  int master = -1;
  std::string seen;

  // Reads until what was written ends with text; false after 10 s or
  // when the program has gone.
  bool waitfor(const std::string &text) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (seen.size() < text.size() ||
           seen.compare(seen.size() - text.size(), text.size(), text) != 0) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                      until - std::chrono::steady_clock::now())
                      .count();
      if (left <= 0 || !readsome(static_cast<int>(left))) return false;
    }
    return true;
  }
  bool readsome(int ms) {
    pollfd p = {master, POLLIN, 0};
    if (poll(&p, 1, ms) <= 0) return false;
    char buf[4096];
    ssize_t n = read(master, buf, sizeof buf);
    if (n <= 0) return false; // EIO once the program has closed its side
    seen.append(buf, static_cast<size_t>(n));
    return true;
  }
  void type(const std::string &keys) {
    ASSERT_EQ(write(master, keys.data(), keys.size()),
              static_cast<ssize_t>(keys.size()));
  }
};

// One key press at a prompt: the keys typed once the prompt shows, and
// the bytes the program then reads (nullptr: none, the input ends).
struct step {
  const char *prompt, *keys, *line;
};

// A session typed on a terminal: its steps, and how the screen must end.
struct typedsession {
  const char *name;
  std::vector<step> steps;
  const char *ends;
};

// Starts build/teampick in the example season's folder on a fresh
// pseudo-terminal in canonical mode with echo; the child's pid, or -1.
pid_t startonterminal(terminal &t) {
  termios tio{};
  tio.c_iflag = ICRNL | IXON;
  tio.c_oflag = OPOST | ONLCR;
  tio.c_cflag = CS8 | CREAD | CLOCAL;
  tio.c_lflag = ICANON | ECHO | ECHOE | ECHOK | ECHOCTL | ISIG | IEXTEN;
  tio.c_cc[VERASE] = 0x7f;
  tio.c_cc[VEOF] = 4;
  tio.c_cc[VINTR] = 3;
  tio.c_cc[VKILL] = 21;
  tio.c_cc[VMIN] = 1;
  cfsetispeed(&tio, B38400);
  cfsetospeed(&tio, B38400);
  winsize ws{};
  ws.ws_row = 50;
  ws.ws_col = 120;
  const char *exe = teampickexe();
  pid_t pid = forkpty(&t.master, nullptr, &tio, &ws);
  if (pid == 0) {
    if (chdir(SEASON_DIR) != 0) _exit(126);
    execl(exe, exe, static_cast<char *>(nullptr));
    _exit(127);
  }
  return pid;
}

// Each session typed on a real terminal leaves the screen the dialogue
// in-process gives for the same bytes, with each line shown where the
// program waited for it; the program ends by itself with status 0 after
// the one Ctrl+D that ends the input (a program still waiting for more is
// stopped after 10 s of silence and fails).
TEST(Terminal, TypedSessionsEndAtOneCtrlD) {
  // "8\x7f" is a wrong 8 erased with Backspace; "\x04" is Ctrl+D. On a
  // line that holds "1", the first Ctrl+D hands the 1 to the program with
  // no line end, and only the second, on the now empty line, is the end.
  const typedsession sessions[] = {
      {"a session with Backspace, ended at run again",
       {{"Enter team 1: ",
         "8\x7f"
         "7\r",
         "7\n"},
        {"Enter team 2: ", "12\r", "12\n"},
        {"Enter team 3: ", "3\r", "3\n"},
        {"Enter team 4: ", "20\r", "20\n"},
        {"Would you like another team? (y or n)", "y\r", "y\n"},
        {"Enter team 5: ", "5\r", "5\n"},
        {"Run Again? (y or n) ", "\x04", nullptr}},
       "Run Again? (y or n) \n"},
      {"Ctrl+D at the first team prompt",
       {{"Enter team 1: ", "\x04", nullptr}},
       "\nEnter team 1: \n"},
      {"1, then Ctrl+D twice at the first team prompt",
       {{"Enter team 1: ", "1\x04\x04", "1"}},
       "\n\n\nEnter team 2: \n"},
      {"Ctrl+D at the fifth-team offer",
       {{"Enter team 1: ", "7\r", "7\n"},
        {"Enter team 2: ", "12\r", "12\n"},
        {"Enter team 3: ", "3\r", "3\n"},
        {"Enter team 4: ", "20\r", "20\n"},
        {"Would you like another team? (y or n)", "\x04", nullptr}},
       "Enter team 4: 20\n\nWould you like another team? (y or n)\n"},
  };
  for (const typedsession &ts : sessions) {
    SCOPED_TRACE(ts.name);
    // The screen the session must leave: the program's output with each
    // typed line shown where the program waited for it.
    std::ostringstream screen;
    typedbuf typed;
    typed.screen = &screen;
    for (const step &s : ts.steps)
      if (s.line) typed.lines.push_back(s.line);
    std::istream in(&typed);
    ASSERT_EQ(runinprocess(SEASON_DIR, in, screen), 0);
    std::string expected = screen.str();
    std::string ends = ts.ends;
    ASSERT_GE(expected.size(), ends.size());
    EXPECT_EQ(expected.substr(expected.size() - ends.size()), ends);

    terminal t;
    pid_t pid = startonterminal(t);
    if (pid < 0) GTEST_SKIP() << "no pseudo-terminal here: " << strerror(errno);
    for (const step &s : ts.steps) {
      ASSERT_TRUE(t.waitfor(s.prompt))
          << "no \"" << s.prompt << "\" on the screen:\n"
          << render(t.seen);
      std::string keys = s.keys;
      if (keys.size() > 1 && keys[1] == '\x7f') {
        // See the wrong digit echoed, then erase it, as a person would.
        t.type(keys.substr(0, 1));
        ASSERT_TRUE(t.waitfor(keys.substr(0, 1)));
        t.type("\x7f");
        ASSERT_TRUE(t.waitfor("\b \b"));
        keys = keys.substr(2);
      }
      t.type(keys);
    }
    while (t.readsome(10000)) {
    }
    close(t.master);
    // A program still there after 10 s of silence is stuck: stop it (a
    // program that has ended keeps its status).
    kill(pid, SIGKILL);
    EXPECT_EQ(waitchild(pid), 0);
    EXPECT_EQ(render(t.seen), render(expected));
  }
}

} // namespace
