// The full screens of the second ad SDK and of the interstitial network as the desktop's house
// ads draw them, each asked for through the game's own glue: in a window, or headless with a
// script for screenshots (tools/full_screen_ads_screens).
#include <memory>
#include <string>

#include "ads/full_screen_rotation.hpp"
#include "ads/revmob_helper.hpp"
#include "demo/demo_app.hpp"
#include "foundation/pop_buttons.hpp"
#include "foundation/text_layout.hpp"
#include "platform/backend/run_program.hpp"
#include "platform/display/image.hpp"
#include "platform/services/ads_desktop.hpp"

namespace glyphtale {
namespace {

using platform::Color;

class FullScreenAdsDemo : public platform::Scene {
 public:
  explicit FullScreenAdsDemo(platform::Engine& engine)
      : app_(demoAppConfig(engine, BuildKind::Test)) {
    const ScreenMetrics& m = app_.metrics;
    screen_ = demoScreen(app_);
    auto title = screen_->insert(autoWrappedText(app_.ui, {.text = "Full-screen house ads",
                                                           .font = app_.options.headlineFont,
                                                           .size = 24,
                                                           .color = Color::bytes(70, 48, 30)}));
    title->setPosition(m.cx, 120);
    // The second SDK shows one full screen a run, as in the game.
    addButton("RevMob full screen", 240, [this] {
      app_.revMob->starter("demo", "demo");
      app_.revMob->showFullScreen();
      nameTheAd("revmob");
    });
    addButton("Chartboost interstitial", 320, [this] {
      app_.interstitials->startChartboost("demo");
      app_.interstitials->showChartBoostWithFallBack();
      nameTheAd("chartboost");
    });
  }

  ~FullScreenAdsDemo() override {
    if (screen_) screen_->removeSelf();
    if (caption_) caption_->removeSelf();
  }

 private:
  void addButton(std::string text, double y, std::function<void()> action) {
    auto button = screen_->insert(createButton(app_.ui, {.txt = std::move(text),
                                                         .txtSize = 36,
                                                         .color = Color::gray(1.0),
                                                         .bgcolor = Color::bytes(255, 150, 0),
                                                         .func = std::move(action),
                                                         .rePressable = true,
                                                         .xWholeScaler = 0.45,
                                                         .yWholeScaler = 0.45}));
    button->setPosition(app_.metrics.cx, y);
  }

  // The house ads of every provider look alike: a line over the card says whose it is, once the
  // card has had time to arrive.
  void nameTheAd(const std::string& provider) {
    if (caption_) caption_->removeSelf();
    caption_ = app_.runtime.root()->insert(
        autoWrappedText(app_.ui, {.text = "provider \"" + provider + "\"",
                                  .font = app_.options.appFont,
                                  .size = 16,
                                  .color = Color::gray(1.0)}));
    caption_->setPosition(app_.metrics.cx, 36);
    app_.runtime.timers().after(platform::DesktopAdsSettings{}.loadDelayMs + 50,
                                [caption = std::weak_ptr(caption_)] {
                                  if (const auto shown = caption.lock())
                                    shown->DisplayObject::toFront();
                                },
                                {.owner = caption_});
  }

  App app_;
  std::shared_ptr<platform::Group> screen_;
  std::shared_ptr<platform::Group> caption_;
};

}  // namespace
}  // namespace glyphtale

int main(int argc, char** argv) {
  return glyphtale::platform::runProgram(
      "glyphtale_full_screen_ads_demo", argc, argv,
      [](auto& engine) { return std::make_unique<glyphtale::FullScreenAdsDemo>(engine); });
}
