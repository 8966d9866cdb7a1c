// What the build makes from the command table, as `cmake --install` puts
// it in place: the man page's options against the table, and the bash,
// zsh and fish completions run in their shells.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <regex>
#include <set>
#include <string>

#include "commands.h"
#include "tests/support/files.h"
#include "tests/support/folder.h"
#include "tests/support/run.h"

namespace {

// The build installed into a scratch prefix, once for all the tests here.
class Installed : public testing::Test {
protected:
  static void SetUpTestSuite() {
    prefix = new scratchfolder;
    result = runshell(shellquote(CMAKE_PROGRAM) + " --install " +
                      shellquote(BUILD_DIR) + " --prefix " +
                      shellquote(prefix->path))
                 .status;
  }
  static void TearDownTestSuite() {
    delete prefix;
    prefix = nullptr;
  }
  static scratchfolder *prefix;
  static int result;
};
scratchfolder *Installed::prefix = nullptr;
int Installed::result = -1;

// Every option of the table, long names as "--name" and letters as "-x",
// with --help, -h and --version.
std::set<std::string> tableoptions() {
  std::set<std::string> names = {"--help", "-h", "--version"};
  for (const command &c : commands())
    for (const commandoption &o : c.options) {
      if (!o.about) continue; // an old name, told of in its new one's text
      names.insert(std::string("--") + o.name);
      if (o.letter) names.insert(std::string("-") + o.letter);
    }
  return names;
}

TEST_F(Installed, TheManPageListsEveryOptionOfTheTable) {
  ASSERT_EQ(result, 0);
  runresult man = runshell(
      "gzip -dc " + shellquote(prefix->path + "/share/man/man1/teamplan.1.gz"));
  ASSERT_EQ(man.status, 0) << man.err;
  std::size_t from = man.out.find("\n.SH OPTIONS\n");
  ASSERT_NE(from, std::string::npos);
  std::size_t to = man.out.find("\n.SH ", from + 1);
  std::string section = man.out.substr(from, to - from);
  // The line after each .TP names the option.
  std::set<std::string> listed;
  std::regex head("\n\\.TP\n([^\n]*)");
  std::regex name("(?:^|[ \"])(--[a-z][a-z-]*|-[a-z])(?=[ \"]|$)");
  for (std::sregex_iterator m(section.begin(), section.end(), head), end;
       m != end; ++m) {
    // roff writes each - as \-.
    std::string line =
        std::regex_replace(std::string((*m)[1]), std::regex("\\\\-"), "-");
    for (std::sregex_iterator n(line.begin(), line.end(), name); n != end; ++n)
      listed.insert((*n)[1]);
  }
  EXPECT_EQ(listed, tableoptions());
  EXPECT_EQ(man.out.find("@OPTIONS@"), std::string::npos);
  // A default the page's own text names is the table's.
  EXPECT_EQ(man.out.find("@DEFAULT"), std::string::npos);
  std::string pagetime;
  for (const commandoption &o : findcommand("page")->options)
    if (o.id == optionid::time) pagetime = o.fallback;
  ASSERT_FALSE(pagetime.empty());
  EXPECT_NE(man.out.find("in all (default " + pagetime + " seconds)"),
            std::string::npos);
}

// What the installed bash completion offers for the words so far.
std::string complete(const std::string &script, const std::string &words) {
  runresult r = runshell(
      "bash -c " +
      shellquote(". " + shellquote(script) + "; COMP_WORDS=(" + words +
                 "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _teamplan; "
                 "printf '%s\\n' \"${COMPREPLY[@]}\" | sort"));
  return r.status == 0 ? r.out : "failed: " + r.err;
}

// The man page tells of a stopped import as the README does: the journal
// it leaves, which the readers say and the next import sets right, and no
// longer a window left for the user to repair.
TEST_F(Installed, TheManPageTellsOfTheJournal) {
  ASSERT_EQ(result, 0);
  runresult man = runshell(
      "gzip -dc " + shellquote(prefix->path + "/share/man/man1/teamplan.1.gz"));
  ASSERT_EQ(man.status, 0) << man.err;
  std::string text = std::regex_replace(man.out, std::regex("\\n"), " ");
  EXPECT_NE(text.find(".teamplan\\-import.journal"), std::string::npos);
  EXPECT_NE(text.find("the next import into the folder first puts the old "
                      "pair back"),
            std::string::npos);
  EXPECT_EQ(text.find("import again to repair it"), std::string::npos);
}

TEST_F(Installed, TheBashCompletionOffersTheTable) {
  ASSERT_EQ(result, 0);
  std::string script =
      prefix->path + "/share/bash-completion/completions/teamplan";
  for (const char *other : {"/share/zsh/vendor-completions/_teamplan",
                            "/share/fish/vendor_completions.d/teamplan.fish"})
    EXPECT_FALSE(readwhole(prefix->path + other).empty()) << other;
  std::string all;
  for (const command &c : commands()) all += std::string(c.name) + "\n";
  std::string sorted = runshell("printf %s " + shellquote(all) + " | sort").out;
  struct {
    std::string words, want;
  } cases[] = {
      {"teamplan ''", "--help\n--version\n" + sorted},
      {"teamplan ch", "check\n"},
      {"teamplan best --l", "--limit\n"},
      {"teamplan fewest 3 --qu", "--quiet\n"},
      {"teamplan grid --color ''", "always\nauto\nnever\n"},
      {"teamplan import g.csv --encoding c", "cp1252\n"},
      {"teamplan import g.csv --no", "--no-header\n"},
      {"teamplan help i", "import\n"},
      {"teamplan best --limit ''", "\n"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(complete(script, c.words), c.want) << c.words;
}

// What the installed bash completion offers for the words so far, run in
// folder dir.
std::string completein(const std::string &script, const std::string &dir,
                       const std::string &words) {
  runsetup in;
  in.dir = dir;
  runresult r = runshell(
      "bash -c " +
          shellquote(". " + shellquote(script) + "; COMP_WORDS=(" + words +
                     "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _teamplan; "
                     "printf '%s\\n' \"${COMPREPLY[@]}\" | sort"),
      in);
  return r.status == 0 ? r.out : "failed: " + r.err;
}

// The line as bash's own readline leaves it after `typed` and a Tab: an
// interactive bash on a pseudo-terminal in folder dir, with the completion
// script loaded; Ctrl+X writes the line to a file, which is read back.
// "" when bash does not get that far within its guard.
std::string aftertab(const std::string &script, const std::string &dir,
                     const std::string &typed) {
  scratchfolder own;
  std::string rc = own.path + "/rc", line = own.path + "/line";
  writewhole(rc, "PS1='ready> '\n. " + shellquote(script) +
                     "\nbind 'set bell-style none'\n"
                     "bind -x '\"\\C-x\": printf \"%s\\n\" \"$READLINE_LINE\" "
                     ">" +
                     shellquote(line) + "'\n");
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return "";
  std::string slave = ptsname(master);
  pid_t pid = fork();
  if (pid == 0) {
    setsid();
    int term = open(slave.c_str(), O_RDWR);
    if (term < 0 || chdir(dir.c_str()) != 0) _exit(127);
    for (int fd : {0, 1, 2}) dup2(term, fd);
    setenv("INPUTRC", "/dev/null", 1);
    setenv("TERM", "dumb", 1);
    execl("/bin/bash", "bash", "--noprofile", "--rcfile", rc.c_str(), "-i",
          static_cast<char *>(nullptr));
    _exit(127);
  }
  auto start = std::chrono::steady_clock::now();
  auto since = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() -
                                         start)
        .count();
  };
  // Typed once the prompt shows, so that the terminal is bash's own by then
  // and the keys reach readline, not the line discipline.
  std::string seen, keys = typed + "\t\x18";
  bool sent = false;
  while (since() < guardof(30) && readwhole(line).empty()) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 50) > 0) {
      char buffer[4096];
      ssize_t got = read(master, buffer, sizeof buffer);
      if (got > 0) seen.append(buffer, static_cast<std::size_t>(got));
    }
    if (!sent && seen.find("ready> ") != std::string::npos)
      sent = write(master, keys.data(), keys.size()) ==
             static_cast<ssize_t>(keys.size());
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(master);
  std::string got = readwhole(line);
  return got.empty() ? "" : got.substr(0, got.size() - 1);
}

