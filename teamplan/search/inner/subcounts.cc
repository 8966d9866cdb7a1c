// The table of finished subtrees' counts: one slot per hash, no chains.
#include "subcounts.h"

#include <algorithm>

namespace search {

namespace {

// The table's first size and its largest, in slots and bytes: a search
// with no repeated candidates costs it little, and one worker's table
// stays within a few megabytes.
const std::size_t firstslots = 256;
const std::size_t mostbytes = std::size_t{4} << 20;

std::size_t slotof(const subcounts &t, const bitword *p, int r) {
  unsigned long long h =
      static_cast<unsigned long long>(r) * 0x9e3779b97f4a7c15ULL;
  for (int i = 0; i < t.w; i++) {
    h = (h ^ p[i]) * 0xff51afd7ed558ccdULL;
    h ^= h >> 32;
  }
  return static_cast<std::size_t>(h) & (t.slots - 1);
}

void put(subcounts &t, const bitword *p, int r, unsigned long long count) {
  const std::size_t k = slotof(t, p, r);
  std::copy(p, p + t.w, &t.keys[k * toindex(t.w)]);
  t.needed[k] = r;
  t.counts[k] = count;
}

// Four times the slots, the entries kept, while the bytes allow.
void grow(subcounts &t) {
  const std::size_t per =
      toindex(t.w) * sizeof(bitword) + sizeof(int) + sizeof(long long);
  const std::size_t slots = t.slots == 0 ? firstslots : 4 * t.slots;
  if (t.slots > 0 && slots * per > mostbytes) return;
  subcounts old = std::move(t);
  t.on = old.on;
  t.w = old.w;
  t.slots = slots;
  t.stored = 0;
  t.keys.assign(slots * toindex(t.w), 0);
  t.needed.assign(slots, 0);
  t.counts.assign(slots, 0);
  for (std::size_t k = 0; k < old.slots; k++)
    if (old.needed[k] > 0)
      put(t, &old.keys[k * toindex(t.w)], old.needed[k], old.counts[k]);
}

} // namespace

bool findsubcount(const subcounts &t, const bitword *p, int r,
                  unsigned long long &count) {
  if (t.slots == 0) return false;
  const std::size_t k = slotof(t, p, r);
  if (t.needed[k] != r) return false;
  const bitword *key = &t.keys[k * toindex(t.w)];
  if (!std::equal(p, p + t.w, key)) return false;
  count = t.counts[k];
  return true;
}

void keepsubcount(subcounts &t, const bitword *p, int r,
                  unsigned long long count) {
  if (r < 1) return;
  if (t.slots == 0 || 2 * ++t.stored > t.slots) grow(t);
  put(t, p, r, count);
}

} // namespace search
