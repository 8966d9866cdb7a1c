// Running import: its words read into the import's options, the work
// handed to the import layer, its usage errors worded as every command's.
#include <iostream>
#include <string>

#include "commands.h"
#include "import/import.h"
#include "import/importplan.h"
#include "import/teamname.h"

// Checks the operands, then the options, and returns through usage at the first fault, so
// importfile runs only with one non-empty games file and options that importproblem passes. A
// fault that importfile itself reports through wrong ends as a usage error too.
int importcommand(const invocation &inv) {
  const std::string &cmd = inv.command;
  importoptions o;
  // Comes before the count, so an empty name beside a second file is reported as empty, not as one
  // file too many.
  for (const std::string &games : inv.operands)
    if (games.empty()) return usage(cmd, "the games file name is empty");
  if (inv.operands.size() > 1)
    return usage(cmd, "one games file expected, got " +
                          inquotes(inv.operands[0]) + " and " +
                          inquotes(inv.operands[1]));
  if (inv.operands.empty()) return usage(cmd, "no games file given");
  o.games = inv.operands[0];
  for (const givenoption &g : inv.options)
    if (g.option->value && g.value.empty())
      return usage(cmd, std::string("--") + g.option->name + " needs " +
                            g.option->needs + ", not an empty string");
  struct {
    optionid id;
    std::string *value;
  } values[] = {
      {optionid::output, &o.dir},    {optionid::home, &o.home},
      {optionid::away, &o.away},     {optionid::order, &o.order},
      {optionid::sep, &o.separator}, {optionid::encoding, &o.encoding},
      {optionid::names, &o.names}};
  // Each value points into o; a null from lastvalue leaves that field at its importoptions
  // default.
  for (const auto &v : values)
    if (const std::string *value = lastvalue(inv, v.id)) *v.value = *value;
  o.where = allvalues(inv, optionid::where);
  o.rename = allvalues(inv, optionid::rename);
  o.drop = allvalues(inv, optionid::drop);
  o.noheader = given(inv, optionid::noheader);
  o.force = given(inv, optionid::force);
  std::string wrong = importproblem(o);
  if (!wrong.empty()) return usage(cmd, wrong);
  exitstatus status = importfile(o, std::cout, std::cerr, wrong);
  // wrong was empty before the call, so text in it now comes from importfile, and status is then
  // discarded.
  return wrong.empty() ? status : usage(cmd, wrong);
}
