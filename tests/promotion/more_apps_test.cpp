/*
 * Tests the more-apps feature at two levels. The lookup tests pass parsed JSON and a reading
 * straight to free functions, with no game running. The fixture tests serve a list as ma.txt,
 * start the game and follow the list to the menu button, the screen with its tiles and banner, and
 * the opened link. What a start should fetch must be served before it, and settle is called before
 * downloaded pieces are checked. The files m.cfg and s.cfg carry the cached list and the time of
 * the last check from one start to the next.
 */
#include "promotion/more_apps.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "game/menus/main_menu.hpp"
#include "platform/display/image.hpp"
#include "promotion/app_list_fixture.hpp"
#include "promotion/list_pieces.hpp"
#include "promotion/more_apps_list.hpp"

namespace glyphtale {
namespace {

using nlohmann::json;
using test_support::AppListFixture;

// Leaves isAndroid and isPortrait at their defaults, which the tests below take to mean iOS and
// portrait.
MoreAppsReading ios(std::string language = "en") {
  return {.language = std::move(language), .appCode = "t71", .defaultLink = "https://home"};
}
MoreAppsReading android(std::string language = "en") {
  MoreAppsReading reading = ios(std::move(language));
  reading.isAndroid = true;
  return reading;
}

TEST(MoreAppsLookups, TheFeaturedAppFollowsItsChainThenTheOrder) {
  // The rows go down the chain step by step: the key with app code and language, the key with app
  // code, the plain key, then the order. In the third row featured_t33 belongs to another app code
  // and is passed over. In the fourth the number 4 is not a usable key, so the order decides. An
  // empty order gives the word "none".
  const struct {
    const char* list;
    const char* language;
    const char* key;
  } cases[] = {
      {R"({"featured_t71_fr": "a", "featured_t71": "b", "featured": "c", "order": ["d"]})", "fr",
       "a"},
      {R"({"featured_t71_fr": "a", "featured_t71": "b", "featured": "c", "order": ["d"]})", "de",
       "b"},
      {R"({"featured_t33": "b", "featured": "c", "order": ["d"]})", "en", "c"},
      {R"({"featured": 4, "order": ["d"]})", "en", "d"},
      {R"({"order": []})", "en", "none"},
  };
  platform::Random random;
  for (const auto& c : cases) {
    EXPECT_EQ(featuredKey(json::parse(c.list), ios(c.language), random), c.key) << c.list;
  }
  // The random pick reaches every key of the order.
  const json list = json::parse(R"({"order": ["a", "b", "c"]})");
  std::set<std::string> picked;
  // With three equally likely keys, the chance that 200 draws miss a given one is (2/3)^200, so
  // the result does not hang on the generator's seed in practice.
  for (int i = 0; i < 200; ++i) picked.insert(featuredKey(list, ios(), random));
  EXPECT_EQ(picked, (std::set<std::string>{"a", "b", "c"}));
}

TEST(MoreAppsLookups, EntriesNeedTheLinkOfTheirPlatform) {
  // "missing" has no entry under apps and "bad" has a link of a kind that is not accepted, so
  // neither appears for any reading below, though both are in the order.
  const json list = json::parse(R"x({
    "order": ["i", "a", "both", "missing", "bad"],
    "order_fr": ["both"],
    "apps": {
      "i": {"name_en": "Ios only", "link_en": "https://s/i"},
      "a": {"name_de": "Nur Android", "android_link_en": "market://a",
            "android_link_de": "market://a/de", "link_en": "https://s/a"},
      "both": {"link_en": "https://s/b", "link_fr": "https://s/b/fr",
               "android_link_en": "market://b"},
      "bad": {"name_en": "Sneaky", "link_en": "javascript:alert(1)"}
    }
  })x");
  // On iOS in English, "a" has only a German name and gets the default one. On Android in German,
  // "i" drops out for want of an Android link, "a" has its German name and link, and "both" falls
  // back to the English link. In French, order_fr replaces the whole order, which leaves "both"
  // with its French link.
  const struct {
    MoreAppsReading reading;
    std::vector<std::pair<std::string, std::string>> shown;  // name, link
  } cases[] = {
      {ios(),
       {{"Ios only", "https://s/i"},
        {"Download this app!", "https://s/a"},
        {"Download this app!", "https://s/b"}}},
      {android("de"), {{"Nur Android", "market://a/de"}, {"Download this app!", "market://b"}}},
      {ios("fr"), {{"Download this app!", "https://s/b/fr"}}},
  };
  for (const auto& c : cases) {
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& entry : moreAppsEntries(list, c.reading))
      shown.emplace_back(entry.name, entry.link);
    EXPECT_EQ(shown, c.shown) << c.reading.language << c.reading.isAndroid;
  }
}

