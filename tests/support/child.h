// For the tests: one child process started with its standard streams on
// given file descriptors, for tests that hold the other ends themselves.
#ifndef SUPPORT_CHILD_H
#define SUPPORT_CHILD_H

#include <sys/types.h>

#include <string>
#include <vector>

// How one child is set up. Streams are open fds put on 0, 1 and 2, or -1
// to leave that stream closed; limits are 0 for none.
struct childsetup {
  std::string dir;              // its working folder, "" for this one
  std::vector<std::string> env; // NAME=VALUE set (or replaced) in its
                                // environment
  int in = -1, out = -1, err = -1;
  long long addressspace = 0; // RLIMIT_AS, bytes
  long long filesize = 0;     // RLIMIT_FSIZE, bytes
  bool owngroup = false;      // in a process group of its own, so that
                              // killing the group ends what it starts
};

// Starts argv[0] (a path) with argv as set up; the child's pid, or -1.
// A child that cannot be set up exits 126, one that cannot run argv[0] 127.
pid_t startchild(const childsetup &setup, const std::vector<std::string> &argv);

// Waits for the child: its exit status, or 128 + the signal that ended it
// (as the shell shows it), or -1 when it cannot be waited for.
int waitchild(pid_t pid);

// Reads fd to its end (or its first error).
std::string readtoend(int fd);

// A file holding bytes, already removed from its folder, open for reading
// at its start (a child given it shares the offset, which shows how far it
// read); the fd, which the caller closes, or -1.
int openinput(const std::string &bytes);

#endif
