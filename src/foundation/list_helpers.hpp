#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/runtime/runtime.hpp"

namespace glyphtale {

// One Fisher-Yates pass over the list with the generator as it stands: from the last item down
// to the second, each swapped with an item drawn from the first up to itself.
template <class T>
void shufflePass(platform::Random& random, std::vector<T>& list) {
  for (std::size_t i = list.size(); i >= 2; --i) {
    const auto j = static_cast<std::size_t>(random.randomInt(1, static_cast<int>(i)));
    std::swap(list[i - 1], list[j - 1]);
  }
}

// Shuffles the list in place on the app's one shared generator: seeded with `seed`, or with
// the current time in whole seconds, swapping from the last item down; afterwards the generator
// is reseeded with the time in whole seconds, for everything else that draws from it.
template <class T>
void shuffle(platform::Runtime& runtime, std::vector<T>& list,
             std::optional<std::uint32_t> seed = std::nullopt) {
  platform::Random& random = runtime.random();
  const auto now = static_cast<std::uint32_t>(std::floor(runtime.wallSeconds()));
  random.seed(seed.value_or(now));
  shufflePass(random, list);
  random.seed(now);
}

// Copies every key and value of the source into the target; gives the target.
template <class Map>
Map& joinMyTables(Map& target, const Map& source) {
  for (const auto& [key, value] : source) target.insert_or_assign(key, value);
  return target;
}

// Appends the source's items, in order, to the target.
template <class T>
void joinMyTablesStraight(std::vector<T>& target, const std::vector<T>& source) {
  // By index after one reservation, so a list joined to itself is doubled.
  const std::size_t count = source.size();
  target.reserve(target.size() + count);
  for (std::size_t i = 0; i < count; ++i) target.push_back(source[i]);
}

}  // namespace glyphtale
