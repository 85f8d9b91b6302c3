#pragma once

#include <memory>
#include <vector>

#include "platform/display/group.hpp"
#include "platform/display/image.hpp"

namespace glyphtale {

struct EmojiPlate {
  std::shared_ptr<platform::Group> group;  // origin: the plate's centre
  std::vector<std::shared_ptr<platform::Image>> pictures;
};

// The plate with the puzzle's pictures: up to three in the first row, the rest in a second.
EmojiPlate createEmojiPlate(const std::vector<int>& icons);

}  // namespace glyphtale
