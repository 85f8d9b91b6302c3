#include "game/screens/screen_stack.hpp"

#include <algorithm>
#include <utility>

namespace glyphtale {

namespace {

// A screen's own work ends as soon as it is asked to go; its view goes when the change is
// applied, or at the end of the entrance that takes it out.
void leave(const std::shared_ptr<Screen>& screen) {
  if (!screen) return;
  screen->timers().cancelAll();
  screen->onExit();
}

}  // namespace

ScreenStack::ScreenStack(platform::Runtime& runtime, std::shared_ptr<platform::Group> baseLayer,
                         std::shared_ptr<platform::Group> overlayLayer)
    : runtime_(runtime), baseLayer_(std::move(baseLayer)), overlayLayer_(std::move(overlayLayer)) {
  poller_ = runtime_.addPoller([this](double) { apply(); });
}

ScreenStack::~ScreenStack() {
  runtime_.removePoller(poller_);
}

std::shared_ptr<Screen> ScreenStack::top() const {
  return overlays_.empty() ? base_ : overlays_.back();
}

void ScreenStack::replace(std::shared_ptr<Screen> screen, Entrance entrance) {
  leave(base_);
  base_ = screen;
  queue_.push_back({.kind = Change::Kind::Replace,
                    .screen = std::move(screen),
                    .entrance = std::move(entrance)});
}

void ScreenStack::push(std::shared_ptr<Screen> screen, std::shared_ptr<platform::Group> layer) {
  overlays_.push_back(screen);
  queue_.push_back(
      {.kind = Change::Kind::Push, .screen = std::move(screen), .layer = std::move(layer)});
}

void ScreenStack::pop(const Screen& screen) {
  const auto found = std::find_if(overlays_.begin(), overlays_.end(),
                                  [&screen](const auto& open) { return open.get() == &screen; });
  if (found == overlays_.end()) return;
  leave(*found);
  queue_.push_back({.kind = Change::Kind::Pop, .popped = *found});
  overlays_.erase(found);
}

void ScreenStack::apply() {
  // A change applied here may queue more; those wait for the next call.
  std::vector<Change> changes;
  changes.swap(queue_);
  for (Change& change : changes) {
    switch (change.kind) {
      case Change::Kind::Replace: {
        const std::shared_ptr<Screen> leaving = std::exchange(shownBase_, change.screen);
        // Over the screen it replaces, which may still be on its way out.
        if (change.screen) baseLayer_->insert(change.screen);
        if (change.entrance) {
          change.entrance(leaving, change.screen);
        } else if (leaving) {
          leaving->removeSelf();
        }
        break;
      }
      case Change::Kind::Push:
        (change.layer ? change.layer : overlayLayer_)->insert(change.screen);
        break;
      case Change::Kind::Pop:
        if (const auto popped = change.popped.lock()) popped->removeSelf();
        break;
    }
  }
}

}  // namespace glyphtale
