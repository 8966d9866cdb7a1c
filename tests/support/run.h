// For the tests: a program, a shell line, teamplan or teampick run to its
// end with given input, folder, environment and limits, and what it wrote.
#ifndef SUPPORT_RUN_H
#define SUPPORT_RUN_H

#include <string>
#include <vector>

// seconds as a guard in this build: times the build's slowdown, several
// in a checking build (sanitizers), 1 in a plain one.
double guardof(double seconds);

// How one run is set up; limits are 0 for none.
struct runsetup {
  std::string input;            // its standard input, a file of these bytes
  std::string dir;              // its working folder, "" for this one
  std::vector<std::string> env; // NAME=VALUE set (or replaced) for it
  std::string outto;            // a file its standard output goes to instead of
                     // being captured ("/dev/full", say), "" for none
  double seconds = guardof(60); // killed, with all it started, after this
                                // long (0: never): a guard against a hang,
                                // never a measure of speed
  long long addressspace = 0;   // RLIMIT_AS, bytes
  long long filesize = 0;       // RLIMIT_FSIZE, bytes
};

// What one run left behind.
struct runresult {
  int status = -1;       // exit status, 128 + signal number, -1 when not run
  std::string out;       // standard output
  std::string err;       // standard error
  bool timedout = false; // killed for running longer than setup.seconds
                         // (and err then ends with a line that says so)
};

// Runs argv[0] (a path) with argv.
runresult runprogram(const std::vector<std::string> &argv,
                     const runsetup &setup = {});

// Runs line with /bin/sh -c.
runresult runshell(const std::string &line, const runsetup &setup = {});

// Runs the teamplan built with the tests, with args after its name.
runresult runteamplan(const std::vector<std::string> &args,
                      const runsetup &setup = {});

// Runs the teampick built with the tests in dir with input as its
// standard input, under an address-space limit in bytes (0: none).
runresult runteampick(const std::string &dir, const std::string &input,
                      long long addressspace = 0);

// The paths of the teamplan and teampick built with the tests.
const char *teamplanexe();
const char *teampickexe();

// Whether a program is on the PATH (or, given as a path, there).
bool have(const std::string &program);

// s in single quotes for the shell.
std::string shellquote(const std::string &s);

#endif
