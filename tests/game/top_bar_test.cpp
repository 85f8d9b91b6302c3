/*
 * Drives the top bar inside a running game and checks what the player would see after taps, mode
 * changes and score changes. Most checks read alpha, scale or child counts at chosen moments, so
 * the waits add up from the last action and often stop just before and just after a change. Scores
 * are written straight to the save store, after which the bar is told to take up the new rank. The
 * helpers reach the bar through the fixture's main group, so a game must have been started first.
 */
#include "game/top_bar/top_bar.hpp"

#include <gtest/gtest.h>

#include "foundation/save_store.hpp"
#include "game/menus/main_menu.hpp"
#include "game/overlay_screen.hpp"
#include "game/top_bar/status_box.hpp"
#include "game_fixture.hpp"
#include "support/module_doubles.hpp"

namespace glyphtale {
namespace {

class TopBarTest : public test_support::GameFixture {
 protected:
  TopBar& bar() { return *mg().bar; }
  void tapLevelArea() { tapObject(*bar().rb->levelArea); }
  // Gives null both when the box is gone from memory and when it has been removed but is still
  // held. The second check matters because a test may keep its own pointer to the box.
  std::shared_ptr<StatusBox> statusBox() {
    auto box = bar().rb->statusBox.lock();
    return box && !box->isRemoved() ? box : nullptr;
  }
};

// An overlay that only notes that it was closed.
class FakeOverlay : public OverlayScreen {
 public:
  FakeOverlay(platform::Runtime& runtime, std::function<void()> onClose)
      : OverlayScreen(runtime), onClose_(std::move(onClose)) {}
  // Runs the callback and nothing else. The overlay stays on the stack until the test pops it.
  void close() override { onClose_(); }

