/*
 * Drives the language button and the flag menu it opens through simulated taps and frames, then
 * checks the layout, the callback order and what gets stored. Each test places a button on the
 * root, taps or opens it, reads the open menu through the button's menu pointer and taps the
 * centre of a flag. That pointer is empty again after a pick or after a tap beside the flags. The
 * helpers rely on the menu's child order: the plate is at index 1 and the flag grid is the last
 * child, at index 2.
 */
#include "foundation/language_menu.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/ui_fixture.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"

namespace glyphtale {
namespace {

using platform::Image;
using platform::Point;

class LanguageMenuTest : public test_support::UiFixture {
 protected:
  // The sound is added before start(), so it is already there when the app comes up.
  void SetUp() override {
    addSounds({"buttonpress"});
    start();
  }

  std::shared_ptr<LanguageButton> place(LanguageButtonSettings settings = {}) {
    return app->runtime.root()->insert(app->language->createLanguageButton(std::move(settings)));
  }
  // Gives the point the tests tap. A button spanning x 264 to 320, as on the phone layout below,
  // gives x 292.
  static Point centreOf(const platform::DisplayObject& object) {
    const auto box = object.contentBounds();
    return {(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2};
  }
  // Looks only at direct children and compares the whole file path. It returns null when no
  // picture matches, and callers that dereference the result rely on the picture being there.
  static std::shared_ptr<Image> imageNamed(const platform::Group& group, const std::string& file) {
    for (const auto& child : group.children()) {
      auto image = std::dynamic_pointer_cast<Image>(child);
      if (image && image->file() == file) return image;
    }
    return nullptr;
  }
  // The flags of the open menu, in list order.
  std::vector<Point> flagCentres(const LanguageButton& button) const {
    // The cast is unchecked, so the menu's last child has to stay a Group that holds the flag
    // pictures directly.
    const auto& grid = static_cast<const platform::Group&>(*button.menu->children().back());
    std::vector<Point> centres;
    // Going by the language list and not by the grid's children keeps the highlight picture out
    // and makes index i the flag of languages[i].
    for (const auto& code : button.languages) {
      centres.push_back(centreOf(*imageNamed(grid, "t_language/" + code + ".png")));
    }
    return centres;
  }
  void tapButton(const LanguageButton& button) {
    const Point at = centreOf(*button.btn);
    tap(at.x, at.y);
  }
  std::vector<std::string> languageEvents() const {
    std::vector<std::string> found;
    for (const auto& e : sessionAnalytics->events) {
      // With a start position of 0, rfind can match only at the front, so this is a prefix test.
      // The remaining events keep the order in which they were sent.
      if (e.rfind("language_", 0) == 0) found.push_back(e);
    }
    return found;
  }
};

TEST_F(LanguageMenuTest, TheButtonShowsTheCurrentFlagAtItsCorner) {
  auto button = place();
  EXPECT_EQ(button->btn->file(), "t_language/en.png");
  const auto box = button->btn->contentBounds();
  EXPECT_DOUBLE_EQ(box.xMax, 320);
  EXPECT_DOUBLE_EQ(box.yMin, -2);
  EXPECT_EQ(box.width(), 56);
  EXPECT_EQ(place({.useCorner = true})->btn->file(), "t_language/corner/en.png");
}

// One layout: the flags allowed per row, and where each flag's centre should lie relative to the
// first one. The number of offsets is also the number of languages expected.
struct GridCase {
  int perRow;
  std::vector<Point> offsets;  // from the first flag
};

class FlagGrid : public LanguageMenuTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(FlagGrid, LaysTheFlagsOutInCentredRows) {
  auto button = place({.flagsonrow = GetParam().perRow});
  tapButton(*button);
  ASSERT_TRUE(button->menu);
  const auto centres = flagCentres(*button);
  ASSERT_EQ(centres.size(), GetParam().offsets.size());
  // Grows to the box around the flag centres. Its middle must be the screen's centre whatever the
  // row length, which the offsets from the first flag could not show.
  platform::Bounds all;
  for (std::size_t i = 0; i < centres.size(); ++i) {
    EXPECT_DOUBLE_EQ(centres[i].x - centres[0].x, GetParam().offsets[i].x) << i;
    EXPECT_DOUBLE_EQ(centres[i].y - centres[0].y, GetParam().offsets[i].y) << i;
    all.include(centres[i]);
  }
  EXPECT_DOUBLE_EQ((all.xMin + all.xMax) / 2, app->metrics.cx);
  EXPECT_DOUBLE_EQ((all.yMin + all.yMax) / 2, app->metrics.cy);
  // The plate is 20 larger than the grid in total in each direction, for any number of rows.
  const auto& plate = *button->menu->child(1);
  const auto& grid = *button->menu->child(2);
  EXPECT_DOUBLE_EQ(plate.width(), grid.width() + 20);
  EXPECT_DOUBLE_EQ(plate.height(), grid.height() + 20);
}

// Flags stand 56 apart. With four per row the first row spans 168 and the remaining two span 56,
// so the short row starts at (168 - 56) / 2 = 56.
INSTANTIATE_TEST_SUITE_P(
    Layouts, FlagGrid,
    ::testing::Values(
        // Four and a centred two.
        GridCase{4, {{0, 0}, {56, 0}, {112, 0}, {168, 0}, {56, 56}, {112, 56}}},
        // Two full rows of three.
        GridCase{3, {{0, 0}, {56, 0}, {112, 0}, {0, 56}, {56, 56}, {112, 56}}}));

TEST_F(LanguageMenuTest, TheCurrentFlagHasTheHighlightUnderIt) {
  auto button = place();
  tapButton(*button);
  const auto& grid = static_cast<const platform::Group&>(*button->menu->children().back());
  const auto highlight = imageNamed(grid, "t_language/highlight.png");
  const auto flag = imageNamed(grid, "t_language/en.png");
  ASSERT_TRUE(highlight && flag);
  EXPECT_EQ(centreOf(*highlight), centreOf(*flag));
  // Children later in a group are drawn over earlier ones, so the highlight needs the lower index
  // to lie beneath the flag.
  EXPECT_LT(*grid.indexOf(*highlight), *grid.indexOf(*flag));
}

// Each callback appends its own word, so one comparison checks both that all four ran once and in
// which order. The stored property stays absent because the chosen language is the one already in
// use.
TEST_F(LanguageMenuTest, PickingTheCurrentLanguageStillRunsEverythingAndStoresNothing) {
  std::vector<std::string> order;
  app->language->onLanguageTouchExtraFunction = [&] { order.push_back("extra"); };
  app->language->ma_changeLang = [&] { order.push_back("moreApps"); };
  app->language->languageChangeFunctions["createAdBg"] = [&] { order.push_back("hook"); };
  auto button = place({.func = [&] { order.push_back("func"); }});
  tapButton(*button);
  const Point en = flagCentres(*button)[0];
  tap(en.x, en.y);

  EXPECT_FALSE(button->menu);
  EXPECT_EQ(order, (std::vector<std::string>{"extra", "moreApps", "hook", "func"}));
  EXPECT_EQ(languageEvents(), (std::vector<std::string>{"language_language changed",
                                                        "language_language changed to en"}));
  EXPECT_FALSE(app->propertyBag.getProperty("language").has_value());
}

// The pick callback removes the button that is reporting the pick and puts a new one in its place.
// Assigning current also drops the test's own reference to the old button while that pick is still
// under way. The lambda refers to current and to itself by reference, so both must outlive every
// button made here.
TEST_F(LanguageMenuTest, APickThatRebuildsItsCallerTouchesNothingRemoved) {
  std::shared_ptr<LanguageButton> current;
  std::function<void()> rebuild = [&] {
    current->removeSelf();
    current = place({.func = rebuild});
  };
  current = place({.func = rebuild});
  // A hook that drops itself while the hooks run.
  app->language->languageChangeFunctions["once"] = [&] {
    app->language->languageChangeFunctions.clear();
  };
  // A weak pointer watches the first button without keeping it alive. It expires only if neither
  // the menu nor any callback still holds that button.
  const std::weak_ptr<LanguageButton> first = current;
  tapButton(*current);
  const Point fr = flagCentres(*current)[1];
  tap(fr.x, fr.y);

  EXPECT_EQ(app->lang.language(), "fr");
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(current->btn->file(), "t_language/fr.png");
  const auto& shown = app->runtime.root()->children();
  // Exactly one button must be left on the root: two would mean that the old one stayed or that
  // the rebuild ran twice.
  EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                          [](const auto& child) {
                            return std::dynamic_pointer_cast<LanguageButton>(child) != nullptr;
                          }),
            1);
  EXPECT_EQ(languageEvents().back(), "language_language changed to fr");
}

TEST_F(LanguageMenuTest, ATapBesideTheFlagsClosesTheMenuWithoutAPick) {
  bool picked = false;
  auto button = place({.func = [&] { picked = true; }});
  tapButton(*button);
  // Copied before the tap, because closing empties button->menu and the menu's removal could then
  // no longer be checked.
  const auto menu = button->menu;
  ASSERT_TRUE(menu);
  tap(10, 10);
  EXPECT_FALSE(button->menu);
  EXPECT_TRUE(menu->isRemoved());
  EXPECT_FALSE(picked);
}

TEST_F(LanguageMenuTest, TheMenuBlocksTouchesFromItsFirstFrame) {
  int below = 0;
  // A full-screen rectangle at index 0 lies beneath everything else. Its handler counts the
  // touches that reach it and returns true to take them.
  auto under = app->runtime.root()->insertAt(0, platform::Rect::create(320, 568));
  under->setPosition(160, 284);
  under->setTouchHandler([&](platform::TouchEvent&) { return ++below > 0; });
  auto button = place();
  // No step() comes between opening and tapping, so the menu has to block touches while it is
  // still at the start of its fade.
  button->open();
  tap(10, 10);  // the fade has not begun when the touch arrives
  EXPECT_EQ(below, 0);
}

TEST_F(LanguageMenuTest, TheMenuClosesWhenItsButtonIsGone) {
  // When merely removed, the button still exists because the test holds it. When freed, the test's
  // reference is gone as well, so the menu must notice without reaching through a dead button.
  for (const bool freed : {false, true}) {
    SCOPED_TRACE(freed ? "freed" : "removed");
    auto button = place();
    button->open();
    const auto menu = button->menu;
    button->removeSelf();
    if (freed) button.reset();
    // The menu is checked after a frame has run, not straight after removeSelf().
    step();
    EXPECT_TRUE(menu->isRemoved());
  }
}

TEST_F(LanguageMenuTest, DisabledButtonsDoNotOpenTheMenu) {
  auto button = place();
  app->language->disableButtons = true;
  tapButton(*button);
  EXPECT_FALSE(button->menu);
}

TEST_F(LanguageMenuTest, OnAnIpadTheDefaultSizesAreHalved) {
  // Starts a second time after SetUp, now with iPad metrics, so the button has to be created after
  // this call. The phone's 56 becomes 28.
  start(BuildKind::Release, ipad());
  auto button = place();
  EXPECT_EQ(button->btn->width(), 28);
  EXPECT_EQ(button->btn->height(), 28);
  button->open();
  const auto& grid = static_cast<const platform::Group&>(*button->menu->children().back());
  EXPECT_EQ(grid.child(0)->width(), 25);
}

}  // namespace
}  // namespace glyphtale
