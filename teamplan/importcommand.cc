// Running import: its words read into the import's options, the work
// handed to the import layer, its usage errors worded as every command's.
#include <string>

#include "commands.h"
#include "import.h"
#include "teamname.h"

int importcommand(const invocation &inv) {
  const std::string &cmd = inv.command;
  importoptions o;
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
                            g.option->value + ", not an empty string");
  struct {
    const char *name;
    std::string *value;
  } values[] = {{"output", &o.dir},    {"home", &o.home},
                {"away", &o.away},     {"order", &o.order},
                {"sep", &o.separator}, {"encoding", &o.encoding},
                {"names", &o.names}};
  for (const auto &v : values)
    if (const std::string *value = lastvalue(inv, v.name)) *v.value = *value;
  o.where = allvalues(inv, "where");
  o.rename = allvalues(inv, "rename");
  o.drop = allvalues(inv, "drop");
  o.noheader = given(inv, "no-header");
  o.force = given(inv, "force");
  std::string wrong = importproblem(o);
  if (!wrong.empty()) return usage(cmd, wrong);
  int status = importfile(o, wrong);
  return wrong.empty() ? status : usage(cmd, wrong);
}
