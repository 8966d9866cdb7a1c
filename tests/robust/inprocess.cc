// The dialogue driven in-process for the robustness tests.
#include "inprocess.h"

#include <cstring>
#include <fstream>
#include <iostream>

#include "dialogue/console.h"
#include "dialogue/dialogue.h"
#include "teamdata/readdata.h"
#include "teamdata/team.h"

// Runs the dialogue inside the calling process by pointing its global console streams at the
// caller's, and recognizes the prompts it may stop at. The folder overload goes through the
// callback one with loaddir as loader. The table and console pointers are shared by the whole
// process, so runs must not overlap.
const char *const prompts[] = {
    "Enter team 1: ",          "Enter team 2: ",
    "Enter team 3: ",          "Enter team 4: ",
    "Enter team 5: ",          "Would you like another team? (y or n)",
    "Please answer (y or n)",  "Run Again? (y or n) ",
    "Please answer (y or n) ",
};
const int nprompts = sizeof prompts / sizeof prompts[0];

size_t endsinprompt(const std::string &text) {
  size_t best = 0;
  for (const char *p : prompts) {
    size_t n = std::strlen(p);
    // The size check keeps the unsigned subtraction below from wrapping on short text. A trailing
    // space counts: "(y or n) " never matches a prompt ending in ")".
    if (n > best && text.size() >= n &&
        text.compare(text.size() - n, n, p) == 0)
      best = n;
  }
  return best;
}

static void loaddir(void *dir) {
  const std::string &d = *static_cast<const std::string *>(dir);
  std::ifstream numbers(d + "/numbers.dat", std::ios::in | std::ios::binary);
  readnumbers(numbers);
  std::ifstream teams(d + "/teams.dat", std::ios::in | std::ios::binary);
  readnames(teams);
}

int runinprocess(void (*load)(void *), void *arg, std::istream &in,
                 std::ostream &out) {
  // Earlier runs in this process leave their teams here; a new process would start with zeros.
  std::memset(teamarray, 0, sizeof teamarray);
  short teament[6] = {0, 0, 0, 0, 0, 0};
  conin = &in;
  conout = &out;
  writeerr = 0;
  int status = runloop(load, arg, teament);
  // The caller's streams may be gone after the return, so the globals must not keep pointing at
  // them.
  conin = &std::cin;
  conout = &std::cout;
  return status;
}

int runinprocess(const std::string &dir, std::istream &in, std::ostream &out) {
  // The loader takes a plain void pointer, which a const string's address cannot become; the copy
  // outlives every load.
  std::string d = dir;
  return runinprocess(loaddir, &d, in, out);
}
