// Small helpers for the wording of teamplan's messages.
#ifndef TEAMPLAN_WORDING_H
#define TEAMPLAN_WORDING_H

#include <string>

// raw in double quotes with \r, \t, " and \\ escaped by a backslash, other
// control bytes and bytes that are not part of a UTF-8 character as \xNN
// (^Z as \x1a), C1 controls, bidirectional controls and invisible
// as \uNNNN; at most 60 bytes of it shown (then "...", never splitting
// a UTF-8 character).
std::string quote(const std::string &raw);

// "1 value" or "3 values": n and the noun, with an s unless n is 1.
std::string plural(long long n, const char *noun);

// "team 3 (Name)" with the name as terminaltext writes it, or "team 3" when the
// name is empty; k is 0-based.
std::string teamname(int k, const std::string &name);

// Who reads a league of this many teams as the findings describe:
// "teampick" for 30, "teamplan" alone for other sizes.
std::string whoreads(int teams);

#endif
