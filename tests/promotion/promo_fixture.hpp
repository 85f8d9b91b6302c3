#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/game_fixture.hpp"
#include "platform/display/image.hpp"
#include "platform/files/file_io.hpp"
#include "promotion/promo_alert.hpp"
#include "promotion/promo_image.hpp"
#include "support/served_files.hpp"

namespace glyphtale::test_support {

// The game at its main menu with a local content server that serves the files a test puts on
// it: the promo documents and their pictures.
class PromoFixture : public GameFixture {
 protected:
  // A picture of the build's own.
  static std::string pngBytes() {
    return platform::readWholeFile(std::filesystem::path(GLYPHTALE_RESOURCE_DIR) /
                                   "t_promo/close.png")
        .value_or("");
  }

  void SetUp() override {
    ASSERT_TRUE(files.started());
    settings.contentHost = files.root();
  }
  void TearDown() override { app.reset(); }

  void serve(const std::string& name, std::string body) { files.serve(name, std::move(body)); }
  std::string address(std::string_view name) const { return files.address(name); }

  // A promo document naming one promotion for every app code.
  nlohmann::json promoDocument(const std::string& date, nlohmann::json entry) {
    return {{"date", date},
            {"promopairs", {{"t71", "p1"}, {"t33", "p1"}, {"t47", "p1"}}},
            {"promotions", {{"p1", std::move(entry)}}}};
  }

  // Runs the start-up's checks to their end: the first check of an installation only stamps.
  void startAndStamp() {
    startAtMainMenu();
    settle();
  }
  // Lets requests and downloads finish and the entrance run.
  void settle() {
    ASSERT_TRUE(app->runtime.web().pollUntilIdle(5000));
    wait(kFrameMs);
    ASSERT_TRUE(app->runtime.web().pollUntilIdle(5000));
    wait(700.0);
  }
  // One more promo check, past the throttle.
  void checkPromoLater() {
    wait(6000.0);
    app->promoImage->displayPromo();
    settle();
  }
  void checkAlertLater() {
    wait(6000.0);
    app->promoAlert->showPromoAlert();
    settle();
  }

  // A fresh installation for the next case of a table.
  void freshDocuments() {
    app.reset();
    std::filesystem::remove_all(documents());
    std::filesystem::create_directories(documents());
  }
  std::optional<std::string> readDocument(std::string_view name) const {
    return platform::readWholeFile(documents() / name);
  }

  // The first image of the file in the tree under `root`, or nullptr.
  static std::shared_ptr<platform::Image> findImage(const platform::DisplayObject& root,
                                                    std::string_view file) {
    const auto* group = dynamic_cast<const platform::Group*>(&root);
    if (group == nullptr) return nullptr;
    for (const auto& child : group->children()) {
      if (auto image = std::dynamic_pointer_cast<platform::Image>(child);
          image && image->file() == file) {
        return image;
      }
      if (auto found = findImage(*child, file)) return found;
    }
    return nullptr;
  }

  std::vector<std::string> takeEvents(std::string_view category) {
    std::vector<std::string> found;
    const std::string prefix = std::string(category) + "_";
    for (std::size_t i = seen_; i < sessionAnalytics->events.size(); ++i) {
      const std::string& name = sessionAnalytics->events[i];
      if (name.starts_with(prefix)) found.push_back(name.substr(prefix.size()));
    }
    return found;
  }
  void forgetEvents() { seen_ = sessionAnalytics->events.size(); }
  bool sent(std::string_view category, std::string_view event) {
    const auto events = takeEvents(category);
    return std::find(events.begin(), events.end(), event) != events.end();
  }

 private:
  std::size_t seen_ = 0;

 protected:
  ServedFiles files{"application/octet-stream"};
};

}  // namespace glyphtale::test_support
