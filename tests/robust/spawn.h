// Starting build/teampick as a child process for the robustness tests.
#ifndef ROBUST_SPAWN_H
#define ROBUST_SPAWN_H

#include <string>

#include <sys/types.h>

// How one child is set up: its folder, its standard streams (an open fd,
// or -1 to leave that stream closed) and an address-space limit in bytes
// (0: none).
struct childsetup {
  std::string dir;
  int in = -1, out = -1, err = -1;
  long aslimit = 0;
};

// Starts argv[0] with argv as set up; the child's pid, or -1.
pid_t start(const childsetup &setup, const char *const *argv);

// Waits for the child: its exit status, or 128 + signal number.
int finish(pid_t pid);

// What a finished run gave.
struct result {
  int status = -1;
  std::string out, err;
};

// Runs argv[0] with argv in dir with input as its standard input.
result run(const char *const *argv, const std::string &dir,
           const std::string &input, long aslimit = 0);

// Runs build/teampick in dir with input as its standard input.
result runteampick(const std::string &dir, const std::string &input,
                   long aslimit = 0);

// A file in a fresh temporary folder holding text, opened for reading;
// the fd (the caller closes it).
int inputfile(const std::string &text);

// Reads fd to its end.
std::string readall(int fd);

// Writes text to path whole; false on any failure.
bool writefile(const std::string &path, const std::string &text);

#endif