TEST(MoreAppsLookups, TextsLoseTheMakersCapitalsAndOnAndroidTheWideLetters) {
  // The second row takes its headline from English, as there is no French one, and keeps the space
  // before the removed name. In the third row both copies of the name go, and so does the euro
  // sign, which leaves the two spaces around it. The letter U+00E5 stays: it lies below 256, the
  // euro sign at U+20AC far above.
  const struct {
    const char* list;
    MoreAppsReading reading;
    const char* headline;
    const char* caption;
  } cases[] = {
      {R"({})", ios(), "More apps from Tovrane!", "More apps!"},
      {R"({"headline_en": "Games by TOVRANE!", "icontext_fr": "Plus!"})", ios("fr"), "Games by ",
       "Plus!"},
      {R"({"headline_de": "Spiele \u20ac TOVRANE!TOVRANE!", "icontext_en": "Mehr \u00e5"})",
       android("de"), "Spiele  ", "Mehr \u00e5"},
  };
  for (const auto& c : cases) {
    const json list = json::parse(c.list);
    EXPECT_EQ(moreAppsHeadline(list, c.reading), c.headline) << c.list;
    EXPECT_EQ(moreAppsCaption(list, c.reading), c.caption) << c.list;
  }
}

TEST(MoreAppsLookups, TheBannerTakesItsPlatformsChain) {
  const json list = json::parse(R"x({
    "bannerid": "wide", "bannerfeatured": "t71", "bannerheight": 300,
    "banner_en": "https://b/en", "banner_fr": "https://b/fr", "bannerlink_en": "https://l/en",
    "extrabanner_de": "https://x/de", "extrabannerlink_en": "https://xl/en",
    "banner_android_en": "https://ba/en", "bannerlink_android_en": "javascript:x()"
  })x");
  // File, address and link are looked up separately. In French on iOS the address is banner_fr, as
  // there is no extrabanner_fr, yet the link is extrabannerlink_en, which goes before
  // bannerlink_en. In German the address is extrabanner_de, but the file is named wide_en.jpg
  // because there is no banner_de. On Android banner_fr does not count, so French falls back to
  // banner_android_en and the English file name.
  const struct {
    MoreAppsReading reading;
    const char* file;
    const char* address;
    const char* link;
  } cases[] = {
      {ios("fr"), "wide_fr.jpg", "https://b/fr", "https://xl/en"},
      {ios("de"), "wide_en.jpg", "https://x/de", "https://xl/en"},
      // The same per-language extra banner on Android; the unsafe link gives the default.
      {android("de"), "wide_en.jpg", "https://x/de", "https://home"},
      {android("fr"), "wide_en.jpg", "https://ba/en", "https://home"},
  };
  for (const auto& c : cases) {
    const auto banner = moreAppsBanner(list, c.reading);
    ASSERT_TRUE(banner) << c.reading.language;
    EXPECT_EQ(banner->file, c.file);
    EXPECT_EQ(banner->address, c.address);
    EXPECT_EQ(banner->link, c.link);
    // In portrait the height is three quarters of the document's: 300 * 0.75 = 225. The reading
    // with isPortrait off, below, gets the full 300.
    EXPECT_DOUBLE_EQ(banner->height, 225.0);
  }
  MoreAppsReading wide = ios();
  wide.isPortrait = false;
  EXPECT_DOUBLE_EQ(moreAppsBanner(list, wide)->height, 300.0);

  const struct {
    const char* list;
    bool shown;
  } presence[] = {
      {R"({"banner_en": "https://b"})", false},                      // no banner id
      {R"({"bannerid": "w", "banner_fr": "https://b"})", false},     // no English banner
      {R"({"bannerid": "../x", "banner_en": "https://b"})", false},  // not a file name
      {R"({"bannerid": 3, "banner_en": "https://b"})", false},
      {R"({"bannerid": "w", "banner_en": "https://b", "bannerheight": "9"})", true},
  };
  for (const auto& c : presence) {
    const auto banner = moreAppsBanner(json::parse(c.list), ios());
    EXPECT_EQ(banner.has_value(), c.shown) << c.list;
    if (banner) {
      // The height "9" is a string and is not read as a number. The banner is still shown, at the
      // portrait height used when no usable one is given.
      EXPECT_DOUBLE_EQ(banner->height, 150.0);
    }
  }
}

// A mediation area that counts what it is asked.
class CountingArea : public MediationArea {
 public:
  void show() override { ++shown; }
  void hide() override { ++hidden; }
  int shown = 0;
  int hidden = 0;
};

class MoreAppsFixture : public AppListFixture {
 protected:
  // Gamma has only an Android link, so on iOS an order of three yields two tiles.
  json sampleList() const {
    json list = json::parse(R"({
      "date": "1",
      "order": ["a", "b", "c"],
      "featured": "a",
      "headline_en": "Apps by TOVRANE!",
      "apps": {
        "a": {"name_en": "Alpha", "link_en": "https://store.example/a"},
        "b": {"name_en": "Beta", "link_en": "https://store.example/b"},
        "c": {"name_en": "Gamma", "android_link_en": "market://c"}
      },
      "bannerid": "wide",
      "bannerlink_en": "https://store.example/banner"
    })");
    // The picture addresses depend on the running server, so they are filled in after the parsing.
    list["apps"]["a"]["image"] = address("a.png");
    list["apps"]["b"]["image"] = address("b.png");
    list["banner_en"] = address("banner.jpg");
    return list;
  }
  void serveSample() {
    serve("ma.txt", sampleList().dump());
    serve("a.png", iconBytes());
    serve("b.png", iconBytes());
    // The banner is served with the same bytes as the icons. Tests therefore tell pictures apart
    // by file name, never by content.
    serve("banner.jpg", iconBytes());
  }
  MoreApps& moreApps() { return *app->moreApps; }
  std::shared_ptr<MoreAppsScreen> screen() { return moreApps().openedScreen(); }
  std::shared_ptr<platform::DisplayObject> button() { return mg().main->moreAppsButton; }
  // Lists the tiles that are built, which for a long list is not the whole order. Without an open
  // screen the result is empty.
  std::vector<std::string> tileKeys() {
    std::vector<std::string> keys;
    if (const auto open = screen()) {
      for (const auto& [index, tile] : open->tiles) keys.push_back(tile->key);
    }
    return keys;
  }
  // Looks at the group's direct children only; a picture nested deeper is not counted.
  static int picturesOf(const platform::Group& group, std::string_view file) {
    int count = 0;
    for (const auto& child : group.children()) {
      const auto* image = dynamic_cast<const platform::Image*>(child.get());
      count += image != nullptr && image->file() == file ? 1 : 0;
    }
    return count;
  }
  void openFromButton() {
    tapObject(*button());
    // Waits out the slide-in, so that the next tap is aimed at where the pieces come to rest.
    wait(MoreAppsScreen::kSlideMs + kFrameMs);
  }
};

TEST_F(MoreAppsFixture, TheButtonOpensTheListAndAnEntryOpensItsLink) {
  serveSample();
  startAtMainMenu();
  settle();
  // Gives the button time to finish fading in; the alpha check below asks for exactly 1.
  wait(600.0);
  EXPECT_EQ(takeEvents("moreappsdebug"),
            (std::vector<std::string>{"rechecking", "onlinefile", "noFileGetNewOne"}));
  EXPECT_TRUE(hasDocument("m.cfg"));
  ASSERT_TRUE(button());
  EXPECT_DOUBLE_EQ(button()->alpha(), 1.0);
  EXPECT_TRUE(shows("More apps!"));

  openFromButton();
  ASSERT_TRUE(screen());
  EXPECT_EQ(tileKeys(), (std::vector<std::string>{"a", "b"}));  // Gamma has no iOS link
  EXPECT_TRUE(shows("Apps by "));
  EXPECT_EQ(takeEvents("moreapps"), (std::vector<std::string>{"openmenu", "moreapps_opened"}));
  // Opening the screen starts the banner's download, so a second settle is needed before its file
  // and picture can be checked.
  settle();
  // The kept file is named from the banner id and the language, not from the address: banner.jpg
  // arrives as wide_en.jpg.
  EXPECT_TRUE(hasDocument("wide_en.jpg"));
  EXPECT_EQ(picturesOf(*screen()->banner, "wide_en.jpg"), 1);

  // Holding the tile keeps it alive after the screen closes, so the test can still ask whether it
  // left the stage.
  const auto beta = screen()->tiles.at(1);
  tapObject(*beta);
  EXPECT_EQ(launcher->opened(), (std::vector<std::string>{"https://store.example/b"}));
  EXPECT_EQ(takeEvents("moreapps"),
            (std::vector<std::string>{"link_open_https://store.example/b"}));
  EXPECT_FALSE(screen());
  EXPECT_FALSE(beta->isOnStage());
}

TEST_F(MoreAppsFixture, TheBannerAndTheCloseButton) {
  serveSample();
  startAtMainMenu();
  settle();
  // The first settle brings the list, the second the icon that the filled button then asks for.
  settle();
  openFromButton();
  ASSERT_TRUE(screen());
  tapObject(*screen()->banner);
  EXPECT_EQ(launcher->opened(), (std::vector<std::string>{"https://store.example/banner"}));
  EXPECT_FALSE(screen());

  wait(kFrameMs);
  openFromButton();
  ASSERT_TRUE(screen());
  // The close button is the last picture of the fixed header.
  std::shared_ptr<platform::DisplayObject> closeButton;
  for (const auto& child : screen()->view->children()) {
    const auto* image = dynamic_cast<const platform::Image*>(child.get());
    if (image != nullptr && image->file() == "t_moreapps/img/close.png") closeButton = child;
  }
  ASSERT_TRUE(closeButton);
  tapObject(*closeButton);
  EXPECT_FALSE(screen());
  // Still the one link from the banner; closing opens nothing.
  EXPECT_EQ(launcher->opened().size(), 1u);
}

TEST_F(MoreAppsFixture, DownloadsEndQuietlyOnceTheScreenIsClosed) {
  serveSample();
  startAtMainMenu();
  settle();
  // Opened before the icons and the banner have come; closed before they do.
  ASSERT_TRUE(moreApps().openScreen());
  // Proves that a download is under way at this point. Without that, the checks after closing
  // would say nothing about late arrivals.
  ASSERT_TRUE(app->appPictures->isFetching("wide_en.jpg"));
  // The screen, banner and tile are held past the close, so that a picture added to them
  // afterwards would be noticed.
  const auto closed = screen();
  const auto banner = closed->banner;
  const auto tile = closed->tiles.at(1);
  closed->close();
  settle();
  EXPECT_EQ(picturesOf(*banner, "wide_en.jpg"), 0);
  EXPECT_EQ(picturesOf(*tile, "b.png"), 0);
  EXPECT_FALSE(app->appPictures->isFetching("wide_en.jpg"));
  // The files are kept for the next opening, which shows them at once.
  EXPECT_TRUE(hasDocument("wide_en.jpg"));
  ASSERT_TRUE(moreApps().openScreen());
  EXPECT_EQ(picturesOf(*screen()->banner, "wide_en.jpg"), 1);
  EXPECT_EQ(picturesOf(*screen()->tiles.at(1), "b.png"), 1);
}

TEST_F(MoreAppsFixture, TheButtonAndAnEntryShareOneIconDownload) {
  // Only the list is served at first, so the button's request for its icon fails and leaves the
  // file still to be fetched.
  serve("ma.txt", sampleList().dump());
  startAtMainMenu();
  settle();  // the list
  settle();  // no icon to be had yet
  EXPECT_EQ(takeEvents("moreappsdebug").back(), "error_CouldNotGetFeaturedIcon");
  serve("a.png", iconBytes());
  // The failed tries above may have been counted too, so the check below uses the difference.
  const int before = hits("a.png");
  // A later button fills at once and asks for the featured icon; the screen asks for it too.
  const auto held = moreApps().createMoreAppsButton();
  ASSERT_TRUE(app->appPictures->isFetching("a.png"));
  ASSERT_TRUE(moreApps().openScreen());
  settle();
  // Two askers, one request, and the picture still reaches both the button and the tile.
  EXPECT_EQ(hits("a.png") - before, 1);
  EXPECT_EQ(picturesOf(*moreApps().buttonFace(), "a.png"), 1);
  EXPECT_EQ(picturesOf(*screen()->tiles.at(0), "a.png"), 1);
}

TEST_F(MoreAppsFixture, TheMediationAreaIsHiddenWhileTheScreenIsOpen) {
  serveSample();
  startAtMainMenu();
  settle();
  const auto area = std::make_shared<CountingArea>();
  // Three kinds of mediation: a real area, a function that returns null, and no function at all.
  // In the last two the screen must open and close just the same, with no calls to the area.
  const struct {
    std::function<std::shared_ptr<MediationArea>()> mediation;
    int calls;
  } cases[] = {
      {[area]() -> std::shared_ptr<MediationArea> { return area; }, 1},
      {[]() -> std::shared_ptr<MediationArea> { return nullptr; }, 0},
      {{}, 0},
  };
  for (const auto& c : cases) {
    area->shown = area->hidden = 0;
    // A separate instance, because the mediation function is handed over at construction. It
    // borrows the app's parts by pointer, so the app has to outlive it.
    MoreApps own({.apps = {.ui = &app->ui,
                           .document = {.runtime = &app->runtime,
                                        .propertyBag = &app->propertyBag,
                                        .events = app->events.get(),
                                        .jsonFiles = app->jsonFiles.get(),
                                        .serverRoot = settings.contentHost},
                           .events = app->events.get(),
                           .urls = &app->urls,
                           .pictures = app->appPictures.get()},
                  .screens = [this] { return &game().screens(); },
                  .mediation = c.mediation});
    // This instance has fetched nothing itself; it takes the list that the start above left in the
    // cache.
    own.list().document().installFromCache();
    ASSERT_TRUE(own.openScreen());
    wait(kFrameMs);
    EXPECT_EQ(area->hidden, c.calls);
    EXPECT_EQ(area->shown, 0);
    // A second opening while it is open does nothing.
    EXPECT_FALSE(own.openScreen());
    own.openedScreen()->close();
    wait(kFrameMs);
    // Closing calls show once and must not call hide again, so the hidden count stays where it
    // was.
    EXPECT_EQ(area->hidden, c.calls);
    EXPECT_EQ(area->shown, c.calls);
  }
}

TEST_F(MoreAppsFixture, ChecksAreThrottledToOneAMinute) {
  serveSample();
  startAtMainMenu();
  settle();
  // Drops the events of the first check, so that the next list holds the restart's alone.
  takeEvents("moreappsdebug");
  // A restart within the minute and a return 30 s later take the cache.
  startAtMainMenu();
  EXPECT_EQ(takeEvents("moreappsdebug"),
            (std::vector<std::string>{"notrechecking", "offlinefile"}));
  EXPECT_TRUE(mg().main->moreAppsButton);
  wait(30'000.0);
  app->runtime.queueSystemEvent({.type = platform::SystemEventType::ApplicationResume});
  wait(kFrameMs);
  EXPECT_EQ(takeEvents("moreappsdebug"),
            (std::vector<std::string>{"notrechecking", "offlinefile"}));
  // The fill brings the button in again.
  EXPECT_LT(button()->alpha(), 1.0);
  // Neither the restart nor the return reached the server; the single hit is the first start's.
  EXPECT_EQ(hits("ma.txt"), 1);
  // 30 s and 31 s together pass the minute since the first check. A throttled attempt must not
  // start the minute again, or only 31 s would count here and the request would not be made.
  wait(31'000.0);
  app->runtime.queueSystemEvent({.type = platform::SystemEventType::ApplicationResume});
  wait(kFrameMs);  // the return, and with it the request
  settle();
  EXPECT_EQ(takeEvents("moreappsdebug").front(), "rechecking");
  EXPECT_EQ(hits("ma.txt"), 2);
}

TEST_F(MoreAppsFixture, ANewListRenewsTheIconsAndBannersItNames) {
  serveSample();
  startAtMainMenu();
  settle();
  ASSERT_TRUE(moreApps().openScreen());
  settle();
  moreApps().openedScreen()->close();
  ASSERT_TRUE(hasDocument("a.png"));
  ASSERT_TRUE(hasDocument("wide_en.jpg"));
  json renewed = sampleList();
  // The date moves from 1 to 2, and the two update flags are the string "true", not a JSON
  // boolean.
  renewed["date"] = "2";
  renewed["order"] = {"b"};
  renewed["shouldupdateicons"] = "true";
  renewed["shouldupdatebanner"] = "true";
  serve("ma.txt", renewed.dump());
  // More than a minute, so that checkList is not throttled and really asks for the new list.
  wait(61'000.0);
  moreApps().checkList();
  settle();
  EXPECT_TRUE(hasDocument("a.png"));  // not in the new order
  // Renewal shows as the removal of kept files: b.png and the banner are gone, to be fetched again
  // when needed.
  EXPECT_FALSE(hasDocument("b.png"));
  EXPECT_FALSE(hasDocument("wide_en.jpg"));
}

TEST_F(MoreAppsFixture, HostileListsOpenNothingUnsafe) {
  json list = sampleList();
  // Each odd entry tries a different route: a key with path parts, a link that is not a store or
  // web address, and below them a banner id with path parts.
  list["order"] = {"../x", "b", "evil"};
  list["featured"] = "../x";
  list["apps"]["../x"] = {
      {"name_en", "Sneaky"}, {"image", address("x.png")}, {"link_en", "https://s/x"}};
  list["apps"]["evil"] = {{"name_en", "Evil"}, {"link_en", "javascript:alert(1)"}};
  list["bannerid"] = "../../banner";
  serve("ma.txt", list.dump());
  serve("x.png", iconBytes());
  startAtMainMenu();
  settle();
  ASSERT_TRUE(moreApps().openScreen());
  settle();
  EXPECT_EQ(hits("x.png"), 0);
  // Taken from a folder directly under the test folder, ../x.png would land here.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "x.png"));
  // "../x" keeps its tile because its link is acceptable, but its key cannot name a file, so it
  // shows the empty icon and its picture is never requested. "evil" is left out for its link, and
  // the banner for its id.
  EXPECT_EQ(tileKeys(), (std::vector<std::string>{"../x", "b"}));
  EXPECT_EQ(picturesOf(*screen()->tiles.at(0), kEmptyIcon), 1);
  EXPECT_FALSE(screen()->banner);
  EXPECT_EQ(hits("banner.jpg"), 0);
}

TEST_F(MoreAppsFixture, ListsThatCannotBeUsedShowNoButton) {
  json huge = sampleList();
  huge["order"] = json::array();
  // Each entry adds four characters, so the body grows to about 400 kB. It never counts as an
  // online file: the expected events go straight from the check to the cache.
  for (int i = 0; i < 100'000; ++i) huge["order"].push_back("a");
  json deactivated = sampleList();
  // A true here for the app's code ends in error_deActivatedApp and leaves the button unfilled,
  // whatever the key's name suggests.
  deactivated["activated"] = {{"t71", true}};
  json empty = sampleList();
  empty["order"] = json::array();
  // With the featured key left in, the button would have an app to show. Without it and with an
  // empty order the lookup gives "none", hence the placeholder icon.
  empty.erase("featured");
  const struct {
    std::string body;
    std::vector<std::string> events;
    bool filled;
  } cases[] = {
      {huge.dump(), {"rechecking", "offlinefile"}, false},
      {deactivated.dump(), {"rechecking", "onlinefile", "error_deActivatedApp"}, false},
      {"[1, 2",
       {"rechecking", "onlinefile", "jsonparserror", "error_noCorrectNewFile", "offlinefile"},
       false},
      // An empty order still fills: the placeholder icon under the caption.
      {empty.dump(), {"rechecking", "onlinefile", "noFileGetNewOne"}, true},
  };
  for (const auto& c : cases) {
    // A first run each time: no cache and no throttle stamp.
    app.reset();
    std::filesystem::remove(documents() / "m.cfg");
    std::filesystem::remove(documents() / "s.cfg");
    serve("ma.txt", c.body);
    startAtMainMenu();
    settle();
    wait(600.0);
    EXPECT_EQ(takeEvents("moreappsdebug"), c.events) << c.body.substr(0, 40);
    // The button object exists in every case, and an unusable list leaves it at alpha 0. The test
    // therefore reads the alpha instead of looking for a null button.
    EXPECT_EQ(button()->alpha() > 0.0, c.filled) << c.body.substr(0, 40);
    EXPECT_EQ(moreApps().openScreen(), c.filled);
    if (c.filled) {
      EXPECT_EQ(picturesOf(*moreApps().buttonFace(), kEmptyIcon), 1);
      moreApps().openedScreen()->close();
    }
  }
}

TEST_F(MoreAppsFixture, TheGridStartsUnderTheBannerOrTheHeader) {
  json withoutBanner = sampleList();
  withoutBanner.erase("bannerid");
  const DeviceProfile ipad{.platformName = "iPhone OS", .model = "iPad", .contentScaleX = 1 / 2.4};
  // With a banner the first entry starts at 52 + 150 = 202, where 150 is the portrait height of a
  // banner that names none, and the next one stands 110 lower at 312. Without a banner the same
  // step leads from 68 to 178. On the iPad the second entry shares the first one's row, its left
  // edge at 8 + 150 + 4 = 162.
  const struct {
    const char* name;
    json list;
    DeviceProfile device;
    platform::Point first;  // top-left corners of the first two entries
    platform::Point second;
  } cases[] = {
      {"phone, banner", sampleList(), tallPhone(), {10, 52 + 150}, {10, 52 + 150 + 110}},
      {"phone", withoutBanner, tallPhone(), {10, 68}, {10, 178}},
      // Two columns of half-size entries under the half-height header.
      {"ipad", withoutBanner, ipad, {8, 39}, {8 + 150 + 4, 39}},
  };
  for (const auto& c : cases) {
    app.reset();
    std::filesystem::remove(documents() / "m.cfg");
    std::filesystem::remove(documents() / "s.cfg");
    serve("ma.txt", c.list.dump());
    startAtMainMenu(BuildKind::Release, c.device);
    settle();
    ASSERT_TRUE(moreApps().openScreen()) << c.name;
    const auto open = screen();
    const double scale = open->tiles.at(0)->xScale();
    // Tiles are placed by their centre, so half the scaled size is taken off to get the corner. At
    // a scale of 0.5 that is a quarter of the full width and height.
    const auto corner = [&](std::size_t i) {
      const MoreAppsTile& tile = *open->tiles.at(i);
      return platform::Point{tile.x() - MoreAppsTile::kWidth * scale / 2.0,
                             tile.homeY - MoreAppsTile::kHeight * scale / 2.0};
    };
    EXPECT_DOUBLE_EQ(corner(0).x, c.first.x) << c.name;
    EXPECT_DOUBLE_EQ(corner(0).y, c.first.y) << c.name;
    EXPECT_DOUBLE_EQ(corner(1).x, c.second.x) << c.name;
    EXPECT_DOUBLE_EQ(corner(1).y, c.second.y) << c.name;
    open->close();
  }
}

TEST_F(MoreAppsFixture, OnlyTheEntriesNearTheViewAreBuilt) {
  json list = sampleList();
  list.erase("bannerid");
  list["order"] = json::array();
  // The keys count from app0 to app49, so a tile's index and its link can be checked against each
  // other.
  for (int i = 0; i < 50; ++i) {
    const std::string key = "app" + std::to_string(i);
    list["order"].push_back(key);
    list["apps"][key] = {{"name_en", key}, {"link_en", "https://store.example/" + key}};
  }
  serve("ma.txt", list.dump());
  startAtMainMenu();
  settle();
  ASSERT_TRUE(moreApps().openScreen());
  wait(MoreAppsScreen::kSlideMs + kFrameMs);
  const auto open = screen();
  // entries() covers the whole order, while tiles holds just those built so far; the two checks
  // below look at its ends.
  EXPECT_EQ(open->entries().size(), 50u);
  EXPECT_TRUE(open->tiles.contains(0));
  EXPECT_FALSE(open->tiles.contains(49));
  // The list is as long as all of them; the last one comes into view fully, the first go.
  open->list->scrollTo(open->list->maxScroll());
  // The tiles are renewed with the next frame after the scroll, not by scrollTo alone.
  wait(kFrameMs);
  ASSERT_TRUE(open->tiles.contains(49));
  EXPECT_FALSE(open->tiles.contains(0));
  const platform::Bounds last = open->tiles.at(49)->contentBounds();
  // The two limits work together: up to 568 the tile is not cut off, and beyond 500 it stands near
  // the bottom, so the scroll range does not run on past the last entry.
  EXPECT_LE(last.yMax, 568.0);
  EXPECT_GT(last.yMax, 500.0);
  // A tile built only after scrolling must take taps like the first ones.
  tapObject(*open->tiles.at(49));
  EXPECT_EQ(launcher->opened(), (std::vector<std::string>{"https://store.example/app49"}));
}

TEST_F(MoreAppsFixture, ALanguageChangeRenewsTheCaption) {
  json list = sampleList();
  list["icontext_fr"] = "Plus d'apps!";
  serve("ma.txt", list.dump());
  startAtMainMenu();
  settle();
  ASSERT_TRUE(shows("More apps!"));
  app->lang.set("fr");
  // Checked first because calling an empty std::function throws, which would hide the real cause.
  ASSERT_TRUE(app->language->ma_changeLang);
  // The test calls the hook itself after setting the language. The new caption comes from the list
  // already in hand, so no settle is needed before the check.
  app->language->ma_changeLang();
  EXPECT_TRUE(shows("Plus d'apps!"));
}

}  // namespace
}  // namespace glyphtale
