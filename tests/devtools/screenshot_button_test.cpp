/*
 * Tests the on-screen button that saves a picture of the screen when a touch ends on it. The
 * fixture starts a test build and hooks a software canvas into its screen capture, so a tap ends
 * in a real PNG file in the documents folder. Tests then count or open those files.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "devtools/dev_tools.hpp"
#include "game/game_fixture.hpp"
#include "platform/backend/headless/software_canvas.hpp"
#include "platform/backend/headless/tree_dump.hpp"
#include "platform/backend/photo_library.hpp"
#include "platform/backend/sdl/font_catalog.hpp"
#include "platform/backend/sdl/sdl_library.hpp"

namespace glyphtale {
namespace {

using test_support::GameFixture;

// Twice the 320 by 568 units that the capture renders, in both directions.
constexpr int kPixelWidth = 640;
constexpr int kPixelHeight = 1136;

// A test build at its main menu whose runtime captures the screen as the headless run does:
// drawn at the phone's pixel size into the documents folder.
class ScreenShotButton : public GameFixture {
 protected:
  void SetUp() override {
    library_ = platform::SdlLibrary::open(0);
    ASSERT_NE(library_, nullptr);
    App& started = startAtMainMenu(BuildKind::Test);
    canvas_ = platform::SoftwareCanvas::create(kPixelWidth, kPixelHeight, started.runtime.files(),
                                               std::make_shared<platform::FontCatalog>());
    ASSERT_NE(canvas_, nullptr);
    // The callbacks run at the time of a capture, so they draw the screen as it is then.
    started.runtime.setScreenCapture(std::make_shared<platform::PhotoLibrary>(
        started.runtime.clock(), [this] { return documents(); },
        [this](const std::filesystem::path& file) {
          canvas_->render(*app->runtime.root(), 320, 568);
          return canvas_->savePng(file);
        }));
  }

  std::vector<std::filesystem::path> captures() const {
    std::vector<std::filesystem::path> found;
    for (const auto& item : std::filesystem::directory_iterator(documents())) {
      if (item.path().extension() == ".png") found.push_back(item.path());
    }
    return found;
  }
  void touch(platform::TouchPhase phase, double x, double y) {
    // Queuing alone does nothing visible; the frame that follows delivers the touch.
    app->runtime.queueTouch({.phase = phase, .x = x, .y = y});
    wait(kFrameMs);
  }

  // Declared before the canvas and so destroyed after it, which keeps SDL open while the canvas is
  // released.
  std::unique_ptr<platform::SdlLibrary> library_;
  std::unique_ptr<platform::SoftwareCanvas> canvas_;
};

TEST_F(ScreenShotButton, ATouchEndingOnItSavesTheScreenAndChangesNothing) {
  app->devTools->createScreenShotButton();
  // Taken after the button was added, so the comparison shows the effect of the tap alone.
  const auto before = platform::dumpTree(*app->runtime.root());
  tap(160, 5);
  EXPECT_EQ(platform::dumpTree(*app->runtime.root()), before);
  const auto saved = captures();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_TRUE(saved[0].filename().string().starts_with("glyphtale-"));
  SDL_Surface* picture = IMG_Load(saved[0].c_str());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->w, kPixelWidth);
  EXPECT_EQ(picture->h, kPixelHeight);
  SDL_FreeSurface(picture);
}

TEST_F(ScreenShotButton, OnlyTouchesThatEndOnItCount) {
  app->devTools->createScreenShotButton();
  // The touch begins on the button but ends far below it, and the end is what counts.
  touch(platform::TouchPhase::Began, 160, 5);
  touch(platform::TouchPhase::Ended, 160, 300);
  EXPECT_TRUE(captures().empty());
  tap(60, 5);  // beside it
  EXPECT_TRUE(captures().empty());
}

TEST_F(ScreenShotButton, TwoButtonsSaveTwoCapturesOfOneTouch) {
  app->devTools->createScreenShotButton();
  app->devTools->createScreenShotButton();
  // Both buttons lie at the same place and both get the touch. Their files need different names,
  // or the second capture would replace the first and the count would be one.
  tap(200, 45);
  EXPECT_EQ(captures().size(), 2u);
}

}  // namespace
}  // namespace glyphtale
