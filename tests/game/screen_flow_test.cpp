#include <gtest/gtest.h>

#include <optional>

#include "foundation/save_store.hpp"
#include "game/menus/main_menu.hpp"
#include "game/progression/category_screen.hpp"
#include "game/progression/completed_screen.hpp"
#include "game/puzzle/question_group.hpp"
#include "game/top_bar/top_bar.hpp"
#include "game_fixture.hpp"

namespace glyphtale {
namespace {

class ScreenFlow : public test_support::GameFixture {
 protected:
  // A stand-in for the puzzle screen that keeps what it was built with.
  void recordPuzzleScreens() {
    app->gameContext().newQuestionGroup = [this](const QuestionGroupSettings& settings,
                                                 std::function<void()>) {
      built.push_back(settings);
      return platform::Group::create();
    };
  }
  void play() {
    ASSERT_TRUE(tapText(app->lang.get("main_btn_play")));
    wait(600);
  }
  int bannerShows() const {
    int count = 0;
    for (const auto& call : recordedAds->calls) {
      count += call.what == "show" && call.adType == "banner" ? 1 : 0;
    }
    return count;
  }
  std::vector<QuestionGroupSettings> built;
};

TEST_F(ScreenFlow, TheMenuButtonsStandWhereTheScreenLeavesRoomForThem) {
  struct Case {
    DeviceProfile device;
    double logoHeight;
    double play;
    double shop;
    double settings;
  };
  const Case cases[] = {
      {tallPhone(), 430.0, 143.0, 219.0, 295.0},
      {shortPhone(), 430.0 * 1.1833333333333333, 151.0, 223.0, 295.0},
  };
  for (const Case& c : cases) {
    startAtMainMenu(BuildKind::Release, c.device);
    const MainMenu& menu = *mg().main;
    EXPECT_DOUBLE_EQ(menu.logo->height(), c.logoHeight);
    EXPECT_DOUBLE_EQ(menu.logo->contentBounds().yMin, 0.0);
    EXPECT_DOUBLE_EQ(menu.logo->alpha(), 1.0);
    EXPECT_DOUBLE_EQ(menu.playButton->y(), c.play);
    EXPECT_DOUBLE_EQ(menu.shopButton->y(), c.shop);
    EXPECT_DOUBLE_EQ(menu.settingsButton->y(), c.settings);
    // Each upper button over the one below.
    EXPECT_GT(menu.indexOf(*menu.playButton), menu.indexOf(*menu.shopButton));
    EXPECT_GT(menu.indexOf(*menu.shopButton), menu.indexOf(*menu.settingsButton));
  }
}

TEST_F(ScreenFlow, PlayOpensThePuzzleAtTheSavedPosition) {
  App& app = startAtMainMenu();
  app.db->updateScore("arcade", 42, true);
  reCreateMainMenu(app.gameContext());
  EXPECT_EQ(mg().main->playNumber->text(), "42");
  recordPuzzleScreens();
  const std::weak_ptr<MainMenu> menu = mg().main;
  play();

  ASSERT_EQ(built.size(), 1u);
  const QuestionGroupSettings& s = built[0];
  const std::string id = game().content.catalogue.contentMaster.at("arcade")[41];
  const ContentEntry& entry = game().content.catalogue.contentNames.at("en").at(id);
  EXPECT_EQ(s.number, 42);
  EXPECT_EQ(s.level, 42);
  EXPECT_EQ(s.wordKey, id);
  EXPECT_EQ(s.word, entry.word);
  EXPECT_EQ(s.icons, entry.icons);
  EXPECT_EQ(s.letters, entry.letters);
  EXPECT_EQ(s.category, "arcade");
  EXPECT_EQ(s.categoryLength, 300);
  EXPECT_EQ(app.gameState.currentScore, 42);
  EXPECT_EQ(app.gameState.currentSlideType, SlideType::Quiz);
  EXPECT_EQ(mg().bar->currentMode, SlideType::Quiz);
  EXPECT_EQ(bannerShows(), 1);
  ASSERT_NE(mg().cat, nullptr);
  EXPECT_DOUBLE_EQ(mg().cat->y(), -68.0);
  EXPECT_DOUBLE_EQ(mg().cat->x(), 0.0);
  EXPECT_TRUE(menu.expired() || menu.lock()->isRemoved());
}

// A tap on Play while the menu slides out does nothing more.
TEST_F(ScreenFlow, ASecondTapOnPlayDuringTheSlideDoesNothing) {
  startAtMainMenu();
  recordPuzzleScreens();
  ASSERT_TRUE(tapText("Play"));
  wait(100);
  ASSERT_TRUE(tapText("Play"));
  wait(600);
  EXPECT_EQ(built.size(), 1u);
  EXPECT_EQ(bannerShows(), 1);
}

TEST_F(ScreenFlow, PlayShowsThePuzzleScreen) {
  startAtMainMenu();
  play();
  ASSERT_NE(mg().cat, nullptr);
  const auto screen = std::dynamic_pointer_cast<QuestionGroup>(mg().cat->q);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->parent(), mg().cat);
}

// Back in the middle of the entry: the puzzle screen's own animations stop where they are while
// its category slides out.
TEST_F(ScreenFlow, BackEndsThePuzzleScreensWorkWithItsCategory) {
  startAtMainMenu();
  play();
  wait(400);  // the plate is growing
  const auto screen = std::dynamic_pointer_cast<QuestionGroup>(mg().cat->q);
  ASSERT_NE(screen, nullptr);
  mg().bar->goBack();
  const double plateScale = screen->imgG->yScale();
  ASSERT_NE(plateScale, 1.0);
  wait(400);
  EXPECT_DOUBLE_EQ(screen->imgG->yScale(), plateScale);
}

// Without a puzzle screen builder the container holds nothing in its place.
TEST_F(ScreenFlow, WithoutThePuzzleScreenTheContainerIsEmpty) {
  startAtMainMenu();
  app->gameContext().newQuestionGroup = {};
  play();
  ASSERT_NE(mg().cat, nullptr);
  EXPECT_EQ(mg().cat->q, nullptr);
}

TEST_F(ScreenFlow, BeyondTheLastPuzzlePlayLeadsToTheCompletionScreen) {
  App& app = startAtMainMenu();
  app.db->updateScore("arcade", 301, true);
  reCreateMainMenu(app.gameContext());
  EXPECT_EQ(mg().main->playNumber->text(), "301");
  recordPuzzleScreens();
  play();
  EXPECT_TRUE(built.empty());
  EXPECT_NE(std::dynamic_pointer_cast<CompletedGroup>(mg().cat->q), nullptr);
  EXPECT_TRUE(shows("Category completed!"));
  EXPECT_EQ(playsOf("final_screen"), 1);
  EXPECT_TRUE(app.db->isUnlocked("completed_arcade"));
  EXPECT_EQ(countOf(sessionAnalytics->events, "game_completedGategory"), 1);
  EXPECT_EQ(countOf(sessionAnalytics->events, "game_completedGategory_arcade"), 1);
  EXPECT_EQ(countOf(sessionAnalytics->events, "game_showCategory_arcade"), 1);
  EXPECT_EQ(countOf(sessionAnalytics->events, "game_showCategory"), 1);

  // Every later Play while the position stays leads there again.
  mg().bar->goBack();
  wait(600);
  play();
  EXPECT_NE(std::dynamic_pointer_cast<CompletedGroup>(mg().cat->q), nullptr);
}

// The reset on the completion screen starts the category again in the current language only,
// and takes one press.
TEST_F(ScreenFlow, TheCompletionResetStartsAgainInThisLanguage) {
  App& app = startAtMainMenu();
  app.lang.set("fr");
  app.db->updateScore("arcade", 120, true);
  app.lang.set("en");
  app.db->updateScore("arcade", 301, true);
  recordPuzzleScreens();
  reCreateMainMenu(app.gameContext());
  play();
  const auto completed = std::dynamic_pointer_cast<CompletedGroup>(mg().cat->q);
  ASSERT_NE(completed, nullptr);
  ASSERT_TRUE(tapText("Restart category"));
  EXPECT_FALSE(completed->resetButton->canClick);
  wait(600);
  EXPECT_EQ(app.db->getScore("arcade"), 1);
  EXPECT_EQ(countOf(sessionAnalytics->events, "game_categoryReset"), 1);
  ASSERT_EQ(built.size(), 1u);
  EXPECT_EQ(built[0].number, 1);
  EXPECT_EQ(app.gameState.rank.currentLevel, 1);
  app.lang.set("fr");
  EXPECT_EQ(app.db->getScore("arcade"), 120);
}

TEST_F(ScreenFlow, TheMoreGamesButtonOpensTheMakersLink) {
  App& app = startAtMainMenu();
  app.db->updateScore("arcade", 301, true);
  reCreateMainMenu(app.gameContext());
  play();
  ASSERT_TRUE(tapText("More games"));
  ASSERT_EQ(launcher->opened().size(), 1u);
  EXPECT_EQ(launcher->opened()[0], app.options.completedMoreAppsButtonLink);
  EXPECT_EQ(countOf(sessionAnalytics->events, "completed_checkMoreApps"), 1);
}

TEST_F(ScreenFlow, BackSlidesANewMenuInAndTheBarHidesItsPuzzleControls) {
  App& app = startAtMainMenu();
  play();
  const std::weak_ptr<CategoryContainer> container = mg().cat;
  // Less than the 200 + 600 ms the rank bar takes to show.
  mg().bar->goBack();
  EXPECT_EQ(app.gameState.currentSlideType, SlideType::MainMenu);
  // The stack puts the new menu in place after the step.
  app.runtime.step(0);
  const std::weak_ptr<MainMenu> menu = mg().main;
  EXPECT_DOUBLE_EQ(menu.lock()->x(), -320.0);
  // A second back while the slide runs does nothing.
  mg().bar->goBack();
  EXPECT_EQ(mg().main, menu.lock());
  wait(1'000);
  EXPECT_TRUE(container.expired() || container.lock()->isRemoved());
  EXPECT_DOUBLE_EQ(menu.lock()->x(), 0.0);
  EXPECT_DOUBLE_EQ(mg().bar->rb->alpha(), 0.0);
  EXPECT_DOUBLE_EQ(mg().bar->shopButton->alpha(), 0.0);
  EXPECT_DOUBLE_EQ(mg().bar->backIcon->alpha(), 0.0);
}

// The win overlay and the completion screen keep the published step; once its container is
// gone it does nothing.
TEST_F(ScreenFlow, TheStepToTheNextScreenIsSafeAfterItsContainerIsGone) {
  startAtMainMenu();
  recordPuzzleScreens();
  play();
  const auto step = mg().cat->nextStep();
  ASSERT_TRUE(step);
  mg().bar->goBack();
  wait(600);
  step();
  EXPECT_EQ(built.size(), 1u);
  game().main();
  step();
  EXPECT_EQ(built.size(), 1u);
}

// The step slides the next screen in from the right and the old one out to the left.
TEST_F(ScreenFlow, TheNextScreenSlidesInFromTheRight) {
  App& app = startAtMainMenu();
  recordPuzzleScreens();
  play();
  const std::weak_ptr<platform::Group> first = mg().cat->q;
  app.db->updateScore("arcade", 2, true);
  mg().cat->nextQuestion();
  const std::shared_ptr<platform::Group> second = mg().cat->q;
  EXPECT_DOUBLE_EQ(second->x(), 320.0);
  wait(250);
  EXPECT_LT(second->x(), 320.0);
  EXPECT_LT(first.lock()->x(), 0.0);
  wait(300);
  EXPECT_DOUBLE_EQ(second->x(), 0.0);
  EXPECT_TRUE(first.expired() || first.lock()->isRemoved());
  EXPECT_EQ(built.back().number, 2);
}

}  // namespace
}  // namespace glyphtale
