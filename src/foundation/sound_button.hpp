#pragma once

#include <memory>
#include <string_view>

#include "foundation/touch_pop.hpp"
#include "foundation/ui_context.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"

namespace glyphtale {

struct SoundButtonSettings {
  double xWidth = 56.0;
  double yHeight = 56.0;
  double ipadScale = 0.5;  // on an iPad the sizes are multiplied by it, rounded down
  RefPoint refPoint = RefPoint::TopLeft;
};

// The sound on/off toggle. Building it takes the player's saved choice (the preference
// "sound") into the sound switch; each press flips the switch and saves it.
class SoundButton : public platform::Group {
 public:
  static constexpr std::string_view kPreferenceKey = "sound";

  std::shared_ptr<platform::Image> soundOn;
  std::shared_ptr<platform::Image> soundOff;

  // Shows the image of the switch as it is.
  void showSwitch(bool on);

 private:
  friend std::shared_ptr<SoundButton> createSoundButton(const UiContext&, SoundButtonSettings);
  PressState press_{};
};

// The caller places the group; its reference point is the one given.
std::shared_ptr<SoundButton> createSoundButton(const UiContext& ui,
                                               SoundButtonSettings settings = {});

}  // namespace glyphtale
