// Windows console set-up: the C runtime's text mode already gives the
// console its CR LF line ends and ends the input at Ctrl+Z.
#include "platform.h"

void platforminit() {}
