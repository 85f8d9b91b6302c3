#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/backend/engine.hpp"
#include "platform/backend/sdl/font_catalog.hpp"
#include "platform/backend/sdl/sdl_library.hpp"
#include "platform/files/file_io.hpp"
#include "platform/text/font_table.hpp"
#include "promotion/info_screen.hpp"
#include "promotion/promo_fixture.hpp"
#include "support/kept_screens.hpp"

// Each form of the sample promo document of the development server, with its picture, and an
// info slide, drawn as the window draws them. With GLYPHTALE_KEEP_SCREENS set, the screenshots
// are kept there.
namespace glyphtale::test_support {
namespace {

const std::filesystem::path kSamples =
    std::filesystem::path(GLYPHTALE_SOURCE_DIR) / "tools/content_server/documents";

class PromoScreensEndToEnd : public PromoFixture {
 protected:
  void TearDown() override {
    app.reset();
    engine.reset();
  }

  // A fresh installation on an engine of its own, so that texts are measured with the fonts
  // the screenshots draw.
  void freshEngine() {
    freshDocuments();
    engine.reset();
    platform::EngineSettings engineSettings;
    engineSettings.folders = {.resource = GLYPHTALE_RESOURCE_DIR,
                              .documents = documents(),
                              .temporary = folder.path() / "tmp"};
    engineSettings.epochSeconds = 1'700'000'000.0;
    engine =
        std::make_unique<platform::Engine>(engineSettings, platform::EngineParts{.fonts = fonts});
    host.runtime = &engine->runtime();
    host.audio = &engine->audio();
  }
  void keep(const std::string& name) {
    const std::filesystem::path shot = folder.path() / (name + ".png");
    ASSERT_TRUE(
        test_support::drawScreenshot(*app->runtime.root(), app->runtime.files(), fonts, shot));
    test_support::keepScreenshot(shot);
  }

  std::unique_ptr<platform::SdlLibrary> library = platform::SdlLibrary::open(0);
  std::shared_ptr<platform::FontCatalog> fonts = std::make_shared<platform::FontCatalog>(
      platform::FontTable::load(std::filesystem::path(GLYPHTALE_RESOURCE_DIR) /
                                platform::FontTable::kFileName)
          .resolver());
  std::unique_ptr<platform::Engine> engine;
};

TEST_F(PromoScreensEndToEnd, EachFormOfTheSampleDocumentShowsItsPicture) {
  const auto sample = nlohmann::json::parse(
      platform::readWholeFile(kSamples / "pios.txt").value_or(""), nullptr, false);
  ASSERT_TRUE(sample.is_object());
  for (const char* form : {"top", "bottom", "big", "popup"}) {
    SCOPED_TRACE(form);
    freshEngine();
    // The sample's promotion of that form alone, its picture on this server.
    const std::string picture = std::string("promo_") + form + ".png";
    serve(picture, platform::readWholeFile(kSamples / picture).value_or(""));
    nlohmann::json entry = sample["promotions"][form];
    entry["image_en"] = address(picture);
    serve("pios.txt", promoDocument(std::string("sample-") + form, entry).dump());
    startAndStamp();
    checkPromoLater();
    const auto view = app->promoImage->view();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(findImage(*view, "p.png"), nullptr);
    keep(std::string("promo-") + form);
  }
}

TEST_F(PromoScreensEndToEnd, TheFirstInfoSlide) {
  freshEngine();
  startAtMainMenu();
  auto button = app->infoScreen->createInfoButton({.xPos = 10, .yPos = 40});
  app->runtime.root()->insert(button);
  tapObject(*button);
  wait(InfoScreen::kFadeInMs + kFrameMs);
  ASSERT_NE(app->infoScreen->slide(), nullptr);
  keep("info-slide");
}

}  // namespace
}  // namespace glyphtale::test_support
