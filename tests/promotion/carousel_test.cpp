/*
 * Checks how the app list is read and how the main menu turns it into rows of apps. The first
 * tests call the lookup functions directly on small JSON texts. The others run the whole game
 * against a local content server: a test serves mc.txt and the icons, starts the game, lets the
 * requests settle, and then looks at the rows, the debug events and the files in the documents
 * folder. A good list is kept there as mc.cfg, and later starts and failed checks fall back on it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/menus/main_menu.hpp"
#include "platform/display/image.hpp"
#include "promotion/app_list.hpp"
#include "promotion/app_list_fixture.hpp"
#include "promotion/carousel_row.hpp"
#include "promotion/list_pieces.hpp"
#include "promotion/more_carousel.hpp"

namespace glyphtale {
namespace {

using nlohmann::json;
using test_support::AppListFixture;

// The most exact key that holds a list wins: app code with language, then app code, then language,
// then the plain order. For t71 in English there is no order_t71_en, so order_t71 gives "c"; t47
// in German has neither of its own and ends at "o".
TEST(CarouselLookups, OrderFollowsTheChainOfAppCodeAndLanguage) {
  const json list = json::parse(R"({"order": ["o"], "order_en": ["l"], "order_t71": ["c"],
                                    "order_t71_fr": ["cf"], "order_t33": []})");
  const struct {
    const char* code;
    const char* language;
    std::vector<std::string> order;
  } cases[] = {
      {"t71", "fr", {"cf"}}, {"t71", "en", {"c"}}, {"t47", "en", {"l"}},
      {"t47", "de", {"o"}},  {"t33", "en", {}},  // present but empty still wins
  };
  for (const auto& c : cases) {
    EXPECT_EQ(displayOrder(list, orderChain(c.code, c.language)), c.order)
        << c.code << " " << c.language;
  }
  // A list of the wrong type is absent; items that are not texts are left out.
  const json odd = json::parse(R"({"order_t71": "a", "order": ["a", 3, null, "b"]})");
  EXPECT_EQ(displayOrder(odd, orderChain("t71", "en")), (std::vector<std::string>{"a", "b"}));
}

// With no "activated" field the list shows everywhere. Once the field is there, it has to be an
// object that holds the text "true" under this app's code; a boolean true, another app's code or a
// bare text all hide the list.
TEST(CarouselLookups, ActivatedCountsOnlyTheTextTrue) {
  const struct {
    const char* list;
    bool shows;
  } cases[] = {
      {R"({})", true},
      {R"({"activated": {"t71": "true"}})", true},
      {R"({"activated": {"t71": true}})", false},
      {R"({"activated": {"t71": "false"}})", false},
      {R"({"activated": {"t33": "true"}})", false},
      {R"({"activated": "true"})", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(isActivatedFor(json::parse(c.list), "t71"), c.shows) << c.list;
}

// A link is sought in the player's language, then in English, then the home address is used. A
// link whose scheme is not accepted counts as absent, so the French file link gives way to the
// English one. On Android the android_link fields come first, but only when the English one is
// present.
TEST(CarouselLookups, RowTextsAndLinksFallBack) {
  const std::string home = "https://home.example";
  const struct {
    const char* entry;
    bool android;
    const char* language;
    const char* link;
  } links[] = {
      {R"({"link_fr": "https://s/fr", "link_en": "https://s/en"})", false, "fr", "https://s/fr"},
      {R"({"link_en": "https://s/en"})", false, "fr", "https://s/en"},
      {R"({})", false, "en", "https://home.example"},
      {R"({"android_link_en": "market://a", "android_link_de": "market://de",
           "link_en": "https://s/en"})",
       true, "de", "market://de"},
      // Without the English Android link the store link stands.
      {R"({"android_link_de": "market://de", "link_en": "https://s/en"})", true, "de",
       "https://s/en"},
      {R"x({"link_en": "javascript:alert(1)"})x", false, "en", "https://home.example"},
      {R"({"link_fr": "file:///etc/passwd", "link_en": "https://s/en"})", false, "fr",
       "https://s/en"},
      {R"({"link_en": 7})", false, "en", "https://home.example"},
  };
  for (const auto& c : links) {
    EXPECT_EQ(carouselLink(json::parse(c.entry), c.language, c.android, home), c.link) << c.entry;
  }
  // French has its own name and German falls back to the English one. The number in desc_en is no
  // text, so the given default is used.
  const json entry = json::parse(R"({"name_fr": "Bêta", "name_en": "Beta", "desc_en": 4})");
  EXPECT_EQ(listText(entry, "name", "fr", "Quiz App"), "Bêta");
  EXPECT_EQ(listText(entry, "name", "de", "Quiz App"), "Beta");
  EXPECT_EQ(listText(entry, "desc", "de", "Fun Quiz App for free!"), "Fun Quiz App for free!");
  // Without a default the result is empty, which lets a caller tell a missing text from one to be
  // shown.
  EXPECT_FALSE(listText(entry, "newtext", "en"));
}

// The sample list and the views into the running menu that the tests below share.
class Carousel : public AppListFixture {
 protected:
  // order_t71 is the order the game picks here, so the rows come out as b, a; the plain order
  // would give a, b. The key "missing" has no entry under apps.
  json sampleList() const {
    json list = json::parse(R"({
      "date": "1",
      "order": ["a", "b"],
      "order_t71": ["b", "missing", "a"],
      "apps": {
        "a": {"name_en": "Alpha", "desc_en": "First app"},
        "b": {"name_en": "Beta", "newtext_en": "NEW", "link_en": "https://store.example/b"}
      }
    })");
    // The server's address is known only at run time, so the icon link is added after parsing.
    list["apps"]["a"]["image"] = address("a.png");
    return list;
  }

  std::shared_ptr<platform::ScrollView> shownList() { return app->carousel->shownList(); }
  // Rows come back in the order they were added to the content. With no list on show the result is
  // empty, so a test can check for that without a null test of its own.
  std::vector<std::shared_ptr<CarouselRow>> rows() {
    std::vector<std::shared_ptr<CarouselRow>> found;
    if (const auto list = shownList()) {
      for (const auto& child : list->content()->children()) {
        if (auto row = std::dynamic_pointer_cast<CarouselRow>(child)) found.push_back(row);
      }
    }
    return found;
  }
  // The pictures of a row that came from the documents folder or stand in for an icon.
  static int iconsOf(const platform::Group& row, std::string_view file) {
    int count = 0;
    for (const auto& child : row.children()) {
      // The cast gives null for children that are not images, such as texts, and those add nothing
      // to the count.
      const auto* image = dynamic_cast<const platform::Image*>(child.get());
      count += image != nullptr && image->file() == file ? 1 : 0;
    }
    return count;
  }
};

TEST_F(Carousel, TheMainMenuShowsTheAppsOfTheListInItsOrder) {
  serve("mc.txt", sampleList().dump());
  serve("a.png", iconBytes());
  startAtMainMenu();
  settle();
  EXPECT_EQ(takeEvents("morecarouseldebug"),
            (std::vector<std::string>{"rechecking", "onlinefile", "noFileGetNewOne"}));
  const auto shown = rows();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->key, "b");
  // A gap would put the second row two heights below the first, since "missing" stands between b
  // and a in the order.
  EXPECT_EQ(shown[1]->key, "a");
  // The missing key leaves no gap.
  EXPECT_DOUBLE_EQ(shown[1]->y() - shown[0]->y(), CarouselRow::kHeight);
  EXPECT_TRUE(shows("Check out more of our apps!"));
  EXPECT_TRUE(shows("NEW"));
  EXPECT_TRUE(hasDocument("mc.cfg"));
  EXPECT_TRUE(hasDocument("a.png"));
  EXPECT_EQ(iconsOf(*shown[1], "a.png"), 1);

  ASSERT_TRUE(tapText("Beta"));
  EXPECT_EQ(launcher->opened(), (std::vector<std::string>{"https://store.example/b"}));
  EXPECT_EQ(sessionAnalytics->events.back(), "morecaro_link_open_https://store.example/b");
}

TEST_F(Carousel, ARowWithoutAnEntryLinkOpensTheMakersSite) {
  serve("mc.txt", sampleList().dump());
  startAtMainMenu();
  settle();
  ASSERT_TRUE(tapText("Alpha"));
  EXPECT_EQ(launcher->opened(), (std::vector<std::string>{settings.makerWebAddress}));
}

// The second start is not followed by settle(), so its two rows have to come from the cached files
// and not from a new answer. The hit count staying at 1 confirms that the list was not asked for
// again.
TEST_F(Carousel, ARestartWithinTheIntervalDrawsTheCachedListAtOnce) {
  serve("mc.txt", sampleList().dump());
  serve("a.png", iconBytes());
  startAtMainMenu();
  settle();
  startAtMainMenu();
  EXPECT_EQ(rows().size(), 2u);
  EXPECT_EQ(takeEvents("morecarouseldebug"),
            (std::vector<std::string>{"notrechecking", "offlinefile"}));
  EXPECT_EQ(hits("mc.txt"), 1);
}

// Each round serves another unusable document on top of the same good cache. Broken JSON and a
// list without an order are both reported and then replaced by the cached file. The deactivated
// list ends the check without "offlinefile", yet the rows already drawn stay.
TEST_F(Carousel, DocumentsThatDoNotServeLeaveTheCacheInForce) {
  serve("mc.txt", sampleList().dump());
  serve("a.png", iconBytes());
  startAtMainMenu();
  settle();
  const std::string cached = platform::readWholeFile(documents() / "mc.cfg").value_or("");
  const struct {
    std::string body;
    std::vector<std::string> events;
  } cases[] = {
      {"not json",
       {"rechecking", "onlinefile", "jsonparserror", "error_noCorrectNewFile", "offlinefile"}},
      {R"({"date": "2", "apps": {}})",
       {"rechecking", "onlinefile", "error_noCorrectNewFile", "offlinefile"}},
      {R"({"date": "2", "order": ["a"], "activated": {"t71": true}})",
       {"rechecking", "onlinefile", "error_deActivatedApp"}},
  };
  for (const auto& c : cases) {
    serve("mc.txt", c.body);
    // Drops what earlier steps logged, so the comparison below sees this round alone.
    takeEvents("morecarouseldebug");
    // Passes the interval between checks; sooner, checkList() would log "notrechecking" and fetch
    // nothing.
    wait(11'000.0);
    app->carousel->checkList();
    settle();
    EXPECT_EQ(takeEvents("morecarouseldebug"), c.events) << c.body;
    EXPECT_EQ(platform::readWholeFile(documents() / "mc.cfg").value_or(""), cached);
    EXPECT_EQ(rows().size(), 2u);
  }
}

TEST_F(Carousel, AnIconDownloadEndsQuietlyWhenItsRowIsGone) {
  serve("mc.txt", sampleList().dump());
  startAtMainMenu();
  settle();  // no icon to be had yet
  serve("a.png", iconBytes());
  // A later build draws at once and asks for the icon again; its container goes first.
  const auto container = app->carousel->createCarousel();
  ASSERT_TRUE(app->appPictures->isFetching("a.png"));
  // Index 1 is app a, the one with an icon. Holding the pointer keeps the row alive after its
  // container is removed, so its children can still be counted.
  const auto row = rows().at(1);
  container->removeSelf();
  settle();
  EXPECT_EQ(iconsOf(*row, "a.png"), 0);
  EXPECT_FALSE(app->appPictures->isFetching("a.png"));
  // The file is kept for the next build.
  EXPECT_TRUE(hasDocument("a.png"));
}

TEST_F(Carousel, OneIconAskedByTwoRowsIsDownloadedOnce) {
  json list = sampleList();
  // The elements are plain strings, so nlohmann builds an array here and not an object.
  list["order_t71"] = {"a", "a"};
  serve("mc.txt", list.dump());
  serve("a.png", iconBytes());
  startAtMainMenu();
  settle();
  settle();
  EXPECT_EQ(hits("a.png"), 1);
  const auto shown = rows();
  ASSERT_EQ(shown.size(), 2u);
  for (const auto& row : shown) EXPECT_EQ(iconsOf(*row, "a.png"), 1);
}

TEST_F(Carousel, AnIconThatDoesNotDecodeIsNotKept) {
  serve("mc.txt", sampleList().dump());
  serve("a.png", "<html>not a picture</html>");
  // The image probe is set on the running app's runtime, so the game has to start first. It must
  // be in place before the icon arrives, hence the launch fade is waited out by hand instead of
  // through startAtMainMenu().
  startGame();
  decodePictures();
  wait(GameScript::kLaunchFadeDelayMs + GameScript::kLaunchFadeMs + kFrameMs);
  settle();
  settle();
  EXPECT_FALSE(hasDocument("a.png"));
  EXPECT_EQ(iconsOf(*rows().at(1), kEmptyIcon), 1);
}

TEST_F(Carousel, HostileListsChangeNoFileAndOpenNoScript) {
  json list = sampleList();
  list["order_t71"] = {"../x", "b"};
  // A list made up of pairs with a string first becomes a JSON object, so this is a full app entry
  // under the key "../x".
  list["apps"]["../x"] = {
      {"name_en", "Sneaky"}, {"image", address("x.png")}, {"link_en", "javascript:alert(1)"}};
  list["apps"]["b"]["image"] = "file:///etc/passwd";
  serve("mc.txt", list.dump());
  serve("x.png", iconBytes());
  startAtMainMenu();
  settle();
  settle();
  EXPECT_EQ(hits("x.png"), 0);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "x.png"));
  // The row itself is still drawn with its text; only its icon is not requested, and its link
  // falls back to the maker's site.
  ASSERT_TRUE(tapText("Sneaky"));
  EXPECT_EQ(launcher->opened(), (std::vector<std::string>{settings.makerWebAddress}));
}

TEST_F(Carousel, AHugeListIsRefused) {
  json list = sampleList();
  list["order"] = json::array();
  // Each item takes 4 bytes with quotes and comma, about 400,000 in all. The rest of the list is
  // valid and order_t71 would be used, so it is the bulk alone that gets it refused: "onlinefile"
  // is not logged, and with no cache there are no rows.
  for (int i = 0; i < 100'000; ++i) list["order"].push_back("a");
  serve("mc.txt", list.dump());
  startAtMainMenu();
  settle();
  EXPECT_EQ(takeEvents("morecarouseldebug"),
            (std::vector<std::string>{"rechecking", "offlinefile"}));
  EXPECT_TRUE(rows().empty());
}

TEST_F(Carousel, AReturnAfterLongEnoughChecksTheListAgain) {
  serve("mc.txt", sampleList().dump());
  startAtMainMenu();
  settle();
  // Clears the events of the first check, so the "rechecking" found below can only come from the
  // return.
  takeEvents("morecarouseldebug");
  app->runtime.queueSystemEvent({.type = platform::SystemEventType::ApplicationSuspend});
  wait(12'000.0);
  app->runtime.queueSystemEvent({.type = platform::SystemEventType::ApplicationResume});
  settle();
  EXPECT_EQ(takeEvents("morecarouseldebug").front(), "rechecking");
}

}  // namespace
}  // namespace glyphtale
