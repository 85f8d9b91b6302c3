/*
 * Fills the runtime's root group from back to front: the background picture first, then four empty
 * groups. The order of the inserts is the drawing order, so moving one changes what covers what.
 * The background is centred on the stage's content area at its full size.
 */
#include "game/script/game_layers.hpp"

#include <cmath>

namespace glyphtale {

GameLayers createGameLayers(platform::Runtime& runtime, platform::DeviceState& device) {
  device.idleTimerOn = false;
  GameLayers layers{.startedAtSeconds = std::floor(runtime.wallSeconds())};
  const platform::Stage& stage = runtime.stage();
  const auto& root = runtime.root();
  layers.background =
      root->insert(platform::Image::create("images/bgr.png", platform::BaseFolder::Resource,
                                           stage.contentWidth(), stage.contentHeight()));
  layers.background->setPosition(stage.contentWidth() / 2.0, stage.contentHeight() / 2.0);
  layers.cg = root->insert(platform::Group::create());
  layers.sg = root->insert(platform::Group::create());
  layers.pg = root->insert(platform::Group::create());
  layers.tg = root->insert(platform::Group::create());
  return layers;
}

}  // namespace glyphtale
