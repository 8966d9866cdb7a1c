// The disk in memory the season tests start from: the clean pair.
#ifndef TEAMPLAN_SEEDEDDISK_H
#define TEAMPLAN_SEEDEDDISK_H

#include <string>

#include "memorydisk.h"

extern const std::string clean; // the clean pair's folder on the real disk
extern const std::string dir;   // its folder on the disk in memory

// A disk holding the clean 30-team pair in /season.
memorydisk seeded();

#endif
