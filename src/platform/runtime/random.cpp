#include "platform/runtime/random.hpp"

#include <utility>

namespace glyphtale::platform {

int Random::randomInt(int lo, int hi) {
  if (lo > hi) std::swap(lo, hi);
  return std::uniform_int_distribution<int>(lo, hi)(engine_);
}

double Random::random01() {
  return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

}  // namespace glyphtale::platform
