#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/ui_context.hpp"
#include "foundation/usage_events.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"

namespace glyphtale {

struct InfoButtonSettings {
  std::string image = "t_infoscreen/infobutton.png";
  double xWidth = 56.0;
  double yHeight = 56.0;
  double ipadScale = 0.5;
  double xPos = 0.0;
  double yPos = 0.0;
  RefPoint refPoint = RefPoint::TopLeft;
  double objAlpha = 1.0;
};

struct InfoScreenContext {
  const UiContext* ui = nullptr;
  const UsageEvents* events = nullptr;
  // The bar of share icons beneath the slides, placed by its builder; nothing for none.
  std::function<std::shared_ptr<platform::DisplayObject>()> createShareBar{};
};

// Slides of text about the app ("infoscreen-1", "infoscreen-2", ...) over the dimmed game,
// opened by the info button: a tap on the slide shows the next, a tap beside it closes.
class InfoScreen {
 public:
  static constexpr double kMaxSlideHeight = 400.0;
  static constexpr double kFadeInMs = 200.0;
  static constexpr double kFadeOutMs = 100.0;

  explicit InfoScreen(InfoScreenContext context) : context_(std::move(context)) {}
  ~InfoScreen();
  InfoScreen(const InfoScreen&) = delete;
  InfoScreen& operator=(const InfoScreen&) = delete;

  std::shared_ptr<platform::Image> createInfoButton(InfoButtonSettings settings = {});

  bool infoScreenIsShown() const { return shown_; }
  // The open screen and its slide, while there is one.
  std::shared_ptr<platform::Group> screen() const { return screen_; }
  std::shared_ptr<platform::Group> slide() const { return slide_; }
  int slideNumber() const { return slideNumber_; }

  void open();
  void nextSlide();
  void close();

 private:
  // The text of slide n; unset past the last one.
  std::optional<std::string> slideText(int n) const;

  InfoScreenContext context_;
  bool shown_ = false;
  std::shared_ptr<platform::Group> screen_{};
  std::shared_ptr<platform::Group> slide_{};
  std::shared_ptr<platform::DisplayObject> shareBar_{};
  int slideNumber_ = 0;
};

}  // namespace glyphtale
