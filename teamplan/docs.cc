// The man page's options and the shell completions, from the command
// table, so that none of them can drift from the helps.
#include "docs.h"

#include <vector>

#include "commands.h"
#include "help.h"

namespace {
// One option as the man page lists it: the option and the commands that
// take it with that text.
struct manentry {
  // Points into the static command table, at the first command's copy of the option, and so needs
  // no freeing.
  const commandoption *option;
  std::vector<std::string> commands;
};

// text with roff's special characters escaped, for running text.
std::string roff(const std::string &text) {
  // Built in a second string, so a backslash added for one character is not escaped again. A
  // hyphen becomes "\-" because roff may print a bare one as a typographic hyphen, which breaks
  // copying an option from the page: "--order" gives "\-\-order".
  std::string out;
  for (char c : text) {
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  // A line that starts with a dot or a quote would be a request.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
  return out;
}

// "'a[b]'" made safe inside the brackets and quotes of a zsh _arguments entry.
std::string zshtext(const std::string &text) {
  // A quote closes the quoted string, adds an escaped quote and opens it again. Brackets and
  // colons get a backslash because _arguments uses them to split an entry: "team's column: its"
  // becomes "team'\''s column\: its". The caller supplies the outer quotes, unlike with quoted
  // below.
  std::string out;
  for (char c : text) {
    if (c == '\'')
      out += "'\\''";
    else if (c == '[' || c == ']' || c == ':' || c == '\\')
      out += std::string("\\") + c;
    else
      out += c;
  }
  return out;
}

// text within single quotes for sh and fish.
std::string quoted(const std::string &text) {
  // The outer quotes are part of the result, so callers must not add their own.
  std::string out = "'";
  for (char c : text)
    out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// An option's text up to the end of its first sentence, for the short
// lines that zsh and fish show beside a completion.
std::string firstsentence(const commandoption &o) {
  std::string text = optionabout(o);
  std::size_t end = text.find(". ");
  return end == std::string::npos ? text.substr(0, text.size() - 1)
                                  : text.substr(0, end);
}

// "check grid best ...": the commands' names, space-separated.
std::string commandnames() {
  std::string names;
  for (const command &c : commands())
    names += (names.empty() ? "" : " ") + std::string(c.name);
  return names;
}

// Every option of the table that has a text, in the order first met.
std::vector<manentry> manentries() {
  // Goes through the table once and merges an option into an earlier entry when both name and text
  // are the same, so --teams is described once with several commands behind it, while the
  // differing texts of --with stay apart.
  std::vector<manentry> entries;
  for (const command &c : commands())
    for (const commandoption &o : c.options) {
      // An old name kept for compatibility has no text and is not listed.
      if (!o.about) continue;
      manentry *found = nullptr;
      // The texts are compared as pointers, not as characters: they match when the options are
      // copies of one shared constant.
      for (manentry &e : entries)
        if (e.option->about == o.about && std::string(e.option->name) == o.name)
          found = &e;
      if (!found) {
        // The pointer is taken after the push, since growing the vector may move the entries.
        entries.push_back({&o, {}});
        found = &entries.back();
      }
      found->commands.push_back(c.name);
    }
  return entries;
}
} // namespace

std::string manoptions() {
  std::string text = ".SH OPTIONS\n";
  for (const manentry &e : manentries()) {
    const commandoption &o = *e.option;
    text += ".TP\n";
    std::string name = "\\-\\-" + roff(o.name);
    if (o.letter)
      text += ".BR \\-" + std::string(1, o.letter) + " \", \" " + name;
    else
      text += (o.value ? ".BR " : ".B ") + name;
    if (o.value) text += " \" \\fI" + roff(o.value) + "\\fP\"";
    text += "\n(";
    for (std::size_t i = 0; i < e.commands.size(); i++)
      text += (i ? ", " : "") + std::string("\\fB") + e.commands[i] + "\\fP";
    if (o.repeatable) text += "; repeatable";
    text += ")\n" + roff(optionabout(o)) + "\n";
  }
  text += ".TP\n.BR \\-h \", \" \\-\\-help\n"
          "Show the help; after a command, that command's help.\n"
          ".TP\n.B \\-\\-version\nShow the version.\n";
  return text;
}

std::string manpage(const std::string &pagetemplate) {
  const std::string mark = "@OPTIONS@\n";
  std::string page = pagetemplate;
  std::size_t at = page.find(mark);
  if (at != std::string::npos) page.replace(at, mark.size(), manoptions());
  // "@DEFAULT page time@": the default of page's --time, as the table has
  // it; a mark that names no such default is left for the test to see.
  const std::string open = "@DEFAULT ";
  for (at = page.find(open); at != std::string::npos;
       at = page.find(open, at + 1)) {
    std::size_t space = page.find(' ', at + open.size());
    std::size_t end = page.find('@', at + 1);
    if (space == std::string::npos || end == std::string::npos || end < space)
      continue;
    std::string name = page.substr(at + open.size(), space - at - open.size());
    std::string option = page.substr(space + 1, end - space - 1);
    const command *c = findcommand(name);
    for (const commandoption &o : c ? c->options : std::vector<commandoption>{})
      if (option == o.name && !o.fallback.empty()) {
        page.replace(at, end + 1 - at, roff(o.fallback));
        break;
      }
  }
  return page;
}

std::string bashcompletion() {
  std::string names = commandnames();
  // Every list of words is read into COMPREPLY a line each (mapfile), never
  // split and globbed by the shell, so that a name with a space or a *
  // stays one word; file and folder names are marked as such (compopt -o
  // filenames), so that bash quotes them as it puts them on the line and
  // adds a / to a folder. The word typed is taken as the shell will read
  // it: without its quotes and backslashes.
  std::string text =
      "# bash completion for teamplan, made from its command table.\n"
      "_teamplan_words() {\n"
      "  mapfile -t COMPREPLY < <(compgen \"$@\")\n"
      "}\n"
      "_teamplan_files() {\n"
      "  compopt -o filenames 2>/dev/null\n"
      "  _teamplan_words \"$1\" -- \"$(_teamplan_dequote \"$2\")\"\n"
      "}\n"
      "_teamplan_dequote() {\n"
      "  local word=$1 out='' i=0 c\n"
      "  case $word in\n"
      "  \\'*) word=${word#\\'}; printf '%s' \"${word%\\'}\"; return ;;\n"
      "  \\\"*) word=${word#\\\"}; word=${word%\\\"} ;;\n"
      "  esac\n"
      "  while [ \"$i\" -lt \"${#word}\" ]; do\n"
      "    c=${word:i:1}\n"
      "    if [ \"$c\" = '\\' ] && [ $((i + 1)) -lt \"${#word}\" ]; then\n"
      "      i=$((i + 1))\n"
      "      c=${word:i:1}\n"
      "    fi\n"
      "    out+=$c\n"
      "    i=$((i + 1))\n"
      "  done\n"
      "  printf '%s' \"$out\"\n"
      "}\n"
      "_teamplan() {\n"
      "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
      "  if [ \"$COMP_CWORD\" -eq 1 ]; then\n"
      "    _teamplan_words -W '" +
      names +
      " --help --version' -- \"$cur\"\n"
      "    return\n"
      "  fi\n"
      "  # --output=FILE: bash splits the word at the =.\n"
      "  if [ \"$prev\" = = ] && [ \"$COMP_CWORD\" -gt 2 ]; then\n"
      "    prev=${COMP_WORDS[COMP_CWORD-2]}\n"
      "  elif [ \"$cur\" = = ]; then\n"
      "    cur=''\n"
      "  fi\n"
      "  local options='' files='' folders='' texts=''\n"
      "  case ${COMP_WORDS[1]} in\n";
  std::string words;
  for (const command &c : commands()) {
    std::string options, files, folders, texts;
    for (const commandoption &o : c.options) {
      std::string forms = std::string("--") + o.name;
      if (o.letter) forms += std::string(" -") + o.letter;
      options += forms + " ";
      if (!o.value) continue;
      if (o.kind == valuekind::file)
        files += forms + " ";
      else if (o.kind == valuekind::folder)
        folders += forms + " ";
      else if (o.kind == valuekind::text)
        texts += forms + " ";
      else
        words += "  " + std::string(c.name) + ":--" + o.name +
                 ") _teamplan_words -W " + quoted(o.words) +
                 " -- \"$cur\"; return ;;\n";
    }
    if (std::string(c.name) == "help") {
      text +=
          "  help) _teamplan_words -W '" + names + "' -- \"$cur\"; return ;;\n";
      continue;
    }
    text += "  " + std::string(c.name) + ") options='" + options + "--help -h'";
    text += " files='" + files + "' folders='" + folders + "' texts='" + texts +
            "' ;;\n";
  }
  text += "  esac\n"
          "  case ${COMP_WORDS[1]}:$prev in\n" +
          words +
          "  esac\n"
          "  case \" $files \" in *\" $prev \"*) _teamplan_files -f \"$cur\"; "
          "return ;; esac\n"
          "  case \" $folders \" in *\" $prev \"*) _teamplan_files -d "
          "\"$cur\"; return ;; esac\n"
          "  case \" $texts \" in *\" $prev \"*) COMPREPLY=(); return ;; esac\n"
          "  if [[ $cur == -* ]]; then\n"
          "    _teamplan_words -W \"$options\" -- \"$cur\"\n"
          "  else\n"
          "    _teamplan_files -f \"$cur\"\n"
          "  fi\n"
          "}\n"
          "complete -F _teamplan teamplan\n";
  return text;
}

// The second word is completed from the commands array. For later words the script drops the
// program's name first, so that _arguments sees the command as the first word and counts operands
// from there.
std::string zshcompletion() {
  std::string text =
      "#compdef teamplan\n"
      "# zsh completion for teamplan, made from its command table.\n"
      "_teamplan() {\n"
      "  local -a commands\n"
      "  commands=(\n";
  for (const command &c : commands())
    text += "    " + quoted(std::string(c.name) + ":" + c.summary) + "\n";
  text += "  )\n"
          "  if (( CURRENT == 2 )); then\n"
          "    if [[ $PREFIX == -* ]]; then\n"
          "      local -a options\n"
          "      options=('--help:show the help' '-h:show the help'\n"
          "               '--version:show the version')\n"
          "      _describe 'option' options\n"
          "    else\n"
          "      _describe 'command' commands\n"
          "    fi\n"
          "    return\n"
          "  fi\n"
          "  local cmd=$words[2]\n"
          "  shift words\n"
          "  (( CURRENT-- ))\n"
          "  case $cmd in\n";
  for (const command &c : commands()) {
    text += "    " + std::string(c.name) + ")\n      _arguments \\\n";
    for (const commandoption &o : c.options) {
      if (!o.about) continue;
      std::string about = "[" + zshtext(firstsentence(o)) + "]";
      std::string value;
      if (o.value) {
        // The value's name and then an action, between colons: --output gives ":FILE:_files". Free
        // text gets no action, so nothing is offered for it.
        value = ":" + zshtext(o.value) + ":";
        if (o.kind == valuekind::file)
          value += "_files";
        else if (o.kind == valuekind::folder)
          value += "_files -/";
        else if (o.kind == valuekind::words)
          value += "(" + std::string(o.words) + ")";
      }
      std::string star = o.repeatable ? "*" : "";
      // The braces stay outside the quotes so that zsh expands them into two entries, one for -o
      // and one for --output, with the same description. The list in parentheses stops either from
      // being offered once the other is there.
      if (o.letter)
        text += "        '" + star + "(-" + std::string(1, o.letter) + " --" +
                o.name + ")'{-" + std::string(1, o.letter) + ",--" + o.name +
                "}'" + about + value + "' \\\n";
      else
        text += "        '" + star + "--" + o.name + about + value + "' \\\n";
    }
    text += "        '(- *)'{-h,--help}'[show this help]' \\\n";
    if (std::string(c.name) == "help")
      text += "        '1:command:(";
    else
      text += "        '*:file:_files'\n      ;;\n";
    // Closes the list opened just above, after filling it with the command names; the space after
    // the last name does no harm.
    if (std::string(c.name) == "help") {
      for (const command &d : commands()) text += std::string(d.name) + " ";
      text += ")'\n      ;;\n";
    }
  }
  text += "  esac\n"
          "}\n"
          "_teamplan \"$@\"\n";
  return text;
}

// File completion is switched off for the tool as a whole, then switched on again by later lines
// for the places where a file fits.
std::string fishcompletion() {
  std::string names = commandnames();
  std::string text =
      "# fish completion for teamplan, made from its command table.\n"
      "complete -c teamplan -f\n"
      "complete -c teamplan -n __fish_use_subcommand -l help -s h -d 'show the "
      "help'\n"
      "complete -c teamplan -n __fish_use_subcommand -l version -d 'show the "
      "version'\n";
  for (const command &c : commands()) {
    text += "complete -c teamplan -n __fish_use_subcommand -a " +
            std::string(c.name) + " -d " + quoted(c.summary) + "\n";
    // Kept without quotes as well, because the last branch below adds a second condition before it
    // quotes the whole.
    std::string seen = "__fish_seen_subcommand_from " + std::string(c.name);
    std::string when = "-n '" + seen + "'";
    // The options that take a value: after one of them the files of the
    // command's own arguments are not offered, only the option's values
    // (-x: no files unless the option names one).
    std::string valued;
    for (const commandoption &o : c.options) {
      if (!o.about) continue;
      text += "complete -c teamplan " + when + " -l " + o.name;
      if (o.letter) text += " -s " + std::string(1, o.letter);
      if (o.value) {
        valued += " --" + std::string(o.name);
        if (o.letter) valued += " -" + std::string(1, o.letter);
        // Here -r asks for a value and -F brings files back, while -x asks for a value and keeps
        // files out, leaving just what -a lists.
        if (o.kind == valuekind::file)
          text += " -r -F";
        else if (o.kind == valuekind::folder)
          text += " -x -a '(__fish_complete_directories)'";
        else if (o.kind == valuekind::words)
          text += " -x -a " + quoted(o.words);
        else
          text += " -x";
      }
      text += " -d " + quoted(firstsentence(o)) + "\n";
    }
    text += "complete -c teamplan " + when + " -l help -s h -d 'show the " +
            "help of " + std::string(c.name) + "'\n";
    // Files are offered as operands except right after an option that takes a value: after "best
    // --limit" a number is due, not a folder. With no such options there is nothing to rule out
    // and the extra test is dropped.
    if (std::string(c.name) == "help")
      text += "complete -c teamplan " + when + " -a " + quoted(names) + "\n";
    else if (valued.empty())
      text += "complete -c teamplan " + when + " -F\n";
    else
      text += "complete -c teamplan -n '" + seen +
              "; and not __fish_prev_arg_in" + valued + "' -F\n";
  }
  return text;
}
