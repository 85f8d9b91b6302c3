#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/content/picture_set.hpp"

namespace glyphtale {

// Who made a picture (`name`, followed by one blank) and the host it comes from (`site`).
struct ContentCredit {
  std::string name;
  std::string site;
};

// Picture key ("arcade_" + the picture's name) to its credits. Only the developer tools read it.
using ContentCredits = std::map<std::string, std::vector<ContentCredit>>;

// Every picture is drawn from the colour emoji font: each key credits the font and its licence.
ContentCredits makeContentCredits(const PictureSet& pictures);

}  // namespace glyphtale
