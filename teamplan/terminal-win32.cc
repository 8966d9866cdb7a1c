// Consoles on Windows: the C runtime's _isatty on the standard streams.
#include "terminal.h"

#include <cstdio>
#include <io.h>

bool outputisterminal() {
  return _isatty(_fileno(stdout)) != 0;
}

bool erroristerminal() {
  return _isatty(_fileno(stderr)) != 0;
}
