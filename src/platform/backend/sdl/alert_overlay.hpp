#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/group.hpp"
#include "platform/display/text_measurer.hpp"
#include "platform/native/alerts.hpp"

namespace glyphtale::platform {

// The shown native alert as a modal dialog over the app: a dimmed screen, a panel with the
// title and message, and a row (two buttons) or a column of buttons. It is its own little tree,
// drawn after the app's and never part of it.
class AlertOverlay {
 public:
  AlertOverlay(const Alerts& alerts, std::shared_ptr<const TextMeasurer> measurer,
               double contentWidth, double contentHeight);

  // The dialog of the alert shown now, rebuilt when that changed; nullptr when none is open.
  const Group* sync();
  // That dialog as the last sync left it (empty when none), to draw inside another tree.
  const std::shared_ptr<Group>& tree() const { return root_; }
  // The button (from 1) of the shown dialog under a content point, or 0.
  int buttonAt(Point content) const;
  // Shows a button as held down (0: none).
  void setPressed(int button);

 private:
  void build(const Alert& alert);

  const Alerts& alerts_;
  std::shared_ptr<const TextMeasurer> measurer_;
  double width_;
  double height_;
  std::shared_ptr<Group> root_;
  std::uint64_t builtFor_ = 0;
  std::vector<std::shared_ptr<DisplayObject>> buttons_;
};

}  // namespace glyphtale::platform
