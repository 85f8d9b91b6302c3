#pragma once

#include <memory>
#include <string>

#include "game/screens/screen.hpp"
#include "platform/display/group.hpp"
#include "platform/display/shapes.hpp"
#include "platform/widgets/text_box.hpp"
#include "social/fb_helper.hpp"

namespace glyphtale {

struct GameContext;

// The compose panel of a message post: the player edits the message in a text box, beside the
// message's picture when it has one, and Post sends what the box holds; Cancel sends nothing.
// Over a dark layer that takes every touch, the top bar's too; it slides in from above and, once
// answered, out again before it leaves the stack.
class ComposePanel : public Screen {
 public:
  static constexpr double kSlideMs = 1000.0;
  static constexpr double kFadeMs = 300.0;
  static constexpr std::size_t kMaxMessageLength = 120;

  ComposePanel(GameContext& ctx, ComposeRequest request);
  ~ComposePanel() override;

  std::shared_ptr<platform::Rect> shade;
  // The dark layer's part over the top bar, which lies over the screens.
  std::shared_ptr<platform::Rect> barShade;
  std::shared_ptr<platform::Group> sheet;
  std::shared_ptr<platform::TextBox> textBox;
  std::shared_ptr<platform::DisplayObject> postButton;
  std::shared_ptr<platform::DisplayObject> cancelButton;
  // The message as the player left it; every edit replaces it.
  const std::string& message() const { return message_; }

  void post();
  void cancel();
  void onExit() override;

 private:
  friend void showComposePanel(GameContext& ctx, ComposeRequest request);
  void build();
  std::shared_ptr<platform::DisplayObject> makeButton(const char* image, const char* label,
                                                      double x, double y,
                                                      void (ComposePanel::*press)());
  void close();
  void removeBarShade();

  GameContext& ctx_;
  ComposeRequest request_;
  std::string message_;
  bool closing_ = false;
};

// Pushes the compose panel over the game for the request.
void showComposePanel(GameContext& ctx, ComposeRequest request);

}  // namespace glyphtale
