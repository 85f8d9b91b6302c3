#pragma once

#include <functional>

namespace glyphtale {

// What a rewarded video reports, once: watched to the end, or failed (cancelled included).
struct VideoOutcome {
  std::function<void()> watched{};
  std::function<void()> failed{};
};

}  // namespace glyphtale
