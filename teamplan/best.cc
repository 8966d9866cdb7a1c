// Finding and writing the largest sets of teams that never meet.
#include "best.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <iostream>
#include <string>

#include "bestprogress.h"
#include "mis.h"
#include "wording.h"

namespace {

// Set by the first SIGINT during a search; the second ends the process.
std::atomic<bool> interrupted{false};

extern "C" void oninterrupt(int) {
  interrupted.store(true);
  std::signal(SIGINT, SIG_DFL);
}

// "3 7 12": team numbers, 1-based.
std::string numbers(const std::vector<int> &teams) {
  std::string s;
  for (int t : teams) s += (s.empty() ? "" : " ") + std::to_string(t + 1);
  return s;
}

// The search under the options' time limit, SIGINT and progress line.
bestsets search(const graph &g, const std::vector<int> &picks,
                const bestoptions &o, std::ostream &err) {
  searchcontrol control;
  auto started = std::chrono::steady_clock::now();
  if (o.seconds >= 0)
    control.deadline =
        started + std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::duration<double>(o.seconds));
  interrupted.store(false);
  control.interrupt = &interrupted;
  auto previous = std::signal(SIGINT, oninterrupt);
  bestsets found;
  {
    progressline line(control, started, o.progress ? &err : nullptr);
    found = findbest(g, picks, o.countonly ? 0 : o.limit, true, control);
  }
  if (previous != SIG_ERR) std::signal(SIGINT, previous);
  return found;
}

} // namespace

int runbest(const league &lg, const std::vector<int> &with,
            const bestoptions &o, std::ostream &out, std::ostream &err) {
  std::vector<int> picks = with;
  std::sort(picks.begin(), picks.end());
  bool clash = false;
  for (std::size_t i = 0; i < picks.size(); i++)
    for (std::size_t j = i + 1; j < picks.size(); j++) {
      int a = picks[i], b = picks[j];
      if (!plays(lg, a, b)) continue;
      clash = true;
      if (!o.countonly)
        out << teamname(a, lg.name[static_cast<std::size_t>(a)]) << " and "
            << teamname(b, lg.name[static_cast<std::size_t>(b)]) << " meet\n";
    }
  if (clash) {
    if (o.countonly)
      out << "0 0\n";
    else
      out << "no set of teams that never meet holds teams " << numbers(picks)
          << '\n';
    return 1;
  }
  graph g = makegraph(lg.n);
  for (int a = 0; a < lg.n; a++)
    for (int b = a + 1; b < lg.n; b++)
      if (plays(lg, a, b)) addedge(g, a, b);
  bestsets found = search(g, picks, o, err);
  std::string size = std::to_string(found.size);
  if (!found.proven)
    size += " (not proven: no set has more than " +
            std::to_string(found.upper) + " teams)";
  if (o.countonly) {
    if (!found.proven) {
      err << "teamplan: largest size found: " << size << '\n';
      return 3;
    }
    out << found.size << ' ' << found.count << '\n';
    return 0;
  }
  out << "largest size";
  if (!found.proven) out << " found";
  if (!picks.empty()) out << " with teams " << numbers(picks);
  out << ": " << size << '\n';
  std::size_t width = std::to_string(lg.n).size();
  for (std::size_t k = 0; k < found.sets.size() && k < o.limit; k++) {
    std::string line = " ";
    for (int t : found.sets[k]) {
      std::string number = std::to_string(t + 1);
      line += std::string(width + 1 - number.size(), ' ') + number;
    }
    line += ' ';
    for (int t : found.sets[k]) {
      const std::string &name = lg.name[static_cast<std::size_t>(t)];
      line += ' ' + (name.empty() ? std::string("-") : name);
    }
    out << line << '\n';
  }
  if (!found.proven) return 3;
  out << "showing " << found.sets.size() << " of " << found.count
      << (found.count == 1 ? " set\n" : " sets\n");
  return 0;
}

int runbest(const league &lg, const std::vector<int> &with, std::size_t limit,
            bool countonly, std::ostream &out) {
  bestoptions o;
  o.limit = limit;
  o.countonly = countonly;
  return runbest(lg, with, o, out, std::cerr);
}
