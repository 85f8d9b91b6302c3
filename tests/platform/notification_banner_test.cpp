/*
 * Drives the notification banner by hand: a test posts to a NotificationCenter, steps the
 * Runtime's clock in milliseconds, then calls sync() to get the tree that shows now, or null when
 * there is none. The banner follows the center it was built on, so notifications opened or
 * dismissed there change what it shows, and open() on the banner runs the handler given with the
 * post. The later tests cover the cleaning of a sender's text, the stacking of the banner over an
 * alert, and the choice between desktop and banner.
 */
#include "platform/backend/sdl/notification_banner.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/sdl/desktop_notifier.hpp"
#include "platform/backend/sdl/window_overlays.hpp"
#include "platform/display/text.hpp"
#include "platform/native/alerts.hpp"
#include "platform/services/local_notifications_desktop.hpp"
#include "support/temp_folder.hpp"

namespace glyphtale::platform {
namespace {

// The whole life of one banner: it slides in, stays, and slides out again, hence the slide time
// twice. Stepping by this much after a post leaves no banner.
constexpr double kGoneMs = 2 * NotificationBanner::kSlideMs + NotificationBanner::kStayMs;

class NotificationBannerTest : public ::testing::Test {
 protected:
  // The clock starts at a fixed epoch, and the documents folder is a temporary one, so a schedule
  // saved by one test can't reach another.
  NotificationBannerTest()
      : runtime(RuntimeOptions{.epochSeconds = 1000.0,
                               .folders = {.resource = {},
                                           .documents = folder.path() / "documents",
                                           .temporary = folder.path() / "tmp"}}) {}

  // The texts the banner shows now, top first; empty when it shows none.
  std::vector<std::string> shownTexts() {
    std::vector<std::string> texts;
    // sync() brings the tree up to the present clock before it is read, so a test can step and
    // then ask for the texts directly.
    const auto& tree = banner.sync();
    if (!tree) return texts;
    for (const auto& child : tree->children()) {
      if (child->kind() == DisplayKind::Text) {
        // The cast holds because kind() was checked just before; children of other kinds are
        // passed over.
        texts.push_back(static_cast<const Text&>(*child).text());
      }
    }
    return texts;
  }

  // The order of these members matters: the constructor takes the runtime's paths from folder, and
  // banner is built from center and runtime, so each must be declared before what uses it.
  test_support::TempFolder folder;
  Runtime runtime;
  NotificationCenter center;
  NotificationBanner banner{center, runtime.clock(), runtime.textMeasurer(), 320};
};

TEST_F(NotificationBannerTest, ADueNotificationSlidesInAtTheTopAndATapOpensItOnce) {
  DeviceState device;
  DesktopLocalNotifications local(runtime, device, center, {.title = "Glyphtale"});
  std::vector<NotificationEvent> opened;
  local.setListener([&opened](const NotificationEvent& e) { opened.push_back(e); });
  // The delay is in seconds while step() takes milliseconds, so 1.0 here comes due with the step
  // of 1000.0 below.
  local.schedule(1.0, {.alert = "Come back for a hint", .custom = {{"coins", 1}}});
  EXPECT_EQ(banner.sync(), nullptr);
  runtime.step(1000.0);
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Glyphtale", "Come back for a hint"}));
  // Above the top when it comes, in place once it has slid in.
  EXPECT_LT(banner.sync()->y(), 0.0);
  runtime.step(NotificationBanner::kSlideMs);
  EXPECT_EQ(banner.sync()->y(), 0.0);
  EXPECT_TRUE(banner.contains({160, 30}));
  EXPECT_FALSE(banner.contains({160, 300}));

  EXPECT_TRUE(banner.open());
  // The first open took the notification out of the center, so a second tap finds nothing and the
  // listener hears of it once.
  EXPECT_FALSE(banner.open());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].custom, (nlohmann::json{{"coins", 1}}));
  EXPECT_EQ(banner.sync(), nullptr);
  EXPECT_TRUE(center.shown().empty());
}

TEST_F(NotificationBannerTest, ItLeavesByItselfAndTheNotificationStaysToBeOpened) {
  int opened = 0;
  center.post("Glyphtale", "first", [&opened] { ++opened; });
  // One millisecond short of the full time the banner is still there; the next step of 1 ms lands
  // exactly on the end, where it must be gone.
  runtime.step(kGoneMs - 1.0);
  EXPECT_NE(banner.sync(), nullptr);
  runtime.step(1.0);
  EXPECT_EQ(banner.sync(), nullptr);
  EXPECT_FALSE(banner.open());
  EXPECT_EQ(opened, 0);
  // Only the banner has left. The notification itself stays in the center, unopened, and can still
  // be opened from there.
  ASSERT_EQ(center.shown().size(), 1u);

  // The next one gets its own banner, for its own time.
  center.post("Glyphtale", "second", {});
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Glyphtale", "second"}));
  runtime.step(kGoneMs - 1.0);
  EXPECT_NE(banner.sync(), nullptr);
}

