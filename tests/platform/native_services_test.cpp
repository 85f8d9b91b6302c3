/*
 * Checks the device description, the alert queue and the opening of web addresses, without a real
 * phone or browser. The device tests work on folders under a temporary root, since the device id
 * is kept in a file there. Alerts are driven by pressing and cancelling from code, with listeners
 * that collect the results. Addresses go through a check of their form first and then to a
 * launcher, which in the tests either records them or is the desktop one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/native/alerts.hpp"
#include "platform/native/device_info.hpp"
#include "platform/native/url_opener.hpp"
#include "support/temp_folder.hpp"

namespace glyphtale::platform {
namespace {

class DeviceTest : public ::testing::Test {
 protected:
  test_support::TempFolder temp_;
  // Built from temp_, so it has to stay declared after it.
  Files files_{FolderRoots{temp_.path() / "res", temp_.path() / "docs", temp_.path() / "tmp"}};
};

TEST_F(DeviceTest, EachKindLooksLikeItsPhone) {
  struct Case {
    const char* name;
    const char* platform;
    const char* model;
    int width;
    int height;
  };
  // The names in the first column are the ones parseDeviceKind accepts; the pixel sizes are those
  // of the whole screen in portrait.
  for (const Case& c : {Case{"tall", "iPhone OS", "iPhone", 640, 1136},
                        Case{"short", "iPhone OS", "iPhone", 640, 960},
                        Case{"tablet", "iPhone OS", "iPad", 1536, 2048},
                        Case{"android", "Android", "Nexus 5", 1080, 1920}}) {
    SCOPED_TRACE(c.name);
    const auto kind = parseDeviceKind(c.name);
    ASSERT_TRUE(kind.has_value());
    const DeviceInfo d = describeDevice({.kind = *kind, .locale = "de_DE.UTF-8"}, files_);
    EXPECT_EQ(d.platformName, c.platform);
    EXPECT_EQ(d.model, c.model);
    EXPECT_EQ(d.pixelWidth, c.width);
    EXPECT_EQ(d.pixelHeight, c.height);
    // The content is 320 units wide, so a 640 pixel screen gives 0.5 and the 1536 pixel tablet
    // about 0.208.
    EXPECT_DOUBLE_EQ(d.contentScaleX, 320.0 / c.width);
    EXPECT_EQ(d.screenOriginX, 0.0);
    EXPECT_EQ(d.environment, "device");
    EXPECT_EQ(d.preferredLanguage, "de");
  }
  EXPECT_FALSE(parseDeviceKind("iphone").has_value());
  EXPECT_EQ(describeDevice({.simulator = true}, files_).environment, "simulator");
}

TEST(DeviceLanguage, IsTheBareCodeOfTheLocale) {
  struct Case {
    const char* locale;
    const char* code;
  };
  // The code is what stands before the first underscore or dot, in lower case: "SV_se" gives "sv".
  // The C and POSIX locales name no language and fall back to "en", as do an empty locale and the
  // single letter "x". Three letters are allowed, as in "fil".
  for (const Case& c :
       {Case{"fr_FR.UTF-8", "fr"}, Case{"nb_NO", "nb"}, Case{"da", "da"}, Case{"SV_se", "sv"},
        Case{"C", "en"}, Case{"POSIX", "en"}, Case{"C.UTF-8", "en"}, Case{"", "en"},
        Case{"x", "en"}, Case{"fil_PH", "fil"}}) {
    EXPECT_EQ(languageOfLocale(c.locale), c.code) << c.locale;
  }
}

TEST_F(DeviceTest, DeviceIdIsMadeOnceAndKept) {
  const std::string first = describeDevice({}, files_).deviceId;
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(describeDevice({}, files_).deviceId, first);
  // The file holds the id and a line break, so whatever reads it back has to accept the 33rd
  // character.
  EXPECT_EQ(files_.read(kDeviceIdFile, BaseFolder::Documents).value_or(""), first + "\n");

  // A damaged file gets a new id, which is kept from then on.
  ASSERT_TRUE(files_.write(kDeviceIdFile, BaseFolder::Documents, "not an id"));
  const std::string second = describeDevice({}, files_).deviceId;
  EXPECT_EQ(second.size(), 32u);
  EXPECT_NE(second, first);
  EXPECT_EQ(describeDevice({}, files_).deviceId, second);
}

TEST_F(DeviceTest, DeviceIdHoldsForTheRunWhenItCannotBeStored) {
  // A plain file stands where the documents folder should be, so nothing can be created beneath it
  // and storing the id fails.
  ASSERT_TRUE(files_.write("blocker", BaseFolder::Temporary, "a file, not a folder"));
  Files blocked(FolderRoots{temp_.path(), temp_.path() / "tmp" / "blocker", temp_.path()});
  EXPECT_EQ(describeDevice({}, blocked).deviceId.size(), 32u);
}

TEST(Alerts, ShowTheOldestAndAnswerWithTheButtonNumber) {
  Alerts alerts;
  std::vector<AlertResult> results;
  auto record = [&](const AlertResult& r) { results.push_back(r); };
  alerts.show("Reset", "Sure?", {"Yes", "No"}, record);
  alerts.show("Second", "", {}, record);
  ASSERT_NE(alerts.shown(), nullptr);
  EXPECT_EQ(alerts.shown()->title, "Reset");
  // Buttons are numbered from 1, so with two of them both 3 and 0 are refused. A refused press
  // leaves the alert open and calls no listener.
  EXPECT_FALSE(alerts.press(3));
  EXPECT_FALSE(alerts.press(0));
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(alerts.press(2));
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].index, 2);
  EXPECT_FALSE(results[0].cancelled);
  ASSERT_NE(alerts.shown(), nullptr);
  // The second alert was given no buttons and gets a single "OK", so it can still be closed with
  // press(1).
  EXPECT_EQ(alerts.shown()->buttons, std::vector<std::string>{"OK"});
  EXPECT_TRUE(alerts.press(1));
  EXPECT_EQ(alerts.shown(), nullptr);
  EXPECT_FALSE(alerts.press(1));
}

TEST(Alerts, CancelClosesWithoutAButtonAndListenersMayOpenAnother) {
  Alerts alerts;
  std::vector<AlertResult> results;
  // The listener calls show while cancel is still running, so Alerts has to cope with its queue
  // changing during the callback.
  const auto id = alerts.show("A", "", {"OK"}, [&](const AlertResult& r) {
    results.push_back(r);
    alerts.show("B", "", {"OK"});
  });
  EXPECT_TRUE(alerts.cancel(id));
  // Alert B is open by now, but the old id does not reach it.
  EXPECT_FALSE(alerts.cancel(id));
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].cancelled);
  ASSERT_NE(alerts.shown(), nullptr);
  EXPECT_EQ(alerts.shown()->title, "B");
}

TEST(OpenUrl, OnlyTheWebStoreAndSocialSchemesPass) {
  struct Case {
    const char* url;
    bool openable;
  };
  for (const Case& c : {
           Case{"https://example.com/more-apps/glyphtale", true},
           Case{"HTTP://example.com", true},
           Case{"itms-apps://itunes.apple.com/app/id123456789?action=write-review", true},
           Case{"market://details?id=com.example.glyphtale", true},
           Case{"fb://profile/123456789012345", true},
           Case{"instagram://user?username=tovrane_apps", true},
           Case{"file:///etc/passwd", false},
           Case{"javascript:alert(1)", false},
           Case{"sms:123", false},
           Case{"-https://x", false},
           Case{"https://x y", false},
           Case{"https://x\n--new-window", false},
           Case{"https://", false},
           Case{"", false},
           Case{"example.com", false},
       }) {
    EXPECT_EQ(isOpenableUrl(c.url), c.openable) << c.url;
  }
  // An otherwise acceptable address is refused for its length alone.
  EXPECT_FALSE(isOpenableUrl("https://x/" + std::string(5000, 'a')));
}

TEST(OpenUrl, RecordedHeadlessWithAppSchemesUnavailableUnlessAllowed) {
  auto launcher = std::make_shared<RecordingUrlLauncher>();
  UrlOpener opener(launcher);
  EXPECT_TRUE(opener.openUrl("https://example.com/a"));
  // The form is accepted, but the launcher has no app for this scheme until it is added to
  // openableSchemes below.
  EXPECT_FALSE(opener.openUrl("instagram://user?username=x"));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(opener.openUrl("file:///etc/passwd"));
  // An address refused for its form is reported on stderr. The one before it, which merely had no
  // app, was tried before the capture began.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "openURL: refused file:///etc/passwd\n");
  launcher->openableSchemes.insert("instagram");
  EXPECT_TRUE(opener.openUrl("instagram://user?username=x"));
  // Just the two successful calls are recorded, in order.
  EXPECT_EQ(launcher->opened(),
            (std::vector<std::string>{"https://example.com/a", "instagram://user?username=x"}));
}

TEST(OpenUrl, DesktopHasNoStoreOrSocialApps) {
  SpawnUrlLauncher launcher;
  EXPECT_FALSE(launcher.launch("market://details?id=x"));
  EXPECT_FALSE(launcher.launch("fb://profile/1"));
}

}  // namespace
TEST(OpenUrl, StartedProgramsGetNoneOfTheGamesSettings) {
  std::string home = "HOME=/home/player";
  std::string secret = "GLYPHTALE_GAME_ANALYTICS_SECRET=abc";
  std::string host = "GLYPHTALE_CONTENT_HOST=http://127.0.0.1:1";
  std::string display = "DISPLAY=:0";
  // The array has the shape of a process environment: pointers to writable text, ended by a null
  // pointer. The strings above own that text and have to outlive the array.
  char* environment[] = {home.data(), secret.data(), host.data(), display.data(), nullptr};
  // Both GLYPHTALE_ entries are dropped, and the others keep their order.
  EXPECT_EQ(childEnvironment(environment),
            (std::vector<std::string>{"HOME=/home/player", "DISPLAY=:0"}));
  EXPECT_TRUE(childEnvironment(nullptr).empty());
}

}  // namespace glyphtale::platform
