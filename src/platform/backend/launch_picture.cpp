/*
 * Builds a group with one picture the size of the stage's content, chosen by device model and
 * pixel height.
 */
#include "platform/backend/launch_picture.hpp"

#include "platform/display/image.hpp"

namespace glyphtale::platform {

std::shared_ptr<Group> launchPicture(const DeviceInfo& device, const Stage& stage,
                                     const Files& files) {
  constexpr int kFourInchPixelHeight = 1136;
  const char* file = device.model == "iPhone" && device.pixelHeight == kFourInchPixelHeight
                         ? "Default-568h@2x.png"
                         : "Default.png";
  // There is no second try: a 4-inch iPhone without its own file gets null even when Default.png
  // exists.
  if (!files.exists(file, BaseFolder::Resource)) return nullptr;
  auto launch = Group::create();
  auto picture = launch->insert(
      Image::create(file, BaseFolder::Resource, stage.contentWidth(), stage.contentHeight()));
  picture->setPosition(stage.contentWidth() / 2.0, stage.contentHeight() / 2.0);
  return launch;
}

}  // namespace glyphtale::platform
