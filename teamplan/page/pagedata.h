// The page's data for its script: the league and the precomputed answers
// as JSON, safe inside an HTML script block.
#ifndef TEAMPLAN_PAGE_PAGEDATA_H
#define TEAMPLAN_PAGE_PAGEDATA_H

#include <ostream>

#include "pageinput.h"

// How long the page's own search (in a worker, off the page's thread) may
// take for one answer, in milliseconds, before it gives up and shows the
// best it found with its bound.
const int pagesearchms = 8000;

// Writes the data block's JSON: n, names, for each team the later teams it
// meets with their games, whether every two teams meet, the first picks,
// the time the page's search may take, and the answers written with the
// page (the largest sets and the fewest games, each with its picks).
void writepagedata(const pageinput &in, std::ostream &out);

#endif
