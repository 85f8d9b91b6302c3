/*
 * Checks FbHelper against a recording double, where nothing moves until the test gives an answer.
 * An operation opens a login, the session answer sends the request, and the answer to that request
 * calls the listener, which keep() gathers into results; the tests must answer in this order. An
 * operation called while nobody is logged in first logs in and reads the profile, then starts
 * over, which takes extra session answers. The event log and the status line are checked along the
 * way, as the player and the statistics see each outcome there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/save_store.hpp"
#include "platform/services/social_desktop.hpp"
#include "social/social_fixture.hpp"

namespace glyphtale {
namespace {

using test_support::SocialFixture;

// A non-JSON answer as the platform hands it.
std::string nonJson(const std::string& text) {
  // The wrapping is the platform's own, so the tests need not know its form.
  return platform::DesktopSocial::answerText(text);
}

class FbHelperTest : public SocialFixture {
 protected:
  void SetUp() override { startApp(); }
  // Needs at least one request: back() on an empty list is undefined.
  const platform::SocialRequest& lastRequest() const { return recorder->requests.back().request; }
};

TEST_F(FbHelperTest, LoginReadsTheProfileAndKeepsTheUser) {
  fb().login("menu", keep());
  ASSERT_EQ(recorder->logins.size(), 1u);
  EXPECT_EQ(recorder->logins[0].appId, app->options.fbAppID);
  EXPECT_EQ(recorder->logins[0].permissions, FbHelper::permissions());
  recorder->answerLogin();
  // The session answer alone sends the profile request; the user is not known until that is
  // answered.
  EXPECT_EQ(lastRequest().path, "me");
  // The status line already says so here, before the profile has arrived.
  EXPECT_EQ(statusText(), shown("fb_loggedIn"));
  recorder->answerRequest(0, R"({"id":"1001","name":"Sam"})");

  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].success);
  EXPECT_EQ(results[0].record["name"], "Sam");
  // The record is the profile itself with a success mark added.
  EXPECT_EQ(results[0].record["success"], true);
  EXPECT_EQ(fb().logged(), true);
  EXPECT_EQ(fb().userId(), "1001");
  EXPECT_TRUE(app->db->isUnlocked("fb_loggedin"));
  // The place given to login() ends each event name, here "menu".
  EXPECT_EQ(eventsOf("fb"), (std::vector<std::string>{"login_menu", "login_success_menu"}));
}

TEST_F(FbHelperTest, AFailedLoginOrProfileReportsAndLeavesNobodyLoggedIn) {
  struct Case {
    const char* name;
    bool loginFails;
    std::string profile;
    std::vector<std::string> events;
  };
  // The user's id later becomes part of request paths such as 1001/scores, so "../x" fails the
  // login just as a missing id does.
  const std::vector<Case> cases{
      {"refused login", true, "", {"login_t", "loginFailed_t"}},
      {"html profile", false, "<html>Error</html>", {"login_t", "login_error_t"}},
      {"profile without id", false, R"({"name":"Sam"})", {"login_t", "login_error_t"}},
      {"id that is a path", false, R"({"id":"../x"})", {"login_t", "login_error_t"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new App for each case gives a fresh helper. The results and the recorder's requests are
    // emptied by hand, so that index 0 is this case's profile request.
    startApp();
    results.clear();
    recorder->requests.clear();
    // The logout count is not reset between cases, so it is compared with its value before the
    // login.
    const int logoutsBefore = recorder->logouts;
    fb().login("t", keep());
    if (c.loginFails) {
      recorder->answerLoginFailed();
      // The two failures leave different states: a refused login leaves logged() without a value,
      // a bad profile sets it to false.
      EXPECT_EQ(fb().logged(), std::nullopt);
      EXPECT_EQ(recorder->logouts, logoutsBefore + 1);
      EXPECT_EQ(statusText(), shown("fb_loginFailed"));
    } else {
      recorder->answerLogin();
      recorder->answerRequest(0, nonJson(c.profile));
      EXPECT_EQ(fb().logged(), false);
    }
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].isError);
    EXPECT_TRUE(fb().userId().empty());
    EXPECT_EQ(eventsOf("fb"), c.events);
  }
}

TEST_F(FbHelperTest, ARepeatedSessionAnswerSendsOneRequest) {
  logIn();
  fb().postScore(7, keep());
  // The platform can report the same session twice; the score must go out on the first report
  // alone.
  recorder->answerLogin();
  recorder->answerLogin();
  EXPECT_EQ(recorder->requests.size(), 2u);  // "me" and the one score post
}

TEST_F(FbHelperTest, ScoresWithoutEntriesAnswerAtOnce) {
  logIn();
  fb().getFriendScores({.listener = keep(), .downloadFriendPictures = true, .id = "list"});
  recorder->answerLogin();
  EXPECT_EQ(lastRequest().path, app->options.fbAppID + "/scores");
  // The profile request of logIn() is still in the list, so the newest request is found from the
  // end.
  recorder->answerRequest(recorder->requests.size() - 1, R"({"data":[]})");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].success);
  // Pictures were asked for, but with no entries there is nothing to wait for, so the listener has
  // been called already.
  EXPECT_TRUE(recorder->downloads.empty());
  EXPECT_EQ(eventsOf("fb"),
            (std::vector<std::string>{"getScores_list", "getScores_gotfriends_list"}));
}

TEST_F(FbHelperTest, PicturesNotCachedAreFetchedAndTheListenerWaitsForAll) {
  // Makes Sam the current user, so that his row can be told from the others below.
  logIn("1001");
  // A picture already in the temporary folder counts as cached, which is why 2002 is not fetched.
  ASSERT_TRUE(app->runtime.files().write("2002.jpg", platform::BaseFolder::Temporary, "jpg"));
  fb().getFriendScores({.listener = keep(), .downloadFriendPictures = true});
  recorder->answerLogin();
  // Five entries lead to three downloads: 2002 is cached, and "../x" makes no file name. The score
  // of 4004 comes as text, which does not keep its picture from being fetched.
  recorder->answerRequest(recorder->requests.size() - 1, R"({"data":[
      {"user":{"id":"1001","name":"Sam"},"score":12},
      {"user":{"id":"2002","name":"Kim"},"score":40},
      {"user":{"id":"3003","name":"Lee"},"score":9},
      {"user":{"id":"../x","name":"Bad"},"score":1},
      {"user":{"id":"4004","name":"Ann"},"score":"160"}]})");

  ASSERT_EQ(recorder->downloads.size(), 3u);
  EXPECT_EQ(recorder->downloads[0].filename, "1001.jpg");
  EXPECT_EQ(recorder->downloads[1].filename, "3003.jpg");
  EXPECT_EQ(recorder->downloads[2].filename, "4004.jpg");
  EXPECT_EQ(recorder->downloads[0].folder, platform::BaseFolder::Temporary);
  recorder->downloads[0].done(false);
  recorder->downloads[1].done(true);  // a failed one counts all the same
  // Two of three downloads have ended, so the listener still waits.
  EXPECT_TRUE(results.empty());
  recorder->downloads[2].done(false);

  ASSERT_EQ(results.size(), 1u);
  const auto& data = results[0].record["data"];
  // The helper marks the player's own row; the others do not get the field at all.
  EXPECT_EQ(data[0]["user"]["isTheCurrentUser"], true);
  EXPECT_FALSE(data[1]["user"].contains("isTheCurrentUser"));
}

TEST_F(FbHelperTest, ALongFriendListIsFetchedAFewAtATime) {
  logIn();
  std::string data = R"({"data":[)";
  for (int i = 1; i <= 10; ++i) {
    data += std::string(i > 1 ? "," : "") + R"({"id":")" + std::to_string(i) + R"("})";
  }
  fb().getFriends({.listener = keep(), .downloadFriendPictures = true});
  recorder->answerLogin();
  EXPECT_EQ(lastRequest().path, "me/friends");
  recorder->answerRequest(recorder->requests.size() - 1, data + "]}");
  // The first batch is as large as the limit; the rest wait until a download ends.
  ASSERT_EQ(recorder->downloads.size(), std::size_t{FbHelper::kMaxPictureDownloads});
  // Each ending can add the next download to the list, so size() is read again on every turn and
  // the loop goes on until all ten are done.
  for (std::size_t i = 0; i < recorder->downloads.size(); ++i) recorder->downloads[i].done(false);
  EXPECT_EQ(recorder->downloads.size(), 10u);
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(FbHelperTest, AScoreListThatDoesNotDecodeOrALoginThatFailsIsAnError) {
  fb().getFriendScores({.listener = keep(), .id = "x"});
  // Nobody is logged in here, and the failed login already ends the request for scores with one
  // error.
  recorder->answerLoginFailed();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].isError);

  // Logging in also clears the results and events of the first half, so the counts below start
  // from zero.
  logIn();
  fb().getFriendScores({.listener = keep(), .id = "x"});
  recorder->answerLogin();
  // The request itself succeeds; it is the body that does not decode as a score list.
  recorder->answerRequest(recorder->requests.size() - 1, nonJson("<html>Bad gateway</html>"));
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].isError);
  EXPECT_EQ(eventsOf("fb"), (std::vector<std::string>{"getScores_x", "getScores_notfriends_x"}));
}

TEST_F(FbHelperTest, AScorePostSucceedsOnTheBareTrueOnly) {
  struct Case {
    std::string answer;
    bool isError;
    bool success;
  };
  // The plain text true is the one good answer. The page that merely contains the word fails, and
  // so does "true" when the request is flagged as an error.
  const std::vector<Case> cases{
      {nonJson("true"), false, true},
      {R"({"error":{"message":"bad token"}})", false, false},
      {nonJson("false"), false, false},
      {nonJson("<html>true</html>"), false, false},
      {"true", true, false},
  };
  logIn("1001");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    results.clear();
    fb().postScore(12, keep());
    recorder->answerLogin();
    // The path uses the id read at login, not "me".
    EXPECT_EQ(lastRequest().path, "1001/scores");
    EXPECT_EQ(lastRequest().method, "POST");
    EXPECT_EQ(lastRequest().fields.at("score"), "12");
    recorder->answerRequest(recorder->requests.size() - 1, c.answer, c.isError);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].success, c.success);
    // A failed score sets error but leaves isError unset, even when the request itself failed, so
    // a caller has to look at success or error.
    EXPECT_EQ(results[0].error, !c.success);
    EXPECT_FALSE(results[0].isError);
    if (c.success) {
      EXPECT_EQ(results[0].record["scorePosted"], 12);
    }
  }
  // The score posts log no events, and logIn() left none behind.
  EXPECT_TRUE(eventsOf("fb").empty());
}

TEST_F(FbHelperTest, AnOperationBeforeTheLoginLogsInFirstAndRunsAgain) {
  // SetUp starts the App without a login, so the story has no user to post for yet.
  fb().postStory("solve", {{"question", "https://x/q"}}, keep());
  recorder->answerLogin();
  // The first session answer finds nobody logged in, so instead of the story a login is begun.
  EXPECT_TRUE(recorder->requests.empty());
  // The internal login logs in on its own and reads the profile.
  recorder->answerLogin();
  ASSERT_EQ(recorder->requests.size(), 1u);
  EXPECT_EQ(lastRequest().path, "me");
  // A profile with an id and no name is enough.
  recorder->answerRequest(0, R"({"id":"1001"})");
  // The story starts over: a new login, then the post.
  recorder->answerLogin();
  // The story's path is the user id, then the App's namespace and the action joined by a colon.
  EXPECT_EQ(lastRequest().path, "1001/" + app->options.fbAppNameSpace + ":solve");
  EXPECT_EQ(lastRequest().fields.at("question"), "https://x/q");
  recorder->answerRequest(1, R"({"id":"555"})");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].record["id"], "555");
}

TEST_F(FbHelperTest, AnAchievementAnswer) {
  struct Case {
    std::string answer;
    bool success;
  };
  // A JSON answer needs an id to succeed. Plain text can succeed too: "ID 77" does, "nope" does
  // not.
  const std::vector<Case> cases{{R"({"id":"9"})", true},
                                {R"({"ok":1})", false},
                                {nonJson("ID 77"), true},
                                {nonJson("nope"), false}};
  logIn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    results.clear();
    fb().postAchievement("https://x/a", keep());
    recorder->answerLogin();
    recorder->answerRequest(recorder->requests.size() - 1, c.answer);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].success, c.success);
  }
}

TEST_F(FbHelperTest, AMessageWhileLoggedOutLogsInThenPostsToTheFeed) {
  fb().postMessage({.message = "Hello", .id = "m", .listener = keep()});
  EXPECT_EQ(eventsOf("fb"), (std::vector<std::string>{"postMessage_m", "mustLogin_m"}));
  recorder->answerLogin();
  // The profile completes the login, and the message then starts over by itself.
  recorder->answerRequest(0, R"({"id":"1001"})");
  // Starting over logs postMessage_m a second time; sendMessage_m follows now that the player is
  // logged in.
  EXPECT_EQ(eventsOf("fb"), (std::vector<std::string>{"postMessage_m", "mustLogin_m",
                                                      "postMessage_m", "sendMessage_m"}));
  recorder->answerLogin();
  EXPECT_EQ(statusText(), shown("statusposting"));
  EXPECT_EQ(lastRequest().path, "me/feed");
  // No caption was given, so the text ends in a space.
  EXPECT_EQ(lastRequest().fields.at("message"), "Hello ");
  // The message has no link of its own, so the maker's web address goes in.
  EXPECT_EQ(lastRequest().fields.at("link"), app->config().settings.makerWebAddress);
  recorder->answerRequest(1, R"({"id":"1001_5"})");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].record["id"], "1001_5");
  EXPECT_EQ(statusText(), shown("status_posted"));
  EXPECT_EQ(eventsOf("fb").back(), "posted_m");
}

TEST_F(FbHelperTest, APhotoMessageSendsTheImageWithTheLoginToken) {
  logIn();
  fb().postMessage({.message = "Look",
                    .picture = "shot.png",
                    .source = platform::BaseFolder::Documents,
                    .caption = "!",
                    .listener = keep()});
  // The token has to be named here, since the photo request carries it as a field.
  recorder->answerLogin("user-token");
  EXPECT_EQ(lastRequest().path, "me/photos");
  // A caption is joined straight on to the message, with no space between.
  EXPECT_EQ(lastRequest().fields.at("message"), "Look!");
  EXPECT_EQ(lastRequest().fields.at("access_token"), "user-token");
  ASSERT_TRUE(lastRequest().source);
  EXPECT_EQ(lastRequest().source->file, "shot.png");
  // The answer is valid JSON but has no id, so the post counts as failed.
  recorder->answerRequest(recorder->requests.size() - 1, R"({"ok":true})");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].isError);
  EXPECT_EQ(statusText(), shown("statuserror"));
}

TEST_F(FbHelperTest, TheInviteDialogReportsOnce) {
  fb().openFeedDialog(std::nullopt, "https://x/l", "inv", keep());
  recorder->answerLogin();
  ASSERT_EQ(recorder->dialogs.size(), 1u);
  EXPECT_EQ(recorder->dialogs[0].action, "apprequests");
  // With no message given, the helper's own text is sent.
  EXPECT_EQ(recorder->dialogs[0].params.at("message"), "You should download this game!");
  EXPECT_EQ(recorder->dialogs[0].params.at("link"), "https://x/l");
  recorder->answerDialog(0, "fbconnect://success?request=12&to=3");
  // The same answer again must not call the listener or log events a second time.
  recorder->answerDialog(0, "fbconnect://success?request=12&to=3");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].success);
  EXPECT_EQ(eventsOf("fb"), (std::vector<std::string>{"inviteDialogOpen_inv", "invitePosted_inv",
                                                      "invitesDone_inv"}));

  results.clear();
  fb().openFeedDialog("Come", std::nullopt, "inv", keep());
  recorder->answerLogin();
  // A link that was not given is left out of the parameters, not sent empty.
  EXPECT_FALSE(recorder->dialogs[1].params.contains("link"));
  // This is the second dialog, hence index 1; a cancelled one reaches the listener as an error.
  recorder->answerDialog(1, "fbconnect://cancel", false);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].isError);
}

TEST_F(FbHelperTest, LogOut) {
  logIn();
  // The login's own status line goes first.
  for (int i = 0; i < 4; ++i) app->runtime.step(2000);
  ASSERT_EQ(statusText(), "");
  // The true keeps the status line quiet; the event is logged all the same.
  fb().logOut("menu", true);
  EXPECT_EQ(fb().logged(), false);
  EXPECT_TRUE(fb().userId().empty());
  EXPECT_EQ(statusText(), "");
  EXPECT_EQ(eventsOf("fb"), std::vector<std::string>{"logout_menu"});
  // Logging out with nobody logged in still shows the line.
  fb().logOut();
  EXPECT_EQ(statusText(), shown("fb_loggedOut"));
}

TEST(FriendPictureFile, OnlyAllDigitIdsBecomeFileNames) {
  EXPECT_EQ(friendPictureFile("1234"), "1234.jpg");
  // The last id is all digits but 35 long, so the length is limited as well.
  for (const char* id : {"", "../x", "12a", "1/2", ".1", "12345678901234567890123456789012345"}) {
    EXPECT_EQ(friendPictureFile(id), std::nullopt) << id;
  }
}

}  // namespace
}  // namespace glyphtale
