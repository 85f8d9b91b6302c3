/*
 * Builds a toggle from two images in the same place, one of them visible at a time. The saved
 * preference goes into the shared Sound object first and the images follow it; each completed
 * press then updates Sound, the images and the property bag in turn.
 */
#include "foundation/sound_button.hpp"

#include <cmath>

namespace glyphtale {

using platform::BaseFolder;
using platform::Image;
using platform::TouchPhase;

namespace {

constexpr double kPressDepth = 2.0;

}  // namespace

void SoundButton::showSwitch(bool on) {
  soundOn->setVisible(on);
  soundOff->setVisible(!on);
}

std::shared_ptr<SoundButton> createSoundButton(const UiContext& ui, SoundButtonSettings settings) {
  double w = settings.xWidth;
  double h = settings.yHeight;
  if (ui.metrics->isIpad) {
    w = std::floor(w * settings.ipadScale);
    h = std::floor(h * settings.ipadScale);
  }
  auto button = std::make_shared<SoundButton>();
  const auto makeImage = [&](const char* file) {
    auto image = button->insert(Image::create(file, BaseFolder::Resource, w, h));
    image->setPosition(w / 2, h / 2);
    return image;
  };
  button->soundOn = makeImage("images/sound_on.png");
  button->soundOff = makeImage("images/sound_off.png");
  const AnchorFractions anchor = anchorOf(settings.refPoint);
  button->setAnchor(anchor.x, anchor.y);

  const auto saved = ui.propertyBag->getProperty(SoundButton::kPreferenceKey);
  // Nothing saved, or a saved value that is not a bool, counts as sound on.
  const bool* savedSwitch = saved ? std::get_if<bool>(&*saved) : nullptr;
  ui.sound->setSoundStatus(savedSwitch ? *savedSwitch : true);
  button->showSwitch(ui.sound->soundStatus().value_or(true));

  // The button keeps this handler, so a shared pointer to itself in here would keep it alive for
  // good.
  std::weak_ptr<SoundButton> weak = button;
  button->setTouchHandler([weak, ui](platform::TouchEvent& event) {
    const auto self = weak.lock();
    if (!self) return true;
    touchPop(event, self->press_, {.offset = kPressDepth});
    if (event.phase != TouchPhase::Ended) return true;
    // An unset switch counts as on, so the press turns it off. The switch is set before playFX
    // reads it: turning the sound on is heard, turning it off is silent.
    const bool on = ui.sound->soundStatus() == false;
    ui.sound->setSoundStatus(on);
    self->showSwitch(on);
    // Saves the bag too.
    ui.propertyBag->setProperty(SoundButton::kPreferenceKey, PropertyValue{on});
    ui.sound->playFX("buttonpress");
    return true;
  });
  return button;
}

}  // namespace glyphtale
