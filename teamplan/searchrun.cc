// The stop by a time limit or Ctrl+C, and the line of a set and the
// writing of the sets, for best and fewest.
#include "searchrun.h"

#include <algorithm>
#include <atomic>

#include "league/wording.h"

namespace {
// The stop of the search under way, interrupted by the first SIGINT; the
// handler then gives SIGINT back its default, so the second ends the
// process.
std::atomic<search::searchstop *> current{nullptr};
static_assert(std::atomic<search::searchstop *>::is_always_lock_free,
              "the signal handler needs a lock-free pointer");
} // namespace

extern "C" void onsearchinterrupt(int) {
  if (search::searchstop *stop = current.load()) stop->interrupt();
  std::signal(SIGINT, SIG_DFL);
}

stopguard::stopguard(search::searchstop &stop) {
  current.store(&stop);
  previous = std::signal(SIGINT, onsearchinterrupt);
  // A caller that ignores SIGINT (a shell's background job, nohup) wants
  // Ctrl+C to pass this run by: the ignore stays.
  if (previous == SIG_IGN) std::signal(SIGINT, SIG_IGN);
}

stopguard::~stopguard() {
  if (previous != SIG_ERR) std::signal(SIGINT, previous);
  current.store(nullptr);
}

std::size_t keptsets(int n) {
  std::size_t each = 4 * static_cast<std::size_t>(n) + 64;
  return std::max<std::size_t>(1000, (std::size_t{16} << 20) / each);
}

std::string teamnumbers(const std::vector<int> &teams) {
  std::string s;
  for (int t : teams) s += (s.empty() ? "" : " ") + std::to_string(t + 1);
  return s;
}

std::string setline(const league &lg, const std::vector<int> &set) {
  std::size_t width = std::to_string(lg.n).size();
  std::string line = " ";
  for (int team : set) {
    std::string number = std::to_string(team + 1);
    line += std::string(width + 1 - number.size(), ' ') + number;
  }
  line += ' ';
  for (int team : set) {
    const teamword &name = lg.name[static_cast<std::size_t>(team)];
    line += ' ' + (name.word.empty() ? std::string("-") : terminalname(name));
  }
  return line;
}

bool listedall(std::size_t shown, std::size_t limit,
               const search::bigcount &count) {
  return shown >= limit || count == search::bigcount(shown);
}

std::size_t
writesets(const std::vector<std::vector<int>> &sets, std::size_t shown,
          const search::searchcontrol &control,
          const std::function<std::string(const std::vector<int> &)> &line,
          std::ostream &out, bool &cut) {
  search::givewatch watch(&control);
  std::size_t written = 0;
  for (; written < sets.size() && written < shown && !cut; written++) {
    out << line(sets[written]) << '\n';
    cut = watch.over(1);
  }
  return written;
}
