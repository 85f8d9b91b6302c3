#include "platform/backend/sdl/window_overlays.hpp"

#include <vector>

namespace glyphtale::platform {

const Group* WindowOverlays::sync() {
  std::vector<std::shared_ptr<DisplayObject>> shown;
  alert_.sync();
  if (alert_.tree()) shown.push_back(alert_.tree());
  if (banner_ != nullptr) {
    if (const auto& banner = banner_->sync()) shown.push_back(banner);
  }
  // Regrouped only when what shows changed, so that a still overlay draws nothing new.
  if (root_->children() != shown) {
    while (root_->numChildren() > 0) root_->remove(*root_->child(0));
    for (const auto& tree : shown) root_->insert(tree);
  }
  return shown.empty() ? nullptr : root_.get();
}

}  // namespace glyphtale::platform
