/*
 * Checks the ad plate at the foot of a 320 by 568 screen: its layout, its slides and the
 * rebuilding of its text. The tests put a plate into the runtime's root, move time on with step()
 * and read positions back. A plate's y is its lower edge, so a plate of height 60 is in view at
 * 568 and just below the screen at 628. The last tests change the language, directly and through
 * the menu, and show that a removed plate keeps the text it had.
 */
#include "ads/ad_plate.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app_fixture.hpp"
#include "foundation/language_menu.hpp"
#include "game/script/banner_start.hpp"
#include "platform/display/text.hpp"
#include "platform/text/utf8.hpp"

namespace glyphtale {
namespace {

using platform::Bounds;
using platform::Text;

class AdPlateTest : public test_support::AppFixture {
 protected:
  void SetUp() override { start(); }

  // A null `lang` means the app's own texts. The origin goes to the bottom centre of the screen,
  // which the expected coordinates below rely on.
  std::shared_ptr<AdPlate> placed(double height, const Texts* lang = nullptr) {
    auto plate = createAdPlate({.runtime = &app->runtime,
                                .lang = lang != nullptr ? lang : &app->lang,
                                .options = &app->options,
                                .metrics = &app->metrics},
                               height);
    app->runtime.root()->insert(plate);
    plate->setPosition(app->metrics.cx, app->metrics.screenHeight);
    return plate;
  }

  static const Text& textOf(const AdPlate& plate) {
    // The cast to a reference throws std::bad_cast when the first child is no Text, so a changed
    // child order fails the test.
    return dynamic_cast<const Text&>(*plate.textGroup()->child(0));
  }

