// Parsing a command's words by its table of options: --name VALUE,
// --name=VALUE, -x VALUE, -xVALUE, flags, "--" and operands.
#include "options.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

#include "league/wording.h"
#include "teamdata/nearmiss.h"
#include "teamdata/team.h"
#include "teamdata/terminaltext.h"
#include "teamref.h"

exitstatus usage(const std::string &command, const std::string &message) {
  std::cerr << "teamplan: " << message << "\nTry 'teamplan "
            << (command.empty() ? "" : command + " ")
            << "--help' for more information.\n";
  return exitusage;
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

commandoption typed(commandoption o, valuetype type,
                    const std::string &fallback) {
  o.type = type;
  o.fallback = fallback;
  return o;
}

commandoption numbered(commandoption o, long lo, long hi,
                       const std::string &fallback) {
  o.lo = lo;
  o.hi = hi;
  return typed(o, valuetype::number, fallback);
}

// Reads a number of seconds such as 10 or 2.5 (at most 10^9): digits,
// with at most one dot that has digits after it.
static bool readseconds(const std::string &s, double &v) {
  std::size_t dot = s.find('.');
  std::string whole = s.substr(0, dot);
  std::string part = dot == std::string::npos ? "" : s.substr(dot + 1);
  if (whole.empty() && part.empty()) return false;
  if (whole.size() > 10 || part.size() > 9) return false;
  for (char c : whole + part)
    if (c < '0' || c > '9') return false;
  if (dot != std::string::npos && part.empty()) return false;
  v = std::strtod(s.c_str(), nullptr);
  return v <= 1e9;
}

// Reads a list "T,T,..." into items; false when malformed (an empty item,
// or a number outside 1..leaguemax). Names are looked up once the league
// is read.
static bool readteams(const std::string &s, std::vector<std::string> &items) {
  std::size_t from = 0;
  for (;;) {
    std::size_t comma = s.find(',', from);
    std::string item = s.substr(
        from, comma == std::string::npos ? std::string::npos : comma - from);
    long v;
    if (item.empty() ||
        (isteamnumber(item) && !readnumber(item, 1, leaguemax, v)))
      return false;
    items.push_back(item);
    if (comma == std::string::npos) return true;
    from = comma + 1;
  }
}

// The words of a word option: "auto always never" as three.
static std::vector<std::string> wordsof(const char *words) {
  std::vector<std::string> each;
  std::string all = words ? words : "";
  for (std::size_t from = 0; from < all.size();) {
    std::size_t end = all.find(' ', from);
    if (end == std::string::npos) end = all.size();
    each.push_back(all.substr(from, end - from));
    from = end + 1;
  }
  return each;
}

// "auto, always or never": the words of a word option, for a message.
static std::string wordlist(const char *words) {
  std::vector<std::string> each = wordsof(words);
  std::string text;
  for (std::size_t i = 0; i < each.size(); i++)
    text += (i == 0 ? "" : i + 1 == each.size() ? " or " : ", ") + each[i];
  return text;
}

std::string readvalue(const commandoption &o, const std::string &value,
                      givenoption &g) {
  std::string head = std::string("--") + o.name + " needs ";
  std::string tail = ", not " + echoed(value);
  switch (o.type) {
  case valuetype::text:
    return "";
  case valuetype::number:
    if (readnumber(value, o.lo, o.hi, g.number)) return "";
    return head + "a number from " + std::to_string(o.lo) + " to " +
           std::to_string(o.hi) + tail;
  case valuetype::seconds:
    if (readseconds(value, g.seconds)) return "";
    return head + "a number of seconds such as 10 or 2.5" + tail;
  case valuetype::word: {
    std::vector<std::string> words = wordsof(o.words);
    for (const std::string &word : words)
      if (value == word) return "";
    std::vector<std::size_t> near = nearmisses(nameform(value), words);
    // Only one word near it is a suggestion; more are a guess.
    return head + wordlist(o.words) + tail +
           (near.size() != 1 ? "" : "; did you mean '" + words[near[0]] + "'?");
  }
  case valuetype::teams:
    if (readteams(value, g.teams)) return "";
    return head + "team numbers separated by commas, such as 3,7,12" + tail;
  }
  return "";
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
  inv.known = &known;
  // Each value by its type, once every word is known to be an option:
  // the last of an option that takes one value, every one of a list.
  for (std::size_t i = 0; i < inv.options.size(); i++) {
    givenoption &g = inv.options[i];
    if (!g.option->value) continue;
    bool later = false;
    for (std::size_t j = i + 1; j < inv.options.size(); j++)
      later = later || inv.options[j].option->id == g.option->id;
    if (later && !g.option->repeatable) continue;
    std::string wrong = readvalue(*g.option, g.value, g);
    if (!wrong.empty()) return refused(cmd, wrong);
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

// The option given last with id, read; else its default read, into
// `fallback`; null when neither.
static const givenoption *valueof(const invocation &inv, optionid id,
                                  givenoption &fallback) {
  const givenoption *found = nullptr;
  for (const givenoption &g : inv.options)
    if (g.option->id == id) found = &g;
  if (found || !inv.known) return found;
  for (const commandoption &o : *inv.known)
    if (o.id == id && !o.renamed && !o.fallback.empty()) {
      fallback = {&o, o.fallback};
      // The table's own defaults read, as its test shows.
      if (readvalue(o, o.fallback, fallback).empty()) return &fallback;
    }
  return nullptr;
}

long numbervalue(const invocation &inv, optionid id, long none) {
  givenoption fallback{};
  const givenoption *g = valueof(inv, id, fallback);
  return g ? g->number : none;
}

double secondsvalue(const invocation &inv, optionid id, double none) {
  givenoption fallback{};
  const givenoption *g = valueof(inv, id, fallback);
  return g ? g->seconds : none;
}

std::string wordvalue(const invocation &inv, optionid id) {
  givenoption fallback{};
  const givenoption *g = valueof(inv, id, fallback);
  return g ? g->value : "";
}

std::vector<std::string> teamsvalue(const invocation &inv, optionid id) {
  std::vector<std::string> items;
  for (const givenoption &g : inv.options)
    if (g.option->id == id)
      items.insert(items.end(), g.teams.begin(), g.teams.end());
  return items;
}

bool readnumber(const std::string &s, long lo, long hi, long &v) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  v = std::strtol(s.c_str(), nullptr, 10);
  return v >= lo && v <= hi;
}
