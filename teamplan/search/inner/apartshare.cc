// A count apart on several workers: cut into pieces (the team that meets
// most others taken or left out, down a chain) the workers take in turn,
// the pieces' coefficients summed, each shifted by the picks taken.
#include <atomic>
#include <cstddef>
#include <functional>
#include <vector>

#include "apartcounter.h"
#include "bits.h"
#include "workers.h"

namespace search {

namespace {

// One piece of a count shared among workers: the teams of `set`, counted
// up to r picks, whose coefficients go `shift` picks up.
struct apartpiece {
  std::vector<uint64_t> set;
  int r = 0;
  int shift = 0;
};

// The pieces of a count: the team v that meets most others is taken (its
// opponents out, one pick up) or left out, and the rest likewise, as far as
// `most` pieces or until no two teams left meet.
std::vector<apartpiece> piecesof(const uint64_t *meets, int words,
                                 const uint64_t *among, int r,
                                 std::size_t most) {
  std::vector<apartpiece> pieces;
  std::vector<uint64_t> rest(among, among + words);
  std::size_t w = static_cast<std::size_t>(words);
  while (pieces.size() + 1 < most) {
    int pick = -1, busiest = 0;
    eachbit(rest.data(), words, [&](int v) {
      int d = countcommon(meets + static_cast<std::size_t>(v) * w, rest.data(),
                          words);
      if (d > busiest) {
        busiest = d;
        pick = v;
      }
    });
    if (pick < 0) break;
    dropbit(rest.data(), pick);
    apartpiece taken;
    taken.set = rest;
    const uint64_t *row = meets + static_cast<std::size_t>(pick) * w;
    for (std::size_t x = 0; x < w; x++) taken.set[x] &= ~row[x];
    taken.r = r - 1;
    taken.shift = 1;
    pieces.push_back(std::move(taken));
  }
  apartpiece left;
  left.set = rest;
  left.r = r;
  pieces.push_back(std::move(left));
  return pieces;
}

} // namespace

bool sharedcount(const uint64_t *meets, int words, const uint64_t *among, int r,
                 int m, int threads, searchcontrol *control,
                 std::vector<widecount> &out, unsigned long long &nodes,
                 bool &stopped) {
  std::vector<apartpiece> pieces =
      piecesof(meets, words, among, r, static_cast<std::size_t>(threads) * 16);
  std::vector<std::vector<widecount>> counts(pieces.size());
  std::vector<apartcounter> counters(static_cast<std::size_t>(threads));
  for (apartcounter &counter : counters)
    makecounter(counter, meets, words, r, m, control);
  std::atomic<std::size_t> next{0};
  auto work = [&](std::size_t worker) {
    apartcounter &counter = counters[worker];
    for (;;) {
      std::size_t i = next.fetch_add(1);
      if (i >= pieces.size()) break;
      counts[i].assign(static_cast<std::size_t>(r) + 1, 0);
      if (pieces[i].r >= 0)
        counter.poly(pieces[i].set.data(), pieces[i].r, counts[i].data(), 0);
    }
  };
  onworkers(counters.size(), work, [&] { next.store(pieces.size()); });
  apartcounter &sum = counters[0];
  for (apartcounter &counter : counters) {
    nodes += counter.nodes;
    stopped = stopped || counter.stopped;
    if (counter.overflow) sum.overflow = true;
  }
  out.assign(static_cast<std::size_t>(r) + 1, 0);
  for (std::size_t i = 0; i < pieces.size(); i++)
    for (int j = 0; j + pieces[i].shift <= r && j <= pieces[i].r; j++) {
      std::size_t at = static_cast<std::size_t>(j + pieces[i].shift);
      out[at] = sum.add(out[at], counts[i][static_cast<std::size_t>(j)]);
    }
  return !sum.overflow;
}

} // namespace search
