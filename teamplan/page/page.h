// teamplan page: the season as one self-contained web page, to look at and
// to pick teams from.
#ifndef TEAMPLAN_PAGE_PAGE_H
#define TEAMPLAN_PAGE_PAGE_H

#include <ostream>

#include "pageinput.h"

// Writes the page: one HTML file with its style, its data and its script
// inside, that needs nothing else and reads as a report without scripts.
void writepage(const pageinput &in, std::ostream &out);

#endif
