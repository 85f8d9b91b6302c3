#pragma once

#include <vector>

namespace glyphtale {

// The part of the draw from 1 to 100 that picks one network.
struct WeightRange {
  int min = 0;
  int max = 0;
};

// Tops the weights up to 100 in proportion, the first network taking what the whole shares
// leave (all of it when they add up to 0); weights above 100 in all are left as they are.
std::vector<int> toppedUpWeights(std::vector<int> weights);
// Consecutive ranges from 1, one per weight.
std::vector<WeightRange> weightRanges(const std::vector<int>& weights);

}  // namespace glyphtale
