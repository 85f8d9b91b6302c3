#pragma once

#include <memory>

#include "platform/display/group.hpp"
#include "platform/display/stage.hpp"
#include "platform/files/files.hpp"
#include "platform/native/device_info.hpp"

namespace glyphtale::platform {

// What a phone shows from the moment an app starts until the app draws: the app's launch
// picture over the whole screen, "Default-568h@2x.png" on a 4-inch iPhone and "Default.png"
// elsewhere. Null when the app has none.
std::shared_ptr<Group> launchPicture(const DeviceInfo& device, const Stage& stage,
                                     const Files& files);

}  // namespace glyphtale::platform
