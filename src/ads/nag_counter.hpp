#pragma once

namespace glyphtale {

// The every-n-th counters of the full-screen ads: a counter starts at 1 and is set back to 1 on
// the call that shows, so with period p every p-th call shows. A period below 1 never shows.
// Moves the counter on; true when this call is the one that shows.
inline bool countsToShow(int& counter, int period) {
  if (period > 0 && counter % period == 0) {
    counter = 1;
    return true;
  }
  ++counter;
  return false;
}

}  // namespace glyphtale
