// Parsing a command's words by its table of options: --name VALUE,
// --name=VALUE, -x VALUE, -xVALUE, flags, "--" and operands.
#include "options.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

#include "nearmiss.h"
#include "wording.h"

exitstatus usage(const std::string &command, const std::string &message) {
  std::cerr << "teamplan: " << message << "\nTry 'teamplan "
            << (command.empty() ? "" : command + " ")
            << "--help' for more information.\n";
  return exitusage;
}

std::string echoed(const std::string &word) {
  return "'" + shownname(word) + "'";
}

std::string unknownoption(const std::string &word, const std::string &command,
                          const std::vector<std::string> &known) {
  // "--limt=5" and "-limit" are compared as "limt" and "limit".
  std::string bare = word.substr(0, word.find('='));
  bare.erase(0, bare.find_first_not_of('-'));
  std::vector<std::size_t> near = nearmisses(bare, known);
  std::string text = "unknown option " + echoed(word);
  if (!command.empty()) text += " for " + command;
  for (std::size_t i = 0; i < near.size(); i++)
    text += std::string(i == 0 ? "; did you mean " : " or ") + "'--" +
            known[near[i]] + "'";
  return text + (near.empty() ? "" : "?");
}

// Reports a usage error as usage() does; false, to stop the parse.
static bool refused(const std::string &command, const std::string &message) {
  usage(command, message);
  return false;
}

// The option a word names: by long name or letter; null when none does.
static const commandoption *findoption(const std::vector<commandoption> &known,
                                       const std::string &name) {
  for (const commandoption &o : known) {
    bool longform = name.compare(0, 2, "--") == 0 && name.substr(2) == o.name;
    bool shortform = o.letter && name.size() == 2 && name[1] == o.letter;
    if (longform || shortform) return &o;
  }
  return nullptr;
}

// The option an old name now stands for (o itself when it is no old name).
static const commandoption *current(const std::vector<commandoption> &known,
                                    const commandoption *o) {
  if (!o->renamed) return o;
  const commandoption *now = findoption(known, std::string("--") + o->renamed);
  return now ? now : o;
}

bool parseoptions(int argc, char **argv,
                  const std::vector<commandoption> &known, invocation &inv) {
  const std::string &cmd = inv.command;
  for (int i = 1; i < argc; i++) {
    if (std::strcmp(argv[i], "--") == 0) break;
    if (std::strcmp(argv[i], "-h") == 0 ||
        std::strcmp(argv[i], "--help") == 0) {
      inv.help = true;
      return true;
    }
  }
  bool flags = true;
  for (int i = 1; i < argc; i++) {
    std::string arg = argv[i];
    if (flags && arg == "--") {
      flags = false;
      continue;
    }
    if (!flags || arg.size() < 2 || arg[0] != '-') {
      inv.operands.push_back(arg);
      continue;
    }
    // --name=VALUE, -xVALUE, or the name alone.
    std::string name = arg, value;
    bool attached = false;
    std::size_t eq = arg.find('=');
    if (arg[1] == '-' && eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
      attached = true;
    } else if (arg[1] != '-' && arg.size() > 2) {
      name = arg.substr(0, 2);
      value = arg.substr(2);
      attached = true;
    }
    const commandoption *named = findoption(known, name);
    // A short flag takes nothing after its letter: -cx is no option.
    if (named && !named->value && attached && arg[1] != '-') named = nullptr;
    if (!named) {
      std::vector<std::string> names;
      for (const commandoption &k : known)
        if (!k.renamed) names.push_back(k.name);
      names.push_back("help");
      return refused(cmd,
                     unknownoption(arg[1] == '-' ? name : arg, cmd, names));
    }
    if (named->renamed)
      std::cerr << "teamplan: note: --" << named->name << " is now --"
                << named->renamed << '\n';
    const commandoption *o = current(known, named);
    std::string shown = std::string("--") + o->name;
    if (!o->value && attached) return refused(cmd, shown + " takes no value");
    if (o->value && !attached) {
      if (i + 1 >= argc) return refused(cmd, shown + " needs " + o->needs);
      value = argv[++i];
    }
    inv.options.push_back({o, value});
  }
  return true;
}

bool given(const invocation &inv, optionid id) {
  return lastvalue(inv, id) != nullptr;
}

const std::string *lastvalue(const invocation &inv, optionid id) {
  const std::string *found = nullptr;
  for (const givenoption &g : inv.options)
    if (g.option->id == id) found = &g.value;
  return found;
}

std::vector<std::string> allvalues(const invocation &inv, optionid id) {
  std::vector<std::string> values;
  for (const givenoption &g : inv.options)
    if (g.option->id == id) values.push_back(g.value);
  return values;
}

bool readnumber(const std::string &s, long lo, long hi, long &v) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  v = std::strtol(s.c_str(), nullptr, 10);
  return v >= lo && v <= hi;
}