 private:
  std::function<void()> onClose_;
};

TEST_F(TopBarTest, FadesInAndShowsThePuzzleControlsOnlyInQuizMode) {
  startGame();
  EXPECT_DOUBLE_EQ(bar().alpha(), 0.0);
  wait(200);
  EXPECT_DOUBLE_EQ(bar().alpha(), 0.0);
  wait(400);
  EXPECT_DOUBLE_EQ(bar().alpha(), 1.0);
  EXPECT_EQ(bar().currentMode, SlideType::MainMenu);
  EXPECT_DOUBLE_EQ(bar().backIcon->alpha(), 0.0);
  EXPECT_DOUBLE_EQ(bar().rb->alpha(), 0.0);
  EXPECT_DOUBLE_EQ(bar().shopButton->alpha(), 0.0);

  bar().setMode(SlideType::Quiz);
  wait(199);
  EXPECT_DOUBLE_EQ(bar().rb->alpha(), 0.0);
  // Makes 800 ms since the mode change; at 199 ms the rank bar was still invisible. Later tests
  // wait the same 800 ms before they tap the bar.
  wait(601);
  EXPECT_DOUBLE_EQ(bar().rb->alpha(), 1.0);
  EXPECT_DOUBLE_EQ(bar().shopButton->alpha(), 1.0);
  EXPECT_DOUBLE_EQ(bar().backIcon->alpha(), 1.0);

  // The close button hides the back icon while it is shown, and brings it back in quiz mode.
  bar().showCloseButton();
  EXPECT_DOUBLE_EQ(bar().cb->alpha(), 1.0);
  EXPECT_DOUBLE_EQ(bar().backIcon->alpha(), 0.0);
  bar().hideCloseButton();
  EXPECT_DOUBLE_EQ(bar().cb->alpha(), 0.0);
  EXPECT_DOUBLE_EQ(bar().backIcon->alpha(), 1.0);
  bar().setMode(SlideType::MainMenu);
  bar().showCloseButton();
  bar().hideCloseButton();
  EXPECT_DOUBLE_EQ(bar().backIcon->alpha(), 0.0);
}

// The back icon works only from the puzzle screen.
TEST_F(TopBarTest, BackDoesNothingOnTheMainMenu) {
  startAtMainMenu();
  const auto menu = mg().main;
  bar().goBack();
  EXPECT_EQ(mg().main, menu);
  EXPECT_EQ(bar().currentMode, SlideType::MainMenu);
}

// The close button closes the get-more-hints menu and an overlay, whichever is open.
TEST_F(TopBarTest, TheCloseButtonClosesWhateverIsOpen) {
  App& app = startAtMainMenu();
  std::vector<std::string> closed;
  auto hints = std::make_shared<FakeOverlay>(app.runtime, [&closed] { closed.push_back("hints"); });
  auto overlay =
      std::make_shared<FakeOverlay>(app.runtime, [&closed] { closed.push_back("overlay"); });
  game().screens().push(hints);
  bar().showCloseButton();
  tapObject(*bar().cb);
  EXPECT_EQ(closed, std::vector<std::string>{"hints"});
  EXPECT_EQ(playsOf("pop_effect"), 1);
  // Closing left this overlay on the stack, so it is taken off by hand before the next one is
  // pushed and the same button is tried again.
  game().screens().pop(*hints);
  game().screens().push(overlay);
  tapObject(*bar().cb);
  EXPECT_EQ(closed, (std::vector<std::string>{"hints", "overlay"}));
}

TEST_F(TopBarTest, TheShopButtonOpensTheGetMoreHintsMenuFromTheBar) {
  App& app = startAtMainMenu();
  std::vector<std::string> sources;
  // The double stands in for the hint shop and records the source name it is handed, so the test
  // sees who asked without a real menu opening.
  test_support::install<test_support::HintShopCalls>(app.calls.hintShop)->coinsAlert =
      [&sources](const std::string& source) { sources.push_back(source); };
  bar().setMode(SlideType::Quiz);
  wait(800);
  tapObject(*bar().shopButton);
  EXPECT_EQ(sources, std::vector<std::string>{"menubar"});
}

// Two taps within 5 s show and hide the box; a third shows it again; alone it goes after
// 5000 + 600 ms.
TEST_F(TopBarTest, TheLevelAreaShowsAndHidesTheStatusBox) {
  App& app = startAtMainMenu();
  app.db->updateScore("arcade", 129, true);
  // Brings the rank in the game state up to date with the score just stored; the expected text
  // below is built from that state.
  bar().getRankValues();
  bar().setMode(SlideType::Quiz);
  wait(800);
  tapLevelArea();
  const auto box = statusBox();
  ASSERT_NE(box, nullptr);
  // The last number agrees with 50 - 30 + 1 = 21, which counts the current puzzle as still to be
  // solved.
  EXPECT_EQ(statusText(app.lang, app.gameState.rank),
            "Puzzle 129 of 300\nRank: Code Breaker\nLevel 30 of 50, 21 puzzles to the next level");
  wait(1'000);
  EXPECT_DOUBLE_EQ(box->alpha(), 1.0);
  tapLevelArea();
  wait(199);
  EXPECT_NE(statusBox(), nullptr);
  // 199 + 17 = 216 ms after the second tap: the box was still there at 199 and is gone now.
  wait(17);
  EXPECT_EQ(statusBox(), nullptr);
  tapLevelArea();
  ASSERT_NE(statusBox(), nullptr);
  wait(5'000);
  EXPECT_NE(statusBox(), nullptr);
  // 5000 + 617 = 5617 ms after the third tap, just past the 5600 ms after which an untouched box
  // is gone.
  wait(617);
  EXPECT_EQ(statusBox(), nullptr);
}

TEST_F(TopBarTest, ATapOnTheBoxHidesIt) {
  startAtMainMenu();
  bar().setMode(SlideType::Quiz);
  wait(800);
  tapLevelArea();
  wait(700);
  ASSERT_NE(statusBox(), nullptr);
  tapObject(*statusBox());
  wait(250);
  EXPECT_EQ(statusBox(), nullptr);
}

// Solving position 9 moves to rank 1: the fill goes after 400 ms and the level text is
// replaced after 600 ms, with a sweep over the bar.
TEST_F(TopBarTest, UpdatingTheRankBarMovesTheFillAndTheLevelText) {
  App& app = startAtMainMenu();
  app.db->updateScore("arcade", 9, true);
  bar().getRankValues();
  bar().rb->scaleBar(app.runtime.transitions(), app.gameState.rank.rankBarScale);
  wait(600);
  EXPECT_DOUBLE_EQ(bar().rb->fill->xScale(), 1.0);

  app.db->updateScore("arcade", 10, true);
  // Counted before the update, so the sweep shows as one extra child and its removal as a return
  // to this number.
  const std::size_t parts = bar().rb->numChildren();
  bar().updateRankBar();
  EXPECT_EQ(app.gameState.rank.currentRank, 1);
  EXPECT_EQ(app.gameState.rank.currentLevel, 1);
  EXPECT_EQ(app.gameState.rank.totalLevels, 10);
  EXPECT_EQ(app.gameState.rank.rankBarScale, 10);
  EXPECT_EQ(bar().rb->numChildren(), parts + 1);  // the sweep
  // Keeps the old text object, so the later comparison shows that a new object took its place and
  // not just new wording.
  const auto oldText = bar().rb->levelText;
  wait(399);
  EXPECT_DOUBLE_EQ(bar().rb->fill->xScale(), 1.0);
  wait(1'000);
  // The scale is a percentage: rankBarScale 10 gives an xScale of 10 / 100 = 0.1, where the full
  // bar before it had 1.0.
  EXPECT_NEAR(bar().rb->fill->xScale(), 0.1, 1e-9);
  EXPECT_NE(bar().rb->levelText, oldText);
  EXPECT_EQ(bar().rb->levelText->text(), "LEVEL  1");
  wait(3'000);
  EXPECT_EQ(bar().rb->numChildren(), parts);
}

// Below 1 % the fill and its caps fade out; the right cap follows the fill's end.
TEST_F(TopBarTest, TheFillFollowsThePercentage) {
  App& app = startAtMainMenu();
  RankBar& rb = *bar().rb;
  rb.scaleBar(app.runtime.transitions(), 50);
  wait(600);
  EXPECT_DOUBLE_EQ(rb.fill->xScale(), 0.5);
  // The caps must touch the fill without gap or overlap: the right cap begins where the shortened
  // fill ends, and the left cap ends where the fill begins.
  EXPECT_DOUBLE_EQ(rb.fill->contentBounds().xMax, rb.rightCap->contentBounds().xMin);
  EXPECT_DOUBLE_EQ(rb.fill->contentBounds().xMin, rb.leftCap->contentBounds().xMax);
  EXPECT_DOUBLE_EQ(rb.rightCap->alpha(), 1.0);
  // This is half of one percent, not half of the bar, so it falls below the 1 % limit and the
  // parts fade out.
  rb.scaleBar(app.runtime.transitions(), 0.5);
  wait(600);
  EXPECT_DOUBLE_EQ(rb.fill->alpha(), 0.0);
  EXPECT_DOUBLE_EQ(rb.leftCap->alpha(), 0.0);
}

}  // namespace
}  // namespace glyphtale
