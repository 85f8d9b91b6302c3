#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/group.hpp"

namespace glyphtale::platform {

class Runtime;

struct PanelContent {
  std::string title{};
  std::string message{};
  std::string link{};
  // A picture in the temporary folder.
  std::optional<std::string> pictureFile{};
  std::string cancelLabel = "Cancel";
  std::string confirmLabel = "OK";
};

// A modal panel the platform draws in the window over the game: a dimmed screen that takes
// every touch, the title, message, picture and link, and two buttons (1 cancels, 2 confirms).
// It stays in front of whatever the game puts up and ends once, by a button or `close`.
class SocialPanel {
 public:
  using Done = std::function<void(bool confirmed)>;

  SocialPanel(Runtime& runtime, PanelContent content, Done done);
  ~SocialPanel();
  SocialPanel(const SocialPanel&) = delete;
  SocialPanel& operator=(const SocialPanel&) = delete;

  // Presses button 1 (cancel) or 2 (confirm); false, with nothing done, for another number or
  // a panel that has ended.
  bool press(int button);
  bool isOpen() const { return static_cast<bool>(group_); }
  const PanelContent& content() const { return content_; }
  // Puts the panel back in front when something was put over it.
  void raise();

 private:
  std::shared_ptr<Group> makeButton(const std::string& label, double x, double y, int button);

  Runtime& runtime_;
  PanelContent content_;
  Done done_;
  std::shared_ptr<Group> group_;
};

}  // namespace glyphtale::platform
