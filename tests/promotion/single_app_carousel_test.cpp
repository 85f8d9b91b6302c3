/*
 * Builds a SingleAppCarousel by hand over a served list of three apps, then steps the fixture's
 * clock and reads row alphas, the shown row and the opened links. SetUp starts the App first,
 * because the carousel borrows the App's services by pointer, and then puts the carousel's group
 * in the display tree. Each test gets a fresh carousel, and the waits inside one test add up, so
 * every expected value depends on the time already spent before it.
 */
#include "promotion/single_app_carousel.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "foundation/language_menu.hpp"
#include "promotion/app_list_fixture.hpp"

namespace glyphtale {
namespace {

using nlohmann::json;

class SingleApp : public test_support::AppListFixture {
 protected:
  void SetUp() override {
    AppListFixture::SetUp();
    // Some entries are there for one test: a has two plate numbers instead of three, c alone has a
    // link, and order_fr names c alone.
    serve("mc.txt", json::parse(R"({"date": "1", "order": ["a", "b", "c"], "order_fr": ["c"],
      "apps": {"a": {"name_en": "Alpha", "platecolor": [1, 2]},
               "b": {"name_en": "Beta", "platecolor": [10, 20, 30]},
               "c": {"name_en": "Gamma", "link_en": "https://store.example/c"}}})")
                        .dump());
    // The scrolling form is the one the App loads; this form stands beside it here.
    startAtMainMenu();
    settle();
    carousel = std::make_unique<SingleAppCarousel>(
        AppListContext{.ui = &app->ui,
                       .document = {.runtime = &app->runtime,
                                    .propertyBag = &app->propertyBag,
                                    .events = app->events.get(),
                                    .jsonFiles = app->jsonFiles.get(),
                                    .serverRoot = settings.contentHost},
                       .events = app->events.get(),
                       .urls = &app->urls,
                       .pictures = app->appPictures.get(),
                       .defaultLink = settings.makerWebAddress},
        app->language.get());
    container = app->runtime.root()->insert(carousel->createCarousel());
  }
  void TearDown() override {
    // The context holds raw pointers into the App, so the carousel goes first, while the App still
    // stands.
    carousel.reset();
    AppListFixture::TearDown();
  }
  // The key of the row on top, and the alpha of each row in order.
  std::string onTop() const { return carousel->rows().at(*carousel->shownIndex())->key; }
  std::vector<double> alphas() const {
    std::vector<double> found;
    // Rounded: a fade ends on its value up to the clock's rounding.
    for (const auto& row : carousel->rows()) found.push_back(std::round(row->alpha() * 100) / 100);
    return found;
  }

  std::unique_ptr<SingleAppCarousel> carousel;
  std::shared_ptr<platform::Group> container;
};

TEST_F(SingleApp, CrossFadesThroughTheAppsInOrder) {
  ASSERT_EQ(carousel->rows().size(), 3u);
  EXPECT_EQ(onTop(), "a");
  wait(300.0);
  EXPECT_EQ(alphas(), (std::vector<double>{1.0, 0.0, 0.0}));
  wait(3710.0);  // the second step: b fades in at once, a fades out after it
  EXPECT_EQ(onTop(), "b");
  // Half of b's 300 ms fade has run, hence about 0.5, while a is still full beneath it.
  wait(150.0);
  EXPECT_NEAR(alphas()[1], 0.5, 0.06);
  EXPECT_DOUBLE_EQ(alphas()[0], 1.0);
  // Now about 450 ms into the step. The fade of a began when b was full at 300, so a is half gone;
  // 200 ms later both fades have ended.
  wait(300.0);
  EXPECT_NEAR(alphas()[0], 0.5, 0.06);
  wait(200.0);
  EXPECT_EQ(alphas(), (std::vector<double>{0.0, 1.0, 0.0}));
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    // One wait is one step, so after c the order wraps round to a.
    wait(4000.0);
    seen.push_back(onTop());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"c", "a", "b", "c"}));
}

TEST_F(SingleApp, PlateColoursNeedThreeNumbers) {
  const auto rows = carousel->rows();
  const auto plateOf = [](const CarouselRow& row) { return row.children().front()->fillColor(); };
  // Two numbers make no colour, so a gets the default plate, while b keeps its own three.
  EXPECT_EQ(plateOf(*rows[0]), platform::Color::bytes(25, 215, 115));
  EXPECT_EQ(plateOf(*rows[1]), platform::Color::bytes(10, 20, 30));
}

TEST_F(SingleApp, ATapOpensTheRowOnShow) {
  wait(8100.0);
  ASSERT_EQ(onTop(), "c");
  // Lets the cross-fade to c end before the tap.
  wait(700.0);
  ASSERT_TRUE(tapText("Gamma"));
  EXPECT_EQ(launcher->opened(), (std::vector<std::string>{"https://store.example/c"}));
}

TEST_F(SingleApp, ALanguageChangeStartsAgainFromTheNewOrder) {
  app->lang.set("fr");
  // The test runs the hook itself from the language menu's table. With order_fr the three rows
  // become one.
  app->language->languageChangeFunctions.at(SingleAppCarousel::kLanguageHook)();
  ASSERT_EQ(carousel->rows().size(), 1u);
  EXPECT_EQ(onTop(), "c");
}

TEST_F(SingleApp, RotationEndsWithItsGroup) {
  container->removeSelf();
  // Time for two more steps after the group has gone: the rotation must not bring rows back.
  wait(8000.0);
  EXPECT_TRUE(carousel->rows().empty());
}

}  // namespace
}  // namespace glyphtale
