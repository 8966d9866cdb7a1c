// A name made safe for the markup and script data it is written into:
// XML, HTML, and a JSON string inside an HTML script block.
#ifndef TEAMPLAN_LEAGUE_MARKUP_H
#define TEAMPLAN_LEAGUE_MARKUP_H

#include <string>

#include "teamdata/teamword.h"

// s as XML character data or attribute text: & < > " ' escaped, bytes that
// are not UTF-8, characters XML cannot hold and DEL written as U+FFFD, and the
// characters that turn or act on the text around them (bidirectional and
// C1 controls, line and paragraph separators) written as the terminal
// writes them, \u202e, so that no name
// can reorder the text beyond it. The same rules hold in htmltext and
// jsonstring: the page and the SVG grid show what the terminal shows.
std::string xmltext(const std::string &s);

// s as HTML text or attribute text: as xmltext, with ' as &#39; (which
// every HTML parser knows, unlike &apos;).
std::string htmltext(const std::string &s);

// s as a JSON string with its quotes, safe inside an HTML script block:
// " and \ escaped, < > & as \u003c \u003e \u0026 (so no "</script>" or
// "<!--" can end the block), the characters xmltext replaces as U+FFFD
// (so the page shows a name alike in its text and from its script), and
// the controls and separators xmltext writes as \u202e written so
// ("\\u202e"): the script shows the text the page does.
std::string jsonstring(const std::string &s);

// A team's word as HTML text or an attribute value (htmltext).
std::string htmlname(const teamword &name);

// A team's word as a JSON string of the page's script data (jsonstring).
std::string jsonname(const teamword &name);

#endif
