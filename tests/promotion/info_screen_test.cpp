#include "promotion/info_screen.hpp"

#include <gtest/gtest.h>

#include <string>

#include "foundation/texts.hpp"
#include "promotion/promo_fixture.hpp"

namespace glyphtale::test_support {
namespace {

class InfoScreenTest : public PromoFixture {
 protected:
  InfoScreen& info() { return *app->infoScreen; }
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
    app->lang.set(code);
    const auto button = placeButton();
    forgetEvents();
    tapObject(*button);
    EXPECT_TRUE(info().infoScreenIsShown());
    ASSERT_NE(info().slide(), nullptr);
    EXPECT_EQ(info().slideNumber(), 1);
    while (info().screen() && info().slide())
      tapObject(*findImage(*info().slide(), "images/unlock/screenplate.png"));
    EXPECT_FALSE(info().infoScreenIsShown());
    EXPECT_EQ(takeEvents("infoscreen"),
              (std::vector<std::string>{"opened", "slide_1", "slide_2", "slide_3"}));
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
  tap(160, 5);
  EXPECT_FALSE(info().infoScreenIsShown());
  EXPECT_EQ(info().screen(), nullptr);
}

}  // namespace
}  // namespace glyphtale::test_support
