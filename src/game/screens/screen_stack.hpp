#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/screens/screen.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale {

// The game's screens: one base screen (the main menu or a category) with overlays pushed over
// it. A screen that is asked to go ends its own work at once; the views change after the step
// that asked, so a screen never goes while its own handler runs. What the stack reports (`base`,
// `top`, `find`) is already the stack as it will be.
class ScreenStack {
 public:
  // Brings the new base screen's view in once it is in place; it removes the old view (for
  // example at the end of a slide). Without one the old view goes at once.
  using Entrance = std::function<void(const std::shared_ptr<Screen>& leaving,
                                      const std::shared_ptr<Screen>& entering)>;

  // Base screens go into `baseLayer`, overlays into `overlayLayer`, which lies over it.
  ScreenStack(platform::Runtime& runtime, std::shared_ptr<platform::Group> baseLayer,
              std::shared_ptr<platform::Group> overlayLayer);
  ~ScreenStack();
  ScreenStack(const ScreenStack&) = delete;
  ScreenStack& operator=(const ScreenStack&) = delete;

  // A new base screen, under the overlays that are open.
  void replace(std::shared_ptr<Screen> screen, Entrance entrance = {});
  // An overlay over everything; in `layer` when given, for a screen that must also cover the
  // layers above the stack's own.
  void push(std::shared_ptr<Screen> screen, std::shared_ptr<platform::Group> layer = nullptr);
  // Takes this overlay off; nothing when it is not on the stack.
  void pop(const Screen& screen);

  std::shared_ptr<Screen> base() const { return base_; }
  std::shared_ptr<Screen> top() const;
  bool hasOverlay() const { return !overlays_.empty(); }
  const std::vector<std::shared_ptr<Screen>>& overlays() const { return overlays_; }
  // The topmost overlay of that type, if one is open.
  template <class T>
  std::shared_ptr<T> find() const {
    for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it) {
      if (auto found = std::dynamic_pointer_cast<T>(*it)) return found;
    }
    return nullptr;
  }

  // Applies the queued changes now; the stack's poller calls it after every step.
  void apply();

 private:
  struct Change {
    enum class Kind { Replace, Push, Pop } kind;
    std::shared_ptr<Screen> screen{};          // what comes in
    Entrance entrance{};                       // of a new base screen
    std::weak_ptr<Screen> popped{};            // what goes
    std::shared_ptr<platform::Group> layer{};  // where a pushed overlay goes
  };

  platform::Runtime& runtime_;
  std::shared_ptr<platform::Group> baseLayer_;
  std::shared_ptr<platform::Group> overlayLayer_;
  // The stack as it will be once the queue is applied.
  std::shared_ptr<Screen> base_;
  std::vector<std::shared_ptr<Screen>> overlays_;
  // The stack as it is on screen.
  std::shared_ptr<Screen> shownBase_;
  std::vector<Change> queue_;
  platform::PollerId poller_;
};

}  // namespace glyphtale
