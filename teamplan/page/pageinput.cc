// Whether a league is one where every two teams meet.
#include "pageinput.h"

bool everyonemeets(const league &lg) {
  for (int a = 0; a < lg.n; a++)
    for (int b = a + 1; b < lg.n; b++)
      if (!plays(lg, a, b)) return false;
  return true;
}
