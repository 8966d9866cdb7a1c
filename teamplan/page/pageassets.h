// The page's style sheet and script, made at build time from
// pagestyle.css and the parts of script/ (joined in the order
// CMakeLists.txt gives) beside this header.
#ifndef TEAMPLAN_PAGE_PAGEASSETS_H
#define TEAMPLAN_PAGE_PAGEASSETS_H

extern const char pagestyle[];
extern const char pagescript[];

#endif
