// How many workers a big search takes.
#ifndef TEAMPLAN_SEARCH_SEARCHTHREADS_H
#define TEAMPLAN_SEARCH_SEARCHTHREADS_H

namespace search {

// Workers for a big search: one per CPU this process may use (its
// affinity mask and cgroup CPU quota), or TEAMPLAN_THREADS's number up to
// one per core.
int searchthreads();

} // namespace search

#endif
