#pragma once

#include <cstdint>
#include <random>

namespace glyphtale::platform {

// The one pseudo-random generator of a run; the game reseeds it (shuffles) and draws from it.
class Random {
 public:
  explicit Random(std::uint32_t seed = std::mt19937::default_seed) : engine_(seed) {}

  void seed(std::uint32_t seed) { engine_.seed(seed); }
  // A whole number from lo to hi, both included (the bounds may come in either order).
  int randomInt(int lo, int hi);
  // A number in [0, 1).
  double random01();
  std::mt19937& engine() { return engine_; }

 private:
  std::mt19937 engine_;
};

}  // namespace glyphtale::platform
