// What teamplan best's tests share: best in process, teamplan in a folder.
#ifndef TEAMPLAN_BESTFIXTURE_H
#define TEAMPLAN_BESTFIXTURE_H

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "best.h"
#include "tests/support/run.h"

// runbest with no time limit and no progress line, errors to std::cerr.
int runbest(const league &lg, const std::vector<int> &with, std::size_t limit,
            bool countonly, std::ostream &out);

// Runs teamplan with args in folder dir.
runresult runin(const std::vector<std::string> &args, const std::string &dir);

#endif
