/*
 * Checks how the social screens open, fill and close in the running game, and which rank a score
 * gives. The network does not answer by itself: logins, requests and downloads collect in the
 * recorder, and a test answers them by hand, then lets frames pass before it looks at the screen
 * stack. A friends list thus needs a login answer, a scores answer and an outcome for each picture
 * download before it opens. The splash tests compare the reveals in the save data to tell which
 * login was paid.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "foundation/loader.hpp"
#include "foundation/save_store.hpp"
#include "game/game_fixture.hpp"
#include "game/menus/main_menu.hpp"
#include "game/menus/settings_menu.hpp"
#include "game/top_bar/top_bar.hpp"
#include "platform/display/image.hpp"
#include "platform/files/file_io.hpp"
#include "platform/services/social_recorder.hpp"
#include "social/connect_splash.hpp"
#include "social/friends_list.hpp"

namespace glyphtale {
namespace {

using platform::Color;

// The friends list, the connect splash and the main menu's way to them, in the running game on
// the social-network double.
class SocialScreensTest : public test_support::GameFixture {
 protected:
  SocialScreensTest() { social = recorder; }

  SocialPosts& calls() { return *app->calls.social; }
  ScreenStack& screens() { return game().screens(); }

  // The order is fixed by the game: the profile request is expected once the login is answered,
  // and being the newest it sits at size() - 1.
  void logIn(const std::string& userId = "1001") {
    calls().login("test", nullptr);
    recorder->answerLogin();
    recorder->answerRequest(recorder->requests.size() - 1,
                            R"({"id":")" + userId + R"(","name":"Sam"})");
  }
  // Answers the score request of the last login with `answer`.
  void answerScores(const std::string& answer) {
    // Asking for the scores goes through a login again, even for a player who is logged in. Until
    // that is answered there is no score request to check.
    recorder->answerLogin();
    ASSERT_FALSE(recorder->requests.empty());
    ASSERT_TRUE(recorder->requests.back().request.path.ends_with("/scores"));
    recorder->answerRequest(recorder->requests.size() - 1, answer);
  }
  // Ends picture download `index`: written into the temporary folder, or failed.
  void finishDownload(std::size_t index, bool ok) {
    const auto& download = recorder->downloads.at(index);
    if (ok) {
      // The file has to be there before `done` reports success, as the list may then load it by
      // name.
      ASSERT_TRUE(platform::writeFileAtomically(
          app->runtime.files().root(platform::BaseFolder::Temporary) / download.filename, "jpg"));
    }
    download.done(ok);
  }
  std::shared_ptr<FriendsList> friendsList() const {
    return app->game->screens().find<FriendsList>();
  }
  std::shared_ptr<ConnectSplash> splash() const {
    return app->game->screens().find<ConnectSplash>();
  }
  static std::string pictureOf(const FriendRow& row) {
    const auto* image = dynamic_cast<const platform::Image*>(row.picture.get());
    // A picture that is no Image has no file to name, so a fixed word stands for it and a
    // comparison fails readably.
    return image ? image->file() : "square";
  }

  std::shared_ptr<platform::RecordingSocial> recorder =
      std::make_shared<platform::RecordingSocial>();
};

// 9 stays below the first threshold, 10 already reaches rank 1, and 1'000'000 stays at rank 20
// like 800. A text must be a whole number from end to end: "160" ranks like 160, but "12x" gives 0
// and not the rank of 12. Negative, fractional, null and huge values give 0 as well.
TEST(FriendRank, ScoresStandForTheRankWhoseThresholdTheyReach) {
  const std::vector<int> levels = GameSettings{}.rankLevels;
  const struct {
    nlohmann::json score;
    int rank;
  } cases[] = {{9, 0},          {10, 1},    {160, 11},  {"160", 11}, {800, 20},
               {1'000'000, 20}, {"abc", 0}, {"12x", 0}, {-5, 0},     {nullptr, 0},
               {12.5, 0},       {"", 0},    {1e30, 0}};
  for (const auto& c : cases) EXPECT_EQ(friendRank(c.score, levels), c.rank) << c.score;
}

TEST_F(SocialScreensTest, TheListShowsEachFriendWithPictureRankAndTheOwnEntryInOrange) {
  App& app = startAtMainMenu();
  logIn("1001");
  calls().getUsersFriendsList("test");
  // The loader is up while answers are outstanding, and gone once the list is there.
  ASSERT_NE(app.loader->group, nullptr);
  answerScores(R"({"data":[
      {"user":{"id":"2002","name":"Ann"},"score":9},
      {"user":{"id":"1001","name":"Sam"},"score":"10"},
      {"user":{"id":"3003","name":"Bo"},"score":160},
      {"user":{"id":"../x","name":"Eve"},"score":"abc"}]})");
  // Only the all-digit ids are downloaded; the list waits for both, the failed one too.
  ASSERT_EQ(recorder->downloads.size(), 3u);
  finishDownload(0, true);
  finishDownload(1, true);
  EXPECT_EQ(friendsList(), nullptr);
  finishDownload(2, false);
  wait(300);

  const auto list = friendsList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->rows.size(), 4u);
  // Rows keep the order of the answer and are not sorted by score. Bo's failed download and Eve's
  // id that is not all digits end in the same placeholder picture, and Eve's score is shown as
  // sent although it counts as rank 0.
  const struct {
    const char* name;
    const char* rank;
    const char* score;
    const char* picture;
    bool own;
  } expected[] = {{"Ann", "bar_rank_0", "9", "2002.jpg", false},
                  {"Sam", "bar_rank_1", "10", "1001.jpg", true},
                  {"Bo", "bar_rank_11", "160", "images/emptyfb.png", false},
                  {"Eve", "bar_rank_0", "abc", "images/emptyfb.png", false}};
  for (std::size_t i = 0; i < list->rows.size(); ++i) {
    const FriendRow& row = list->rows[i];
    const auto& want = expected[i];
    SCOPED_TRACE(want.name);
    EXPECT_EQ(row.name->text(), want.name);
    EXPECT_EQ(row.rank->text(), app.lang.get(want.rank));
    EXPECT_EQ(row.score->text(), want.score);
    EXPECT_EQ(pictureOf(row), want.picture);
    EXPECT_EQ(row.name->fillColor(),
              want.own ? Color::bytes(240, 90, 0) : Color::bytes(80, 80, 80));
    // Rows are 70 apart from 160 on, so the four pictures lie at 160, 230, 300 and 370.
    EXPECT_DOUBLE_EQ(row.picture->y(), 160.0 + 70.0 * static_cast<double>(i));
  }
  EXPECT_EQ(app.loader->group, nullptr);
  // The bar's button is visible while the list is open and closes it; afterwards it is hidden
  // again.
  EXPECT_DOUBLE_EQ(mg().bar->cb->alpha(), 1.0);
  EXPECT_NE(list->inviteText, nullptr);
  EXPECT_GT(list->inviteButton->y(), list->rows.back().picture->y());

  tapObject(*mg().bar->cb);
  EXPECT_FALSE(screens().hasOverlay());
  EXPECT_DOUBLE_EQ(mg().bar->cb->alpha(), 0.0);
}

TEST_F(SocialScreensTest, AnEmptyListInvitesFriendsThroughTheRequestDialog) {
  App& app = startAtMainMenu();
  logIn();
  calls().getUsersFriendsList("test");
  answerScores(R"({"data":[]})");
  wait(300);
  const auto list = friendsList();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->rows.empty());
  EXPECT_TRUE(shows(app.lang.get("fb_friendshiscore_headline")));

  tapObject(*list->inviteButton);
  // The invitation also passes through a login before the dialog is requested.
  recorder->answerLogin();
  ASSERT_EQ(recorder->dialogs.size(), 1u);
  const auto& dialog = recorder->dialogs[0];
  EXPECT_EQ(dialog.action, "apprequests");
  EXPECT_EQ(dialog.params.at("link"), app.options.fbUrl + "/en");
  // The text carries a placeholder for the game's title. It must be gone and the title must be in
  // its place.
  EXPECT_EQ(dialog.params.at("message").find("XTITLEX"), std::string::npos);
  EXPECT_NE(dialog.params.at("message").find(app.lang.get("title")), std::string::npos);
}

TEST_F(SocialScreensTest, NoListOpensOnAFailedAnswerOrOverAnotherOverlay) {
  App& app = startAtMainMenu();
  logIn();
  calls().getUsersFriendsList("test");
  answerScores("<html>Service Unavailable</html>");
  wait(300);
  EXPECT_EQ(friendsList(), nullptr);
  EXPECT_EQ(app.loader->group, nullptr);

  calls().getUsersFriendsList("test");
  // The menu opens while the scores are still outstanding, so the finished list meets an overlay
  // that was not there when it was asked for.
  createSettingsMenu(app.gameContext());
  answerScores(R"({"data":[{"user":{"id":"2002","name":"Ann"},"score":9}]})");
  finishDownload(0, true);
  wait(300);
  EXPECT_EQ(friendsList(), nullptr);
  EXPECT_NE(screens().find<SettingsMenu>(), nullptr);
}

TEST_F(SocialScreensTest, TheSplashPaysItsOwnLoginAndItsAlertsLoginDifferently) {
  const struct {
    bool fromAlert;
    int reward;
    const char* tag;
  } cases[] = {{false, 2, "splash"}, {true, 3, "splashextra"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    App& app = startAtMainMenu();
    // The local `app` hides the fixture's member of that name. This reference keeps the member in
    // reach for the reset at the end of the turn.
    auto& app_ = this->app;
    const int before = app.db->getReveals();
    calls().showFacebookStartMenu(ConnectSplash::kDefaultEntranceMs);
    wait(300);
    const auto opened = splash();
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(app.db->isUnlocked("fbsplash_shown"));
    // It is left through its own buttons only.
    EXPECT_DOUBLE_EQ(mg().bar->cb->alpha(), 0.0);

    // The buttons wait for the entrance.
    tapObject(*opened->loginButton);
    // Only 300 ms have passed, so the tap falls into the entrance and must not start a login.
    EXPECT_TRUE(recorder->logins.empty());
    wait(1500);
    if (c.fromAlert) {
      // Cancelling does not close the splash at once but raises an alert, whose second button logs
      // in for the larger reward.
      tapObject(*opened->cancelButton);
      ASSERT_NE(app.alerts.shown(), nullptr);
      app.alerts.press(2);
    } else {
      tapObject(*opened->loginButton);
    }
    ASSERT_EQ(recorder->logins.size(), 1u);
    recorder->answerLogin();
    recorder->answerRequest(0, R"({"id":"1001","name":"Sam"})");
    EXPECT_EQ(app.db->getReveals(), before + c.reward);
    EXPECT_EQ(playsOf("ka_ching"), 1);
    EXPECT_NE(std::find(sessionAnalytics->events.begin(), sessionAnalytics->events.end(),
                        std::string("fb_login_success_") + c.tag),
              sessionAnalytics->events.end());
    wait(100);
    EXPECT_EQ(splash(), nullptr);
    // `opened` still holds the splash after it has left the stack, so its state can be read here.
    EXPECT_TRUE(opened->isRemoved());
    // The rebuilt menu offers the friends' scores.
    EXPECT_TRUE(shows(app.lang.get("fb_friendshiscore_headline")));
    // The app is dropped before the recorder is emptied. With both lists empty, the next turn can
    // again expect one login and answer request 0.
    app_.reset();
    recorder->logins.clear();
    recorder->requests.clear();
  }
}

TEST_F(SocialScreensTest, TheSplashsAlertCanCloseItAndItOpensOverNoOtherOverlay) {
  App& app = startAtMainMenu();
  createSettingsMenu(app.gameContext());
  calls().showFacebookStartMenu(600);
  wait(100);
  // The splash does not open over the settings menu. The tap below closes that menu, and the same
  // call then succeeds.
  EXPECT_EQ(splash(), nullptr);
  tapObject(*mg().bar->cb);

  calls().showFacebookStartMenu(600);
  wait(1500);
  ASSERT_NE(splash(), nullptr);
  tapObject(*splash()->cancelButton);
  // The alert's first button closes the splash without a login, so no reveals are paid.
  app.alerts.press(1);
  wait(100);
  EXPECT_EQ(splash(), nullptr);
  EXPECT_TRUE(recorder->logins.empty());
  EXPECT_EQ(app.db->getReveals(), 3);
}

TEST_F(SocialScreensTest, TheMainMenuLogsInThroughTheSplashOnceThenDirectlyThenShowsFriends) {
  App& app = startAtMainMenu();
  // Looked up at each use, because the menu is rebuilt after a login and a kept pointer would show
  // the old button.
  const auto button = [this] { return mg().main->socialButton; };
  EXPECT_EQ(button()->txt->text(), app.lang.get("fb_login"));
  tapObject(*button());
  wait(100);
  ASSERT_NE(splash(), nullptr);
  wait(1500);
  tapObject(*splash()->cancelButton);
  app.alerts.press(1);
  wait(100);

  // The splash has been shown: the button logs in itself, without a reward.
  tapObject(*button());
  // One login in all: the visit to the splash that was cancelled above has not started any.
  ASSERT_EQ(recorder->logins.size(), 1u);
  EXPECT_EQ(splash(), nullptr);
  recorder->answerLogin();
  recorder->answerRequest(0, R"({"id":"1001","name":"Sam"})");
  wait(100);
  EXPECT_EQ(app.db->getReveals(), 3);
  EXPECT_EQ(button()->txt->text(), app.lang.get("fb_friendshiscore_headline"));

  // The same button now asks for the friends' scores, so the loader appears where a login went out
  // before.
  tapObject(*button());
  EXPECT_NE(app.loader->group, nullptr);
  answerScores(R"({"data":[]})");
  wait(300);
  EXPECT_NE(friendsList(), nullptr);
}

}  // namespace
}  // namespace glyphtale
