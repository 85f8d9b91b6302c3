/*
 * Runs the promo picture from served document to paid reward: the tests serve pios.txt and a
 * picture, let the start-up check stamp p.cfg, then trigger later checks and inspect the view.
 * Taps go through the real display tree, and their effects are read from the launcher, the
 * analytics events and the reveal count. Checks are throttled and rewards are paid after a delay,
 * so the waits between steps are part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/property_bag.hpp"
#include "foundation/save_store.hpp"
#include "platform/display/text.hpp"
#include "promotion/promo_fixture.hpp"

namespace glyphtale::test_support {
namespace {

using nlohmann::json;

class PromoImageTest : public PromoFixture {
 protected:
  // A sound entry that the tests vary. Its image address points at pic.png on the local server, so
  // that file has to be served before a check can show the picture.
  json entry(const std::string& style) {
    return {{"image_en", address("pic.png")},
            {"link_en", "https://tovrane.example/app"},
            {"style", style},
            {"h", 120},
            {"coins", 2}};
  }
  void publish(const json& document) { serve("pios.txt", document.dump()); }
  // Null when no promotion is up. The view goes away on a tap, so ask again after each step.
  std::shared_ptr<platform::Group> view() const { return app->promoImage->view(); }
};

TEST_F(PromoImageTest, EachFormShowsOnTheCheckAfterTheFirstAndATapPaysOnce) {
  struct Case {
    const char* style;
    double pictureWidth;
    double pictureHeight;
  };
  // The entry's "h" of 120 sets the picture's height in three forms; "big" ignores it and fills
  // the 320 by 568 screen.
  const Case cases[] = {
      {"top", 320, 120}, {"bottom", 320, 120}, {"big", 320, 568}, {"popup", 320, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    freshDocuments();
    serve("pic.png", pngBytes());
    publish(promoDocument(std::string("d-") + c.style, entry(c.style)));
    startAndStamp();
    EXPECT_EQ(readDocument("p.cfg"), "first");
    EXPECT_EQ(view(), nullptr);

    checkPromoLater();
    ASSERT_NE(view(), nullptr);
    EXPECT_TRUE(app->promoImage->promoImageIsShown());
    EXPECT_TRUE(sent("promo", std::string("promo_show_style_") + c.style));
    // The download is kept under the fixed name p.png, whatever it was called on the server.
    const auto picture = findImage(*view(), "p.png");
    ASSERT_NE(picture, nullptr);
    EXPECT_DOUBLE_EQ(picture->width(), c.pictureWidth);
    EXPECT_DOUBLE_EQ(picture->height(), c.pictureHeight);

    // Read before the tap, as the base that the two coins are added to.
    const int reveals = app->db->getReveals();
    tapObject(*picture);
    EXPECT_EQ(view(), nullptr);
    EXPECT_FALSE(app->promoImage->promoImageIsShown());
    ASSERT_FALSE(launcher->opened().empty());
    EXPECT_EQ(launcher->opened().back(), "https://tovrane.example/app");
    wait(PromoImage::kRewardDelayMs + kFrameMs);
    EXPECT_EQ(app->db->getReveals(), reveals + 2);
    // A second full delay would reveal a reward that is paid twice.
    wait(PromoImage::kRewardDelayMs);
    EXPECT_EQ(app->db->getReveals(), reveals + 2);
  }
}

TEST_F(PromoImageTest, ThrottleDatesAndFrequencyDecideWhatShows) {
  // Each step: seconds to wait before the check, and whether a picture shows after it.
  struct Step {
    // In milliseconds, passed to wait() as it stands.
    double waitMs;
    bool shows;
  };
  struct Case {
    const char* name;
    std::optional<int> frequency;
    std::vector<Step> steps;
  };
  // A throttled check does not use up the single show: after the one at 1000 ms, the next still
  // shows. Frequency 2 shows at checks 1, 2 and 4, so the first show is extra and the even checks
  // follow; the alert's frequency 2 gives 1, 3 and 5 instead.
  const Case cases[] = {
      {"no frequency: once", std::nullopt, {{6000, true}, {6000, false}, {6000, false}}},
      {"too soon: nothing", std::nullopt, {{1000, false}, {6000, true}}},
      {"every 2nd", 2, {{6000, true}, {6000, true}, {6000, false}, {6000, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshDocuments();
    serve("pic.png", pngBytes());
    json promo = entry("top");
    // Without a value the key is left out altogether, which means "once" and is not the same as a
    // number.
    if (c.frequency) promo["frequency"] = *c.frequency;
    publish(promoDocument("d1", promo));
    startAndStamp();
    for (const Step& step : c.steps) {
      wait(step.waitMs);
      app->promoImage->displayPromo();
      settle();
      EXPECT_EQ(view() != nullptr, step.shows);
      // Closes by the button, so that a view found after the next check is a new one.
      if (const auto shown = view()) {
        const auto close = findImage(*shown, "t_promo/close.png");
        ASSERT_NE(close, nullptr);
        tapObject(*close);
      }
    }
  }
}

TEST_F(PromoImageTest, AThrottleStampInTheFutureDoesNotStopTheChecks) {
  serve("pic.png", pngBytes());
  publish(promoDocument("d1", entry("top")));
  startAndStamp();
  // Puts the last check 100000 seconds, more than a day, ahead of the clock. A plain "time since
  // the last check" would be negative and hold back checks until then. No wait comes before the
  // check, so the odd stamp alone has to let it through.
  app->propertyBag.setProperty("laststartpromo", app->runtime.wallSeconds() + 100000.0);
  app->promoImage->displayPromo();
  settle();
  EXPECT_NE(view(), nullptr);
}

TEST_F(PromoImageTest, LockTimeCountsDownAndIsCapped) {
  serve("pic.png", pngBytes());
  json promo = entry("top");
  promo["locktime_free"] = 1e12;
  publish(promoDocument("d1", promo));
  startAndStamp();
  checkPromoLater();
  ASSERT_NE(view(), nullptr);
  // The countdown starts from the cap of 30, not from the 1e12 in the document.
  EXPECT_NE(platform::findShownText(*view(), "30"), nullptr);
  // Just past the longest lock, the plate that stands for the locked close button must be gone.
  wait(1000.0 * kMaxLockSeconds + 100.0);
  EXPECT_EQ(findImage(*view(), "t_promo/closeplate.png"), nullptr);
}

TEST_F(PromoImageTest, HostileDocumentsShowNothingAndKeepNothing) {
  struct Case {
    const char* name;
    json changes;
    std::string picture;
  };
  const std::string huge(20 * 1024 * 1024, 'x');
  // Each case spoils one thing: a bad address comes with a good picture, and a bad picture with an
  // unchanged entry.
  const Case cases[] = {
      {"script link", {{"link_en", "javascript:alert(1)"}}, pngBytes()},
      {"file link", {{"link_en", "file:///etc/passwd"}}, pngBytes()},
      {"picture not on the web", {{"image_en", "file:///etc/passwd"}}, pngBytes()},
      {"a text file named png", json::object(), "this is not a picture"},
      {"20 MB picture", json::object(), "\x89PNG\r\n\x1a\n" + huge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshDocuments();
    serve("pic.png", c.picture);
    json promo = entry("top");
    promo.update(c.changes);
    publish(promoDocument("d1", promo));
    startAndStamp();
    checkPromoLater();
    EXPECT_EQ(view(), nullptr);
    // No changes means that the picture itself was bad. It was requested, so its bytes must not
    // stay behind as p.png.
    if (c.changes.empty()) {
      EXPECT_FALSE(readDocument("p.png").has_value());
    }
  }
}

TEST_F(PromoImageTest, HugeRewardsAreCappedAndEachTapPaysItsOwn) {
  serve("pic.png", pngBytes());
  json promo = entry("popup");
  promo["coins"] = 1e9;
  // Lets the same promotion show at the second check too, so that it can be tapped twice.
  promo["frequency"] = 1;
  publish(promoDocument("d1", promo));
  startAndStamp();
  const int reveals = app->db->getReveals();
  checkPromoLater();
  ASSERT_NE(view(), nullptr);
  tapObject(*findImage(*view(), "p.png"));
  checkPromoLater();
  ASSERT_NE(view(), nullptr);
  tapObject(*findImage(*view(), "p.png"));
  wait(PromoImage::kRewardDelayMs + kFrameMs);
  // Each tap is capped by itself, so two taps pay twice kMaxPromoCoins. The base was read before
  // both, so it does not matter during which wait the first reward arrives.
  EXPECT_EQ(app->db->getReveals(), reveals + 2 * kMaxPromoCoins);
}

// A promotion of the second ad SDK's full screen starts its session with the entry's ids and asks
// for the ad a moment later; no picture shows.
TEST_F(PromoImageTest, ASecondSdkPromotionAsksForItsFullScreenInsteadOfAPicture) {
  publish(promoDocument(
      "d-revmob",
      {{"isRevMob", "true"}, {"revMobIdiOS", "R-ios"}, {"revMobIdAndroid", "R-android"}}));
  startAndStamp();
  checkPromoLater();
  wait(PromoImage::kRevMobAskDelayMs);
  EXPECT_EQ(view(), nullptr);
  std::vector<std::string> revMob;
  for (const auto& call : recordedAds->calls) {
    // Other SDKs also record an "init"; the "R-" prefix picks out the one that carries the entry's
    // ids.
    if (call.provider == "revmob" || (call.what == "init" && call.id.starts_with("R-"))) {
      revMob.push_back(call.what + " " + call.id);
    }
  }
  // The iOS id is chosen over the Android one. The load call has an empty id, hence the trailing
  // space.
  EXPECT_EQ(revMob, (std::vector<std::string>{"init R-ios", "load "}));
}

TEST_F(PromoImageTest, ACampaignShowsItsPromotionsInTurn) {
  serve("a.png", pngBytes());
  serve("b.png", pngBytes());
  json document = {
      {"date", "c1"},
      {"campaignpairs", {{"t71", "spring"}, {"t33", "spring"}}},
      {"campaigns", {{"spring", {"a", "b"}}}},
      {"campaignfrequency", {{"spring", 1}}},
      {"promotions",
       {{"a",
         {{"image_en", address("a.png")}, {"link_en", "https://x.example/a"}, {"current", "a"}}},
        {"b",
         {{"image_en", address("b.png")}, {"link_en", "https://x.example/b"}, {"current", "b"}}}}}};
  publish(document);
  startAndStamp();
  std::vector<std::string> shown;
  for (int i = 0; i < 3; ++i) {
    // takeEvents() reads from the mark without moving it, so without this the earlier rounds' ids
    // would be collected again.
    forgetEvents();
    checkPromoLater();
    ASSERT_NE(view(), nullptr);
    for (const auto& event : takeEvents("promo")) {
      // "promo_show_id_" is 14 characters long, so "promo_show_id_a" leaves "a".
      if (event.starts_with("promo_show_id_")) shown.push_back(event.substr(14));
    }
    tapObject(*findImage(*view(), "t_promo/close.png"));
  }
  // After the last promotion the campaign starts over.
  EXPECT_EQ(shown, (std::vector<std::string>{"a", "b", "a"}));
}

}  // namespace
}  // namespace glyphtale::test_support
