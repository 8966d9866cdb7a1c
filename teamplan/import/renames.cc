// Renaming teams from the command line and from a names file.
#include "teamname.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "csv.h"
#include "teamdata/cannot.h"
#include "teamdata/guardbuf.h"

std::string badname(const cleanname &name) {
  if (!name.refused.empty()) return name.refused;
  if (name.name.empty()) return "is empty";
  if (name.name.size() > maxname)
    return "is longer than " + std::to_string(maxname) + " bytes";
  return "";
}

// "holds U+200B (an invisible character), which is dropped: it is 'AB'"
// for a name the rules dropped a character of, else "".
static std::string droppedfrom(const cleanname &name) {
  if (name.dropped.empty() || !name.refused.empty()) return "";
  return "holds " + name.dropped + ", which is dropped: it is " +
         inquotes(name.name);
}

std::string addrename(const std::string &given, namemap &m) {
  std::size_t eq = given.find('=');
  if (eq == std::string::npos)
    return "--rename " + inquotes(given) +
           ": expected OLD=NEW (such as 'NY Giants=New York Giants')";
  cleanname names[2] = {cleaned(given.substr(0, eq)),
                        cleaned(given.substr(eq + 1))};
  for (int k = 0; k < 2; k++) {
    std::string why = badname(names[k]);
    if (!why.empty())
      return "--rename " + inquotes(given) + ": " +
             (k == 0 ? "the old name " : "the new name ") + why;
  }
  for (int k = 0; k < 2; k++) {
    std::string dropped = droppedfrom(names[k]);
    if (!dropped.empty())
      m.warnings.push_back("--rename " + inquotes(given) + ": " +
                           (k == 0 ? "the old name " : "the new name ") +
                           dropped);
  }
  const std::string &old = names[0].name, &to = names[1].name;
  auto got = m.to.emplace(matchform(old), to);
  if (!got.second && got.first->second != to)
    return "--rename " + inquotes(old) + " given twice, as " +
           inquotes(got.first->second) + " and as " + inquotes(to);
  if (got.second) m.given.push_back(old);
  return "";
}

// Most names a names file may give: far more than any league's history
// of names and ids, and a few MB at most.
static const std::size_t maxmapped = 100000;

// Each name a names file renames, with its line and new name.
using seennames = std::unordered_map<std::string, std::pair<int, std::string>>;

// The rename of one row of a names file into old and to; false after
// reporting a row that is not two good names, or when the name was seen
// before (an error only when given another new name).
static bool readrename(const std::vector<csvfield> &row,
                       const std::string &path, seennames &seen,
                       std::string &old, std::string &to, errorlog &nerr) {
  std::string where = fileposition(path, row[0].line, row[0].column);
  if (row.size() != 2) {
    fault(nerr, where,
          "the row has " + std::to_string(row.size()) +
              (row.size() == 1 ? " column" : " columns") +
              "; a names file has two: the name or id as in the games, "
              "and the name to use");
    return false;
  }
  cleanname names[2] = {cleaned(row[0].text), cleaned(row[1].text)};
  old = names[0].name;
  to = names[1].name;
  bool ok = true;
  for (int k = 0; k < 2; k++) {
    std::string place =
        fileposition(path, row[static_cast<std::size_t>(k)].line,
                     row[static_cast<std::size_t>(k)].column);
    const char *which =
        k == 0 ? "the name as in the games " : "the name to use ";
    std::string bad = badname(names[k]);
    if (bad.empty()) {
      std::string dropped = droppedfrom(names[k]);
      if (!dropped.empty())
        *nerr.err << place << ": warning: " << which << dropped << "\n";
      continue;
    }
    fault(nerr, place, which + bad);
    ok = false;
  }
  if (!ok) return false;
  auto first = seen.emplace(matchform(old), std::make_pair(row[0].line, to));
  if (first.second) return true;
  if (first.first->second.second != to)
    fault(nerr, where,
          inquotes(old) + " is given two names, " +
              inquotes(first.first->second.second) + " (line " +
              std::to_string(first.first->second.first) + ") and " +
              inquotes(to));
  return false;
}

exitstatus readnamemap(disk &files, const std::string &path,
                       textencoding encoding, namemap &m, errorlog &nerr,
                       std::string &why) {
  std::unique_ptr<std::streambuf> file;
  fileid id;
  if (files.openread(path, file, id) != 0) {
    why = reasonfor(errno);
    return exitusage;
  }
  guardbuf in(file.get());
  textbuf text(&in, encoding);
  bool ended = false;
  std::string sample = takesample(&text, ended);
  replaybuf again(sample, &text);
  csvreader r;
  r.in = &again;
  r.separator = findseparator(sample, ended);
  r.kind = "a list of names";
  // Each name this file renames, with its line and new name, so that
  // one given two names is caught while --rename's own stay first.
  seennames seen;
  std::vector<csvfield> row;
  csverror e;
  for (csvresult got; (got = readrecord(r, row, e)) != csvend;) {
    if (in.error || text.bad) break;
    if (got == csvbad) {
      fault(nerr, fileposition(path, e.line, e.column), e.message);
      continue;
    }
    if (row.size() == 1 && trimname(row[0].text).empty()) continue;
    std::string old, to;
    if (!readrename(row, path, seen, old, to, nerr)) continue;
    if (m.to.count(matchform(old))) continue; // --rename says otherwise
    if (m.to.size() >= maxmapped) {
      fault(nerr, fileposition(path, row[0].line, row[0].column),
            "more than " + std::to_string(maxmapped) +
                " names; a names file holds at most " +
                std::to_string(maxmapped));
      break;
    }
    m.to.emplace(matchform(old), to);
  }
  if (in.error) {
    why = reasonfor(in.error);
    return exitusage;
  }
  if (text.bad)
    fault(nerr, fileposition(path, text.badline, text.badcolumn),
          encodingmessage(text, encoding));
  return exitfine;
}

const std::string &renamed(const namemap &m, const std::string &name) {
  if (m.to.empty()) return name;
  auto it = m.to.find(matchform(name));
  return it == m.to.end() ? name : it->second;
}
