/*
 * Checks how a mediation's web popup is tagged, placed and left. The viewport cases call a pure
 * function, while the popup cases drive a whole mediation through one scripted network whose
 * answer is a page with a web link and a store link. The popup's box depends on the device profile
 * and on the tablet scaling switch, both fixed before the mediation starts. Leaving the popup is
 * tested by calling the open handler directly, with the launcher recording what went out.
 */
#include <gtest/gtest.h>

#include "ads/mediation/ad_pages.hpp"
#include "ads/mediation/vendrix.hpp"
#include "mediation_fixture.hpp"

namespace glyphtale {
namespace {

using test_support::ScriptedNetwork;

TEST(MediationViewportTest, TheTagFitsThePlatform) {
  struct Case {
    ViewportInputs inputs;
    const char* content;
  };
  // On a tablet the pixels per unit become the scale up to a limit: 2 gives 2, but 8 gives 4. With
  // automatic scaling off the scale stays 1 and the width shrinks instead, 320 / 2 = 160.
  const Case cases[] = {
      {{}, "width=320; user-scalable=0;"},
      {{.isAndroid = true},
       "width=320; initial-scale=1; minimum-scale=1; maximum-scale=2; user-scalable=0;"},
      {{.isTablet = true, .pixelsPerUnit = 2},
       "width=320; initial-scale=2; minimum-scale=2; maximum-scale=2; user-scalable=0;"},
      {{.isTablet = true, .pixelsPerUnit = 8},
       "width=320; initial-scale=4; minimum-scale=4; maximum-scale=4; user-scalable=0;"},
      {{.isTablet = true, .automaticScalingOff = true, .pixelsPerUnit = 2},
       "width=160; initial-scale=1; minimum-scale=1; maximum-scale=1; user-scalable=0;"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(viewportMetaTag(c.inputs),
              std::string("<meta name=\"viewport\" content=\"") + c.content + "\"/>");
  }
}

// A mediation of one scripted network that answers a page.
class VendrixPopupTest : public test_support::MediationFixture {
 protected:
  // Shows before it answers, so the page arrives at a visible mediation and opens the popup at
  // once. The reference is bound before the move because the local pointer is null afterwards.
  ScriptedNetwork& startWithPage(DeviceProfile device, bool scaleOnTablet = true) {
    makeVendrix(std::move(device));
    vendrix->init(0, 500, 10);
    vendrix->enableAutomaticScalingOnIPAD(scaleOnTablet);
    auto network = std::make_unique<ScriptedNetwork>();
    auto& kept = *network;
    vendrix->addNetwork({.name = "a", .weight = 100}, std::move(network));
    vendrix->start();
    vendrix->show();
    kept.answer({.available = true, .htmlContent = page});
    return kept;
  }
  const std::string page =
      "<html><body><a href=\"https://landing.example/\">go</a>"
      "<a href=\"market://details?id=x\">store</a></body></html>";
};

TEST_F(VendrixPopupTest, ThePopupBoxFollowsTheDevice) {
  struct Case {
    const char* what;
    DeviceProfile device;
    bool scaleOnTablet;
    platform::Bounds box;
  };
  // On a tall phone the area stands at 500 and the popup is 50 high; elsewhere at 500 - 10 + 6,
  // 60 high.
  const Case cases[] = {
      {"tall phone", {.model = "iPhone"}, true, platform::Bounds::of(0, 500, 320, 550)},
      {"tablet, unscaled", {.model = "iPad"}, false, platform::Bounds::of(0, 496, 160, 526)},
      // Three device pixels a unit: halved, and the smaller box centred in the full one.
      {"android",
       {.platformName = "Android", .contentScaleX = 1.0 / 3},
       true,
       platform::Bounds::of(53, 505, 267, 547)},
  };
  // The unscaled tablet keeps the corner at 496 and halves both sides, 320 by 60 to 160 by 30. The
  // Android box keeps the centre of the full one instead: (53 + 267) / 2 = 160 and (505 + 547) / 2
  // = 526, which is 496 + 30.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startWithPage(c.device, c.scaleOnTablet);
    ASSERT_TRUE(vendrix->webPopup().isShown());
    const auto& view = vendrix->webPopup().view();
    EXPECT_NEAR(view->x(), c.box.xMin, 0.5);
    EXPECT_NEAR(view->y(), c.box.yMin, 0.5);
    EXPECT_NEAR(view->contentBounds().width(), c.box.width(), 0.5);
    EXPECT_NEAR(view->contentBounds().height(), c.box.height(), 0.5);
  }
}

TEST_F(VendrixPopupTest, TheDefaultHandlerOpensOnlyWebAddressesOutside) {
  startWithPage({});
  ASSERT_TRUE(vendrix->webPopup().isShown());
  EXPECT_TRUE(vendrix->webPopup().address().starts_with("file://"));
  EXPECT_TRUE(vendrix->webPopup().address().ends_with("/webview.html?1700000000"));

  vendrix->openOutside("market://details?id=x");
  EXPECT_FALSE(vendrix->webPopup().isShown());
  // Leaving closed the popup, so it is shown again to give the web address something to close as
  // well.
  vendrix->show();
  vendrix->openOutside("https://landing.example/");
  EXPECT_FALSE(vendrix->webPopup().isShown());
  // Opening outside is deferred to a later step. The list after that step holds one address, which
  // also proves that the store link was dropped and not merely delayed.
  EXPECT_TRUE(launcher->opened().empty());
  app->runtime.step(20);
  EXPECT_EQ(launcher->opened(), std::vector<std::string>{"https://landing.example/"});
}

}  // namespace
}  // namespace glyphtale