TEST_F(NotificationBannerTest, ANewerNotificationTakesItsPlaceAndOneOpenedElsewhereTakesItAway) {
  std::vector<std::string> opened;
  const auto older = center.post("Glyphtale", "older", [&opened] { opened.emplace_back("older"); });
  center.post("Glyphtale", "newer", [&opened] { opened.emplace_back("newer"); });
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Glyphtale", "newer"}));
  // Opening the older one leaves the newer's banner.
  center.open(older);
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Glyphtale", "newer"}));
  // showing() gives the id of the newer one. Dismissing it takes the banner away without running
  // its handler, so only "older" is recorded.
  center.dismiss(banner.showing());
  EXPECT_EQ(banner.sync(), nullptr);
  EXPECT_EQ(opened, std::vector<std::string>{"older"});
}

TEST_F(NotificationBannerTest, WhatWasPostedBeforeTheBannerCameGetsOne) {
  NotificationCenter early;
  // Posted before the banner exists, so the banner has to look at what the center already shows
  // when it is built, not just at later posts.
  early.post("Glyphtale", "missed while away", {});
  NotificationBanner late(early, runtime.clock(), runtime.textMeasurer(), 320);
  EXPECT_NE(late.sync(), nullptr);
  EXPECT_EQ(late.showing(), early.shown()[0].id);
}

TEST(NotificationLine, ShowsASendersTextSafely) {
  const std::string ellipsis = "\xE2\x80\xA6";
  std::string accents;
  // Each of these characters takes two bytes in UTF-8, 400 bytes in all. The limit counts
  // characters, so 140 of them, 280 bytes, are kept before the ellipsis.
  for (int i = 0; i < 200; ++i) accents += "\xC3\xA9";
  struct Case {
    const char* name;
    std::string text;
    std::string shown;
  };
  // A control character becomes a space: the bell, the newline, the escape and the delete each
  // leave one, while "[2J" stays as plain text. The literal is split after \x07 because the "b"
  // would otherwise be read as part of the hex escape. An invalid byte becomes the replacement
  // character, and exactly 140 characters get no ellipsis.
  for (const Case& c : {
           Case{"plain", "Three hints wait", "Three hints wait"},
           Case{"control characters",
                "a\x07"
                "b\nc\x1b[2J\x7f",
                "a b c [2J "},
           Case{"invalid UTF-8", "hint\xff", "hint\xEF\xBF\xBD"},
           Case{"a megabyte", std::string(1 << 20, 'x'), std::string(140, 'x') + ellipsis},
           Case{"just fits", std::string(140, 'y'), std::string(140, 'y')},
           Case{"two-byte characters", accents, accents.substr(0, 280) + ellipsis},
       }) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(notificationLine(c.text), c.shown);
  }
}

TEST(WindowOverlays, DrawTheBannerAboveTheAlertAndNothingWhenNeitherShows) {
  Runtime runtime;
  Alerts alerts;
  NotificationCenter center;
  AlertOverlay alert(alerts, runtime.textMeasurer(), 320, 568);
  NotificationBanner banner(center, runtime.clock(), runtime.textMeasurer(), 320);
  WindowOverlays overlays(alert, &banner);
  EXPECT_EQ(overlays.sync(), nullptr);
  alerts.show("Title", "Message", {});
  center.post("Glyphtale", "Hints for you", {});
  const Group* both = overlays.sync();
  ASSERT_NE(both, nullptr);
  ASSERT_EQ(both->numChildren(), 2u);
  // Children are drawn in order, so the banner as the last child lies over the alert.
  EXPECT_EQ(both->child(0), alert.tree());
  EXPECT_EQ(both->child(1), banner.sync());
  alerts.press(1);
  // The group is the same object as before, with the alert's tree taken out of it.
  ASSERT_EQ(overlays.sync(), both);
  EXPECT_EQ(both->numChildren(), 1u);
  runtime.step(kGoneMs);
  EXPECT_EQ(overlays.sync(), nullptr);

  // Where the desktop shows the notifications there is no banner.
  WindowOverlays alertOnly(alert, nullptr);
  center.post("Glyphtale", "again", {});
  EXPECT_EQ(alertOnly.sync(), nullptr);
}

// Without a session bus that answers, the window falls back on its own banner.
TEST(NotificationDisplay, WithoutASessionBusTheWindowDrawsTheBanner) {
  // The address names a socket that isn't there, so connecting fails at once. It must be set
  // before the display is chosen, and the last argument replaces an address already in the
  // environment.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
  Runtime runtime;
  NotificationCenter center;
  const NotificationDisplay display = chooseNotificationDisplay(center, runtime, "Glyphtale");
  EXPECT_EQ(display.desktop, nullptr);
  ASSERT_NE(display.banner, nullptr);
  center.post("Glyphtale", "Hints for you", {});
  EXPECT_EQ(display.banner->showing(), center.shown()[0].id);
}

}  // namespace
}  // namespace glyphtale::platform
