// Reading the import's options into what the reading of the games needs.
#ifndef TEAMPLAN_IMPORTPLAN_H
#define TEAMPLAN_IMPORTPLAN_H

#include <string>

#include "games.h"
#include "import.h"

// Fills plan from the options of o (encoding, separator, --where,
// --rename); returns "", or why they cannot be used (a usage error).
std::string makeplan(const importoptions &o, importplan &plan);

#endif
