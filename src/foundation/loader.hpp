#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/ui_context.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"

namespace glyphtale {

struct LoaderShowSettings {
  bool showText = true;
  std::optional<std::string> text{};  // unset: the text of loading
  std::function<void()> onTouch{};    // runs when a touch on the overlay ends
  bool hideOnTouch = false;
  bool noAutoHide = false;
  double time = 20000.0;  // ms until it hides itself
};

// The busy overlay: dims the screen, blocks every touch and shows a spinner with a text while
// the app waits. At most one is up; each show replaces the one before at once. Its fades and
// its auto-hide timer are plain ones, which screen changes do not cancel; each overlay's timer
// hides that overlay only.
class Loader {
 public:
  static constexpr double kFadeMs = 100.0;

  explicit Loader(const UiContext& ui) : ui_(ui) {}
  ~Loader();
  Loader(const Loader&) = delete;
  Loader& operator=(const Loader&) = delete;

  void show(LoaderShowSettings settings = {});
  // Fades the overlay out and removes it; nothing when none is up.
  void hide();

  std::shared_ptr<platform::Group> group;  // the overlay that is up
  bool isHiding = false;
  std::shared_ptr<platform::Rect> plate;
  std::shared_ptr<platform::Image> graphic;
  std::shared_ptr<platform::Text> txt;
  std::shared_ptr<platform::Text> txtShadow;
  std::string theText;
  double textSize = 22.0;
  double graphicSize = 50.0;

 private:
  void removeNow();

  UiContext ui_;
  platform::TimerHandle autoHide_;
};

}  // namespace glyphtale
