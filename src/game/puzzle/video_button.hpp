#pragma once

#include <memory>

#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "platform/display/touch_event.hpp"

namespace glyphtale {

struct GameContext;
class QuestionGroup;

// The button that offers a free reveal for a rewarded video, with today's limit. The screen
// builds it and keeps it transparent, so it takes no touches; its press handling is complete.
// Its origin is its centre.
class VideoButton : public platform::Group {
 public:
  static constexpr double kWidth = 310.0;
  static constexpr double kHeight = 42.0;

  VideoButton(GameContext& ctx, std::weak_ptr<QuestionGroup> screen)
      : ctx_(&ctx), screen_(std::move(screen)) {}

  int maxVideoAmount = 5;
  int currentWatchAmount = 0;
  // Green while today's videos are below the limit; fixed when the button is built.
  bool freeButtonState = true;
  double homeY = 0.0;
  std::shared_ptr<platform::Image> img;
  std::shared_ptr<platform::Text> txt;
  // The screen holds it; it stands on the button's place.
  std::weak_ptr<platform::Image> spinner;

  bool press(platform::TouchEvent& event);
  // The spinner takes the button's place while a video is on its way.
  void showSpinner();
  // What the video operation runs once: after a watched video, and after a failed one.
  void rewarded();
  void failed();

 private:
  void design(const char* prefix) const;

  GameContext* ctx_;
  std::weak_ptr<QuestionGroup> screen_;
};

struct VideoButtonParts {
  std::shared_ptr<VideoButton> button;
  std::shared_ptr<platform::Image> spinner;
};

// Brings today's video count up to date and builds the button at `y` with its spinner.
VideoButtonParts createVungleButton(GameContext& ctx, const std::weak_ptr<QuestionGroup>& screen,
                                    double y);

}  // namespace glyphtale
