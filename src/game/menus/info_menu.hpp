#pragma once

#include <memory>

#include "game/overlay_screen.hpp"
#include "platform/display/group.hpp"

namespace glyphtale {

struct GameContext;

// The how-to overlay: a panel with a headline and the tutorial texts as one paragraph.
class InfoMenu : public OverlayScreen {
 public:
  explicit InfoMenu(GameContext& ctx);

  std::shared_ptr<platform::Group> panel{};

  void close() override;

 private:
  GameContext& ctx_;
};

// `createInfoMenu`: opens the overlay, unless the get-more-hints menu or another overlay is open.
// No screen of the game opens it; it is there for one that wants to.
void createInfoMenu(GameContext& ctx);

}  // namespace glyphtale
