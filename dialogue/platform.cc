// The platform decisions that need no system call, so that every platform
// can test them.
#include "platform.h"

bool keepwindow(unsigned long processes, bool inconsole, bool outconsole) {
  // A Command Prompt (or any other program that started this one in its
  // own console) is a second process on the console: the window is its,
  // and stays anyway. Redirected, the dialogue is not in the window.
  return processes == 1 && inconsole && outconsole;
}