// Names with a space and a *, completed by bash itself: each put on the
// line quoted as the shell reads it back, a folder with its /, and none
// split or expanded; the word typed may be quoted already.
TEST_F(Installed, TheBashCompletionQuotesNamesWithSpacesAndStars) {
  ASSERT_EQ(result, 0);
  std::string script =
      prefix->path + "/share/bash-completion/completions/teamplan";
  scratchfolder user;
  runshell("cd " + shellquote(user.path) +
           " && mkdir 'my folder' && touch 'a*b.csv' 'games one.csv'");
  struct {
    std::string typed, line;
  } cases[] = {
      {"teamplan best my", "teamplan best my\\ folder/"},
      {"teamplan import games.csv -o my",
       "teamplan import games.csv -o my\\ folder/"},
      {"teamplan import a", "teamplan import a\\*b.csv "},
      {"teamplan import games\\ o", "teamplan import games\\ one.csv "},
      // readline closes the quote before the /.
      {"teamplan best 'my f", "teamplan best 'my folder'/"},
      {"teamplan best \"my f", "teamplan best \"my folder\"/"},
      {"teamplan grid --output=my", "teamplan grid --output=my\\ folder/"},
      {"teamplan import games.csv --names g",
       "teamplan import games.csv --names games\\ one.csv "},
      {"teamplan gr", "teamplan grid "},
      {"teamplan best --li", "teamplan best --limit "},
  };
  for (const auto &c : cases)
    EXPECT_EQ(aftertab(script, user.path, c.typed), c.line) << c.typed;
  // A * among the names is offered as itself, not as every file it
  // matches, and a name with a space as one word.
  scratchfolder stars;
  runshell("cd " + shellquote(stars.path) +
           " && touch '*' 'b c.csv' d.csv && mkdir 'e f'");
  EXPECT_EQ(completein(script, stars.path, "teamplan import ''"),
            "*\nb c.csv\nd.csv\ne f\n");
  EXPECT_EQ(completein(script, stars.path, "teamplan import games.csv -o ''"),
            "e f\n");
  EXPECT_EQ(completein(script, stars.path, "teamplan import '\\*'"), "*\n");
}

