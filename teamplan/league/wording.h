// Small helpers for the wording of messages.
#ifndef TEAMPLAN_SAY_H
#define TEAMPLAN_SAY_H

#include <string>

// raw in double quotes, control bytes escaped (\r, \t, ^Z as \x1a), at most
// 60 bytes of it shown (then "...", never splitting a UTF-8 character).
std::string quote(const std::string &raw);

// "1 value" or "3 values": n and the noun, with an s unless n is 1.
std::string count(long long n, const char *noun);

// "team 3 (Name)", or "team 3" when the name is empty; k is 0-based.
std::string teamname(int k, const std::string &name);

#endif
