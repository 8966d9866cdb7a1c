// The page's summary of the picks: the short lines that stay in view and
// the picker's answers in full, written for the first picks as the
// script writes them for later ones.
#ifndef TEAMPLAN_PAGE_PAGESUMMARY_H
#define TEAMPLAN_PAGE_PAGESUMMARY_H

#include <ostream>

#include "pageinput.h"

// The set size the page plans for first: 4, or 5 for five first picks,
// or the picks' own number when there are more.
int firsttarget(const pageinput &in);

// Writes the summary that stays at the top: the picks, the answer in one
// line (a live region), Clear and Copy link.
void writesummary(const pageinput &in, std::ostream &out);

// Writes the picker's answers in full: how far the picks grow among teams
// that never meet, the fewest games of a set of the target size holding
// them, and the teams that meet none of them.
void writepicker(const pageinput &in, std::ostream &out);

#endif