// A scratch folder as a user's: one file and one folder, for the file
// and folder completions.
struct userfolder {
  scratchfolder scratch;
  userfolder() {
    writewhole(scratch.path + "/games.csv", "Home,Away\n");
    runshell("mkdir " + shellquote(scratch.path + "/sub"));
  }
};

// The lines of text in byte order, each once.
std::string sortedlines(const std::string &text) {
  std::set<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end; (end = text.find('\n', from)) != std::string::npos;
       from = end + 1)
    lines.insert(text.substr(from, end - from));
  std::string out;
  for (const std::string &line : lines) out += line + "\n";
  return out;
}

// The long options of `name` in the table with --help, one a line, sorted.
std::string optionsof(const std::string &name) {
  std::set<std::string> names = {"--help"};
  for (const command &c : commands())
    if (name == c.name)
      for (const commandoption &o : c.options)
        if (o.about) names.insert(std::string("--") + o.name);
  std::string lines;
  for (const std::string &n : names) lines += n + "\n";
  return lines;
}

// The lines both completions are tried on, with what each shell offers
// (zsh writes a folder without its /, fish with it).
struct shellcase {
  std::string line, zsh, fish;
};
std::vector<shellcase> shellcases() {
  std::set<std::string> sorted;
  for (const command &c : commands()) sorted.insert(c.name);
  std::string names;
  for (const std::string &n : sorted) names += n + "\n";
  return {
      {"teamplan gr", "grid\n", "grid\n"},
      {"teamplan -", "--help\n--version\n-h\n", "--help\n--version\n-h\n"},
      {"teamplan best --", optionsof("best"), optionsof("best")},
      {"teamplan fewest 3 --qu", "--quiet\n", "--quiet\n"},
      {"teamplan grid --color ", "always\nauto\nnever\n",
       "always\nauto\nnever\n"},
      {"teamplan import games.csv --encoding utf-16",
       "utf-16\nutf-16be\nutf-16le\n", "utf-16\nutf-16be\nutf-16le\n"},
      {"teamplan import games.csv -o ", "sub\n", "sub/\n"},
      {"teamplan best --limit ", "", ""},
      {"teamplan best ", "games.csv\nsub\n", "games.csv\nsub/\n"},
      {"teamplan import --names ", "games.csv\nsub\n", "games.csv\nsub/\n"},
      {"teamplan help ", names, names},
  };
}

// Runs `command` (a shell line that prints what the completion offers for
// the line at its end, one word a line) on every case in a user's folder,
// and checks each against what `want` picks from the case.
void offers(const std::function<std::string(const std::string &)> &command,
            std::string shellcase::*want) {
  userfolder user;
  runsetup in;
  in.dir = user.scratch.path;
  in.seconds = 120;
  for (const shellcase &c : shellcases()) {
    runresult r = runshell(command(shellquote(c.line)), in);
    EXPECT_EQ(r.status, 0) << c.line << ": " << r.err;
    EXPECT_EQ(sortedlines(r.out), c.*want) << c.line;
  }
}

// The installed zsh completion, run by a Tab in an interactive zsh on a
// pseudo-terminal (testdata/completion/capture.zsh).
TEST_F(Installed, TheZshCompletionOffersTheTable) {
  ASSERT_EQ(result, 0);
  if (!have("zsh")) GTEST_SKIP() << "zsh is not installed";
  std::string start =
      "zsh -f " +
      shellquote(std::string(TESTDATA_DIR) + "/completion/capture.zsh") + " " +
      shellquote(prefix->path + "/share/zsh/vendor-completions") + " ";
  offers([&](const std::string &line) { return start + line; },
         &shellcase::zsh);
}

// The installed fish completion, asked by fish's own complete -C.
TEST_F(Installed, TheFishCompletionOffersTheTable) {
  ASSERT_EQ(result, 0);
  if (!have("fish")) GTEST_SKIP() << "fish is not installed";
  std::string script =
      prefix->path + "/share/fish/vendor_completions.d/teamplan.fish";
  offers(
      [&](const std::string &line) {
        return "fish --no-config -c " +
               shellquote("source " + shellquote(script) + "; complete -C " +
                          line) +
               " | cut -f1";
      },
      &shellcase::fish);
}

} // namespace
