/*
 * Tops network weights up to 100 and lays them end to end as ranges in which one draw can be
 * looked up.
 */
#include "ads/mediation/mediation_weights.hpp"

#include <numeric>

namespace glyphtale {

std::vector<int> toppedUpWeights(std::vector<int> weights) {
  if (weights.empty()) return weights;
  const long long sum = std::accumulate(weights.begin(), weights.end(), 0LL);
  if (sum >= 100) return weights;
  const long long remainder = 100 - sum;
  long long given = 0;
  if (sum > 0) {
    for (int& weight : weights) {
      // Division drops fractions: 10, 10, 10 leave 70 to share, each gets 23, and the front takes
      // the last 1, giving 34, 33, 33.
      const long long share = remainder * weight / sum;
      weight += static_cast<int>(share);
      given += share;
    }
  }
  weights.front() += static_cast<int>(remainder - given);
  return weights;
}

std::vector<WeightRange> weightRanges(const std::vector<int>& weights) {
  std::vector<WeightRange> ranges;
  ranges.reserve(weights.size());
  int end = 0;
  for (const int weight : weights) {
    // A weight of 0 gives max below min, which no draw matches.
    ranges.push_back({end + 1, end + weight});
    end += weight;
  }
  return ranges;
}

}  // namespace glyphtale
