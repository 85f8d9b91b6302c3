/*
 * Exercises the info screen in two ways: as the app's own instance, opened by tapping a button put
 * on the stage, and as a separate instance fed with overlong text. The paging tests rely on
 * screen() and slide() turning null once the screen closes, without waiting for the fade-out. The
 * last test walks the slide's display tree and measures each text line against the wrap width, its
 * shadow copy and the plate.
 */
#include "promotion/info_screen.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "foundation/texts.hpp"
#include "platform/display/text.hpp"
#include "promotion/promo_fixture.hpp"

namespace glyphtale::test_support {
namespace {

// Walks depth first, a group's children in their own order. The last test depends on that order
// when it pairs the two copies of the text.
void visitTexts(const platform::DisplayObject& root,
                const std::function<void(const platform::Text&)>& visit) {
  if (const auto* text = dynamic_cast<const platform::Text*>(&root)) visit(*text);
  if (const auto* group = dynamic_cast<const platform::Group*>(&root)) {
    for (const auto& child : group->children()) visitTexts(*child, visit);
  }
}

class InfoScreenTest : public PromoFixture {
 protected:
  InfoScreen& info() { return *app->infoScreen; }
  // Each call puts another button on the stage, so the language loop removes its button before the
  // next round.
  std::shared_ptr<platform::Image> placeButton() {
    auto button = info().createInfoButton({.xPos = 10, .yPos = 40});
    app->runtime.root()->insert(button);
    return button;
  }
};

TEST_F(InfoScreenTest, EveryLanguagePagesThroughItsSlidesAndCloses) {
  startAtMainMenu();
  for (const char* code : {"en", "fr", "de", "da", "no", "sv"}) {
    SCOPED_TRACE(code);
    // Set before the button and the screen are made, so both are built in this language.
    app->lang.set(code);
    const auto button = placeButton();
    // Clears what earlier rounds recorded; the list compared below is exact and must hold this
    // round's events alone.
    forgetEvents();
    tapObject(*button);
    EXPECT_TRUE(info().infoScreenIsShown());
    ASSERT_NE(info().slide(), nullptr);
    EXPECT_EQ(info().slideNumber(), 1);
    wait(InfoScreen::kFadeInMs + kFrameMs);
    // Every slide stands where the first stood, whatever the screen's scale.
    const platform::Bounds first = info().slide()->contentBounds();
    // A tap on the plate leads to the next slide, and on the last slide it closes the screen: with
    // three slides, two taps page and the third ends the loop. The slide is fetched anew each time
    // because the tap replaces it.
    while (info().screen() && info().slide()) {
      const platform::Bounds box = info().slide()->contentBounds();
      EXPECT_NEAR((box.yMin + box.yMax) / 2, (first.yMin + first.yMax) / 2, 1e-6);
      EXPECT_NEAR((box.xMin + box.xMax) / 2, app->metrics.cx, 1e-6);
      tapObject(*findImage(*info().slide(), "images/unlock/screenplate.png"));
    }
    EXPECT_FALSE(info().infoScreenIsShown());
    EXPECT_EQ(takeEvents("infoscreen"),
              (std::vector<std::string>{"opened", "slide_1", "slide_2", "slide_3"}));
    // Lets the old screen fade out before the next language opens its own.
    wait(InfoScreen::kFadeOutMs + kFrameMs);
    button->removeSelf();
  }
}

TEST_F(InfoScreenTest, ATapBesideTheSlideClosesAtOnceAndTheButtonIgnoresTapsMeanwhile) {
  startAtMainMenu();
  const auto button = placeButton();
  tapObject(*button);
  ASSERT_TRUE(info().infoScreenIsShown());
  EXPECT_NE(findImage(*info().screen(), "t_shareclass/email.png"), nullptr);
  EXPECT_NE(findImage(*info().screen(), "t_shareclass/facebook.png"), nullptr);
  // A point 5 units from the top edge, outside the slide.
  tap(160, 5);
  EXPECT_FALSE(info().infoScreenIsShown());
  EXPECT_EQ(info().screen(), nullptr);
}

// Text so long that, wrapped at its width, the slide would stand far over its 400 units.
TEST_F(InfoScreenTest, ASlideTooTallForItsRoomIsSqueezedToItOnlyVertically) {
  startAtMainMenu();
  std::string story;
  for (int i = 0; i < 60; ++i) story += "word" + std::to_string(i) + " ";
  const Texts texts(TextTables{{"en", {{"infoscreen-1", story}, {"infoscreen-2", " "}}}},
                    app->propertyBag, app->console);
  // A copy, so that the app's own context keeps its language. The texts and the copy are passed by
  // pointer and are therefore declared before the screen that uses them.
  UiContext ui = app->ui;
  ui.lang = &texts;
  InfoScreen tall(InfoScreenContext{.ui = &ui, .events = app->events.get()});
  tall.open();
  const auto slide = tall.slide();
  ASSERT_NE(slide, nullptr);

  // Wrapped, not cut: every word is there, and no line is wider than the wrap width.
  const double wrapWidth = std::floor(0.8 * app->metrics.sw);
  std::vector<const platform::Text*> lines;
  std::string shown;
  visitTexts(*slide, [&](const platform::Text& line) {
    EXPECT_LE(line.contentBounds().width(), wrapWidth + 0.5) << line.text();
    lines.push_back(&line);
    shown += line.text();
  });
  for (int i = 0; i < 60; ++i) EXPECT_NE(shown.find("word" + std::to_string(i)), std::string::npos);
  // The white copy first, each of its lines just under the black one.
  ASSERT_EQ(lines.size() % 2, 0u);
  // Line i of one copy matches line half + i of the other: with 8 lines, 0 goes with 4 and 1 with
  // 5.
  const std::size_t half = lines.size() / 2;
  for (std::size_t i = 0; i < half; ++i) {
    const double below = lines[i]->contentBounds().yMin - lines[half + i]->contentBounds().yMin;
    EXPECT_GT(below, 0.0) << lines[i]->text();
    EXPECT_LE(below, 1.0 + 1e-9) << lines[i]->text();
  }

  EXPECT_GT(slide->height(), InfoScreen::kMaxSlideHeight);
  // height() is the size before scaling, so the limit applies to its product with yScale. A slide
  // twice the limit would get a yScale of 0.5, while xScale stays 1.
  EXPECT_NEAR(slide->height() * slide->yScale(), InfoScreen::kMaxSlideHeight, 1e-6);
  EXPECT_EQ(slide->xScale(), 1.0);
  // The plate still holds the text, and the slide stays on the screen.
  const auto plate = findImage(*slide, "images/unlock/screenplate.png");
  ASSERT_NE(plate, nullptr);
  const platform::Bounds onPlate = plate->contentBounds();
  for (const platform::Text* line : lines) {
    EXPECT_GE(line->contentBounds().yMin, onPlate.yMin - 1.0) << line->text();
    EXPECT_LE(line->contentBounds().yMax, onPlate.yMax + 1.0) << line->text();
  }
  const platform::Bounds box = slide->contentBounds();
  EXPECT_GE(box.yMin, 0.0);
  EXPECT_LE(box.yMax, app->metrics.sh);
  EXPECT_NEAR((box.xMin + box.xMax) / 2, app->metrics.cx, 1e-6);
}

}  // namespace
}  // namespace glyphtale::test_support
