#pragma once

namespace glyphtale {

// The ad mediation's area, as a screen that covers it sees it: hidden while the screen is open,
// shown again when it closes. A run that never started the mediation has none.
class MediationArea {
 public:
  virtual ~MediationArea() = default;
  virtual void show() = 0;
  virtual void hide() = 0;
};

}  // namespace glyphtale
