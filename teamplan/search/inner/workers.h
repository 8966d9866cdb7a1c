// Work shared among threads the system may refuse to start: each worker
// takes its tasks from a shared counter, so those that run do the share of
// those that could not start, down to the calling thread alone.
#ifndef TEAMPLAN_SEARCH_INNER_WORKERS_H
#define TEAMPLAN_SEARCH_INNER_WORKERS_H

#include <cstddef>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace search {

// Runs work(i) for i from 0 to count - 1, work(0) on this thread and the
// others on threads of their own as far as the system starts them (no
// memory for a stack, no more processes: the rest are left out). A worker
// that throws (out of memory) calls giveup(), which must make the others
// end soon, and its exception is thrown again here once all have ended.
// Returns how many workers ran.
template <class Work, class Giveup>
std::size_t onworkers(std::size_t count, Work work, Giveup giveup) {
  std::exception_ptr failed;
  std::mutex failing;
  auto guarded = [&](std::size_t i) {
    try {
      work(i);
    } catch (...) {
      giveup();
      std::lock_guard<std::mutex> hold(failing);
      if (!failed) failed = std::current_exception();
    }
  };
  std::vector<std::thread> pool;
  pool.reserve(count); // no reallocation while threads run
  for (std::size_t i = 1; i < count; i++) {
    try {
      pool.emplace_back(guarded, i);
    } catch (const std::system_error &) {
      break;
    } catch (const std::bad_alloc &) {
      break;
    }
  }
  guarded(0);
  for (std::thread &t : pool) t.join();
  if (failed) std::rethrow_exception(failed);
  return pool.size() + 1;
}

} // namespace search

#endif
