/*
 * Builds a puzzle's plate around the group's own origin, so the caller places everything by moving
 * one group. The background goes in first, then a faint shadow and a picture for each icon. Icons
 * fill a first row of three and the rest share a second row, with each row centred by itself. With
 * no icons the result is the bare plate and an empty picture list.
 */
#include "game/puzzle/emoji_plate.hpp"

#include <algorithm>
#include <string>

namespace glyphtale {

using platform::BaseFolder;
using platform::Image;

namespace {

constexpr double kPlateSize = 320.0;
constexpr double kPictureSize = 64.0;
constexpr double kPitch = kPictureSize * 1.2;
constexpr std::size_t kFirstRow = 3;

}  // namespace

EmojiPlate createEmojiPlate(const std::vector<int>& icons) {
  EmojiPlate plate{.group = platform::Group::create(), .pictures = {}};
  plate.group->insert(
      Image::create("images/z_emojiplate.png", BaseFolder::Resource, kPlateSize, kPlateSize));
  const std::size_t first = std::min(icons.size(), kFirstRow);
  const std::size_t rows = icons.size() > kFirstRow ? 2 : 1;
  for (std::size_t i = 0; i < icons.size(); ++i) {
    const std::size_t row = i < first ? 0 : 1;
    const std::size_t inRow = row == 0 ? first : icons.size() - first;
    const std::size_t column = row == 0 ? i : i - first;
    // Centres the row on 0. The pitch is 76.8, so with five icons the first row stands at x -76.8,
    // 0 and 76.8, and the two left over at -38.4 and 38.4, while the rows lie at y -38.4 and 38.4.
    const double x =
        (static_cast<double>(column) - (static_cast<double>(inRow) - 1) / 2.0) * kPitch;
    const double y = (static_cast<double>(row) - (static_cast<double>(rows) - 1) / 2.0) * kPitch;
    const std::string file = "content/arcade/" + std::to_string(icons[i]) + ".png";
    auto shadow =
        plate.group->insert(Image::create(file, BaseFolder::Resource, kPictureSize, kPictureSize));
    shadow->setFillColor(platform::Color::gray(0.0, 0.1));
    shadow->setPosition(x, y + 4.0);
    auto picture =
        plate.group->insert(Image::create(file, BaseFolder::Resource, kPictureSize, kPictureSize));
    picture->setPosition(x, y);
    // Only the picture is handed out; its shadow is a separate child of the group and does not
    // follow if the picture alone is moved.
    plate.pictures.push_back(picture);
  }
  return plate;
}

}  // namespace glyphtale
