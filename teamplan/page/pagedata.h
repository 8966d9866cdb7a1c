// The page's data for its script: the league and the precomputed answers
// as JSON, safe inside an HTML script block.
#ifndef TEAMPLAN_PAGE_PAGEDATA_H
#define TEAMPLAN_PAGE_PAGEDATA_H

#include <ostream>

#include "page.h"

// How long the page's own search may take for one set of picks, in
// milliseconds, before it gives up and shows the largest set it found.
const int pagesearchms = 1500;

// Writes the data block's JSON: n, names, for each team the later teams it
// meets with their games, whether every two teams meet, the first picks,
// the time the page's search may take, and the proven largest sets.
void writepagedata(const pageinput &in, std::ostream &out);

#endif
