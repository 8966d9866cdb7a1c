// Windows console set-up and end: the C runtime's text mode already gives
// the console its CR LF line ends and ends the input at Ctrl+Z.
#include <windows.h>

#include "platform.h"

void platforminit() {}

// Whether handle is a console (GetConsoleMode fails on files and pipes).
static bool isconsole(DWORD which) {
  HANDLE h = GetStdHandle(which);
  DWORD mode = 0;
  return h != nullptr && h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &mode);
}

void platformend() {
  // Room for two: all that matters is whether there is more than one.
  DWORD list[2];
  DWORD processes = GetConsoleProcessList(list, 2);
  if (!keepwindow(processes, isconsole(STD_INPUT_HANDLE),
                  isconsole(STD_OUTPUT_HANDLE)))
    return;
  // Windows closes a console of our own the moment the process ends, so
  // the dialogue would vanish. It stays instead, marked inactive, and
  // nothing reads the input or writes any more. Closing the window ends
  // the process (the system's default for the close event).
  SetConsoleTitleA("teampick (inactive)");
  for (;;) Sleep(INFINITE);
}
