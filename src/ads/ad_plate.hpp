#pragma once

#include <memory>

#include "foundation/language_menu.hpp"
#include "foundation/options.hpp"
#include "foundation/screen_metrics.hpp"
#include "foundation/texts.hpp"
#include "platform/anim/transitions.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale {

// What the banner plate is built with.
struct AdPlateContext {
  platform::Runtime* runtime = nullptr;
  const Texts* lang = nullptr;
  const Options* options = nullptr;
  const ScreenMetrics* metrics = nullptr;
  // Where the plate registers its language hook `createAdBg`; none: no hook.
  LanguageMenu* language = nullptr;
};

// The strip at the foot of the screen behind the banner: a background picture, the upper-cased
// "bannertext" on the left and an arrow on the right. Its reference point is the middle of its
// bottom edge, so its y is the position of its bottom edge. It takes no touches.
class AdPlate : public platform::Group {
 public:
  static constexpr double kDefaultHeight = 51.0;
  static constexpr double kSlideMs = 400.0;
  static constexpr double kSlideInDelayMs = 100.0;

  AdPlate(AdPlateContext context, double height);

  // From just below the screen up to its bottom, after a short delay; always from below, even
  // when the plate is in view.
  void animateIn();
  // From wherever it is to just below the screen; it stays and can slide in again.
  void animateOutWithoutRemoving();
  // The same slide, then the plate is removed.
  void animateOut();
  void remover();
  // The language hook: rebuilds the background and the text line in the language now in force.
  // Does nothing once the plate was removed.
  void createAdBg();

  const std::shared_ptr<platform::Group>& inner() const { return inner_; }
  const std::shared_ptr<platform::Image>& background() const { return background_; }
  const std::shared_ptr<platform::Group>& textGroup() const { return textGroup_; }
  const std::shared_ptr<platform::Image>& arrow() const { return arrow_; }
  const platform::TransitionHandle& transition() const { return transition_; }
  double plateHeight() const { return plateHeight_; }

 private:
  friend std::shared_ptr<AdPlate> createAdPlate(AdPlateContext context, double height);

  void slideOut(bool remove);
  // A slide that starts while another runs stops it first.
  void slide(platform::TransitionParams params);

  AdPlateContext context_;
  double plateHeight_;
  std::shared_ptr<platform::Group> inner_;
  std::shared_ptr<platform::Image> background_;
  std::shared_ptr<platform::Group> textGroup_;
  std::shared_ptr<platform::Image> arrow_;
  platform::TransitionHandle transition_;
};

// Builds the plate (51 high when no height is given) and registers its language hook. The caller
// places it.
std::shared_ptr<AdPlate> createAdPlate(AdPlateContext context,
                                       double height = AdPlate::kDefaultHeight);

}  // namespace glyphtale
