// The single-app form of the carousel on a plain screen, from the content server that
// GLYPHTALE_CONTENT_HOST names (the development server of tools/): in a window, or headless with
// a script for its screenshot.
#include <memory>

#include "app/module_contexts.hpp"
#include "demo/demo_app.hpp"
#include "foundation/language_menu.hpp"
#include "platform/backend/run_program.hpp"
#include "platform/display/image.hpp"
#include "promotion/single_app_carousel.hpp"

namespace glyphtale {
namespace {

BuildSettings contentServerSettings() {
  BuildSettings settings;
  if (const auto host = systemEnvironment("GLYPHTALE_CONTENT_HOST"); host && !host->empty()) {
    settings.contentHost = *host;
  }
  return settings;
}

class SingleAppDemo : public platform::Scene {
 public:
  explicit SingleAppDemo(platform::Engine& engine)
      : app_(demoAppConfig(engine, BuildKind::Release, contentServerSettings())),
        carousel_(appListContext(app_), app_.language.get()) {
    const ScreenMetrics& m = app_.metrics;
    screen_ = demoScreen(app_);
    screen_->insert(carousel_.createCarousel({.yPos = m.cy}));
  }
  ~SingleAppDemo() override {
    if (screen_) screen_->removeSelf();
  }

 private:
  App app_;
  SingleAppCarousel carousel_;
  std::shared_ptr<platform::Group> screen_;
};

}  // namespace
}  // namespace glyphtale

int main(int argc, char** argv) {
  return glyphtale::platform::runProgram("glyphtale_single_app_demo", argc, argv, [](auto& engine) {
    return std::make_unique<glyphtale::SingleAppDemo>(engine);
  });
}
