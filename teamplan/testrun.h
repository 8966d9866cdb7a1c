// For the tests not yet moved to the support library in tests/support:
// its runner, files, scratch folders and real seasons under their old
// names.
#ifndef TEAMPLAN_TESTRUN_H
#define TEAMPLAN_TESTRUN_H

// The headers the old header brought, which its users still lean on.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/folder.h"
#include "support/run.h"
#include "support/seasons.h"

// What one run left behind.
using ran = runresult;

// A whole file's bytes, "" when it cannot be read.
inline std::string slurp(const std::string &path) {
  return readwhole(path);
}

// A fresh empty folder; the caller removes it.
inline std::string scratch() {
  return freshfolder();
}

// Runs teamplan with args in folder cwd ("" for the current one); stdout
// goes to `to` instead of being captured when it is given.
inline ran runtool(const std::vector<std::string> &args,
                   const std::string &cwd = "", const std::string &to = "") {
  runsetup setup;
  setup.dir = cwd;
  setup.outto = to;
  return runteamplan(args, setup);
}

#endif