  void step(double ms) { app->runtime.step(ms); }
};

TEST_F(AdPlateTest, StandsAtTheFootWithItsTextLeftAndItsArrowRight) {
  const auto plate = placed(60);
  const Bounds box = plate->contentBounds();
  EXPECT_DOUBLE_EQ(box.xMin, 0);
  EXPECT_DOUBLE_EQ(box.xMax, 320);
  EXPECT_DOUBLE_EQ(box.yMin, 508);
  EXPECT_DOUBLE_EQ(box.yMax, 568);
  EXPECT_DOUBLE_EQ(plate->y(), 568);

  const Bounds arrow = plate->arrow()->contentBounds();
  // The arrow's centre is 30 from the right edge and half the height up: 320 - 30 = 290 and 568 -
  // 60 / 2 = 538. The text is centred 2 lower, at 540.
  EXPECT_DOUBLE_EQ((arrow.xMin + arrow.xMax) / 2, 290);
  EXPECT_DOUBLE_EQ((arrow.yMin + arrow.yMax) / 2, 538);
  EXPECT_DOUBLE_EQ(arrow.width(), 20);

  const Bounds text = plate->textGroup()->contentBounds();
  EXPECT_DOUBLE_EQ(text.xMin, 20);
  EXPECT_DOUBLE_EQ((text.yMin + text.yMax) / 2, 540);
  EXPECT_EQ(textOf(*plate).text(), "ADS KEEP THIS GAME FREE. THANKS FOR PLAYING!");
  EXPECT_EQ(textOf(*plate).font(), app->options.adTxtFont);
  EXPECT_EQ(plate->background()->file(), "t_ads/adplate.png");

  // With no height given, the plate falls back to 51.
  EXPECT_DOUBLE_EQ(createAdPlate({&app->runtime, &app->lang, &app->options, &app->metrics})
                       ->background()
                       ->height(),
                   51);
}

TEST_F(AdPlateTest, ALongTextWrapsAndShrinksToItsBoxButAShortOneIsNeverEnlarged) {
  const Texts longText(
      TextTables{{"en", {{"bannertext", std::string(40, 'w') + " " + std::string(300, 'x')}}}},
      app->propertyBag, app->console);
  const auto shrunk = placed(50, &longText);
  const Bounds box = shrunk->textGroup()->contentBounds();
  // At height 50 the text has a box of 240 by 40. The 1e-9 allows for rounding in the scale.
  EXPECT_LE(box.width(), 240 + 1e-9);
  EXPECT_LE(box.height(), 40 + 1e-9);
  EXPECT_DOUBLE_EQ(box.xMin, 20);

  const Texts shortText(TextTables{{"en", {{"bannertext", "Hi"}}}}, app->propertyBag, app->console);
  const auto kept = placed(50, &shortText);
  EXPECT_EQ(kept->textGroup()->xScale(), 1);
  EXPECT_EQ(kept->textGroup()->yScale(), 1);
}

TEST_F(AdPlateTest, SlidesInFromBelowTheScreenAlsoWhenInView) {
  const auto plate = placed(60);
  // A faded plate must come back fully opaque, so the alpha is lowered first.
  plate->setAlpha(0.3);
  plate->animateIn();
  EXPECT_DOUBLE_EQ(plate->y(), 628);
  EXPECT_DOUBLE_EQ(plate->alpha(), 1);
  step(100);
  EXPECT_DOUBLE_EQ(plate->y(), 628);
  // The slide waits 100 ms and then runs for 400 ms. At 300 ms it is half way: 628 - 30 = 598.
  step(200);
  EXPECT_NEAR(plate->y(), 598, 1e-9);  // half way, in-out easing
  step(200);
  EXPECT_DOUBLE_EQ(plate->y(), 568);
}

TEST_F(AdPlateTest, SlidesOutAndStaysOrGoes) {
  const auto plate = placed(60);
  plate->animateOutWithoutRemoving();
  step(400);
  EXPECT_DOUBLE_EQ(plate->y(), 628);
  EXPECT_FALSE(plate->isRemoved());

  plate->animateIn();
  step(500);
  plate->animateOut();
  // Sliding out has no wait, and the removal comes with its end at 400 ms, not before.
  step(399);
  EXPECT_FALSE(plate->isRemoved());
  step(1);
  EXPECT_TRUE(plate->isRemoved());

  const auto other = placed(60);
  other->remover();
  EXPECT_TRUE(other->isRemoved());
}

TEST_F(AdPlateTest, ASlideThatStartsStopsTheOneRunning) {
  const auto plate = placed(60);
  plate->animateIn();
  step(50);
  // The slide in would still run for 50 ms after this one ends.
  plate->animateOutWithoutRemoving();
  // 40 frames of 16 ms make 640 ms, past the end of both slides. A slide in that was still running
  // would finish last and leave the plate at 568.
  for (int frame = 0; frame < 40; ++frame) step(16);
  EXPECT_DOUBLE_EQ(plate->y(), 628);
}

TEST_F(AdPlateTest, TheLanguageHookRebuildsTheTextUntilThePlateIsGone) {
  ASSERT_TRUE(app->lang.languages().contains("fr")) << "no French table";
  const auto plate = placed(60);
  const auto oldBackground = plate->background();
  app->lang.set("fr");
  plate->createAdBg();
  EXPECT_EQ(textOf(*plate).text(), platform::utf8::toUpper(app->lang.get("bannertext")));
  EXPECT_NE(plate->background(), oldBackground);
  EXPECT_TRUE(oldBackground->isRemoved());
  // The new background must be put back as the first child, behind what is drawn after it.
  EXPECT_EQ(plate->inner()->child(0), plate->background());
  EXPECT_DOUBLE_EQ(plate->contentBounds().yMax, 568);

  plate->remover();
  app->lang.set("en");
  const auto text = plate->textGroup();
  plate->createAdBg();
  EXPECT_EQ(plate->textGroup(), text);
}

TEST_F(AdPlateTest, APickInTheLanguageMenuRelettersThePlateOfTheStartUp) {
  startBannerAds(app->gameContext());
  // This copy of the pointer keeps the plate alive when the banner lets go of it below.
  const auto plate = app->banner.adPlate;
  const auto button = app->language->createLanguageButton();
  button->changer("de");
  EXPECT_EQ(textOf(*plate).text(), "WERBUNG HÄLT DIESES SPIEL KOSTENLOS. DANKE FÜRS SPIELEN!");

  plate->remover();
  const auto text = plate->textGroup();
  button->changer("en");
  EXPECT_EQ(plate->textGroup(), text);
  // Nor does a pick reach a plate that is gone.
  app->banner.adPlate.reset();
  // There is nothing left to compare: the pick only has to get through with an empty adPlate.
  button->changer("de");
}

}  // namespace
}  // namespace glyphtale
