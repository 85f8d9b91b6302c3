#pragma once

#include <string>
#include <vector>

namespace glyphtale {

// The images of the folder "images/" that the game draws once at start, so that each is loaded
// before a screen first shows it (`imagesToCache`).
std::vector<std::string> warmUpImageNames();

}  // namespace glyphtale
