// Terminals on POSIX systems: isatty on the standard streams.
#include "terminal.h"

#include <cstdio>
#include <unistd.h>

bool outputisterminal() {
  return isatty(fileno(stdout)) != 0;
}

bool erroristerminal() {
  return isatty(fileno(stderr)) != 0;
}
