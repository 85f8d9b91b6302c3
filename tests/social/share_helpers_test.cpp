/*
 * Checks the share helpers for tweets, text messages, mail and the social network, with recorders
 * in place of the system's sheets, dialogs and logins. A helper first looks for the file it was
 * given, then opens a sheet or starts a login, and the test plays the outcome by answering the
 * recorder. What matters most is when the callback runs: it must report a post that was made,
 * once, and not take a cancelled or failed one for a success. The done and ended counters keep
 * these two apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "social/social_fixture.hpp"

namespace glyphtale {
namespace {

using test_support::SocialFixture;

class ShareHelpersTest : public SocialFixture {
 protected:
  void SetUp() override {
    startApp();
    // The file must really exist, since the helpers refuse one that is missing before they do
    // anything else.
    ASSERT_TRUE(app->runtime.files().write("shot.png", platform::BaseFolder::Documents, "png"));
  }
  const ShareFile shot{.name = "shot.png", .folder = platform::BaseFolder::Documents};
  int done = 0;
  int ended = 0;
  // Counts the posts made.
  std::function<void()> posted() {
    return [this] { ++done; };
  }
  // Counts the sheets that ended posted or sent, and every ending.
  ShareDone count() {
    return [this](bool success) {
      ++ended;
      if (success) ++done;
    };
  }
};

TEST_F(ShareHelpersTest, ATweetOpensWithTheLinkAndSucceedsOnlyWhenNotCancelled) {
  // An empty result means that no missing file stopped the helper; a missing one would give false.
  EXPECT_EQ(share().postToTwitter("Hi", std::nullopt, count()), std::nullopt);
  ASSERT_EQ(sheetRecorder->sheets.size(), 1u);
  EXPECT_EQ(sheetRecorder->sheets[0].text, "Hi");
  EXPECT_EQ(sheetRecorder->sheets[0].urls, std::vector<std::string>{app->options.twitterUrl});
  EXPECT_EQ(eventsOf("share"), std::vector<std::string>{"twitter"});
  // The callback does run on a cancel, but with false, so ended goes up and done does not.
  sheetRecorder->finish("cancelled");
  EXPECT_EQ(done, 0);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(statusText(), shown("tweeterror"));
  sheetRecorder->finish("sent");
  EXPECT_EQ(done, 1);
}

TEST_F(ShareHelpersTest, WithoutASheetEachHelperSaysSo) {
  // Acts as a device that offers none of the three sheets.
  sheetRecorder->hasTweet = sheetRecorder->hasSms = sheetRecorder->hasMail = false;
  share().postToTwitter(std::nullopt, std::nullopt, count());
  EXPECT_EQ(statusText(), shown("notwitterfound"));
  // postSMS says through its result whether a sheet was opened.
  EXPECT_FALSE(share().postSMS(std::nullopt, count()));
  EXPECT_EQ(statusText(), shown("nosmsfound"));
  share().sendEmail(std::nullopt, std::nullopt, std::nullopt);
  EXPECT_EQ(statusText(), shown("noemail"));
  // The missing text-message sheet leaves no event, just its status line.
  EXPECT_EQ(eventsOf("share"), (std::vector<std::string>{"twitter", "noemail"}));
  // Both sheets report that they ended without a post, so their callers can offer them again.
  EXPECT_EQ(done, 0);
  // Mail takes no callback in this call, so two endings come from three helpers.
  EXPECT_EQ(ended, 2);
}

TEST_F(ShareHelpersTest, ATextMessagePaysOnlyWhenSent) {
  EXPECT_TRUE(share().postSMS(std::nullopt, count()));
  EXPECT_EQ(sheetRecorder->sheets[0].text, share().defaultMessage());
  EXPECT_EQ(done, 0);
  sheetRecorder->finish("cancelled");
  EXPECT_EQ(statusText(), shown("smserror"));
  // A failed message pays no more than a cancelled one.
  sheetRecorder->finish("failed");
  EXPECT_EQ(done, 0);
  sheetRecorder->finish("sent");
  EXPECT_EQ(done, 1);
}

TEST_F(ShareHelpersTest, AFileThatDoesNotExistStopsEveryHelperAtOnce) {
  const ShareFile missing{.name = "nope.png"};
  EXPECT_EQ(share().postToTwitter("x", missing, count()), false);
  EXPECT_EQ(share().sendEmail("x", "y", missing), false);
  EXPECT_EQ(share().postToFacebook("x", missing, posted()), false);
  // The file is checked before any sheet or login, so a refusal leaves no trace, not even a status
  // line.
  EXPECT_TRUE(sheetRecorder->sheets.empty());
  EXPECT_TRUE(sheetRecorder->mails.empty());
  EXPECT_TRUE(recorder->logins.empty());
  EXPECT_EQ(statusText(), "");
}

TEST_F(ShareHelpersTest, AMailHasOneEmptyRecipientAndAnHtmlBody) {
  share().sendEmail(std::nullopt, std::nullopt, shot);
  ASSERT_EQ(sheetRecorder->mails.size(), 1u);
  const platform::MailDraft& mail = sheetRecorder->mails[0];
  // The list holds one empty address, which is not the same as an empty list.
  EXPECT_EQ(mail.to, std::vector<std::string>{""});
  EXPECT_EQ(mail.subject, "Check it out!");
  EXPECT_EQ(mail.body, "Check this out!");
  EXPECT_TRUE(mail.isBodyHtml);
  EXPECT_EQ(mail.attachment, "shot.png");
  EXPECT_EQ(mail.attachmentFolder, platform::BaseFolder::Documents);
}

TEST_F(ShareHelpersTest, APhotoPostIsMadeOnceWithTheImage) {
  share().postToFacebook("Look", shot, posted());
  ASSERT_EQ(recorder->logins.size(), 1u);
  EXPECT_EQ(recorder->logins[0].appId, app->options.fbAppId);
  EXPECT_EQ(recorder->logins[0].permissions, std::vector<std::string>{"publish_actions"});
  recorder->answerLogin();
  // A repeated session answer must not send the photo twice.
  recorder->answerLogin();
  EXPECT_EQ(statusText(), shown("statusposting"));
  ASSERT_EQ(recorder->requests.size(), 1u);
  EXPECT_EQ(recorder->requests[0].request.path, "me/photos");
  ASSERT_TRUE(recorder->requests[0].request.source);
  recorder->answerRequest(0, R"({"id":"5"})");
  // The answer is repeated too, and the callback still runs once.
  recorder->answerRequest(0, R"({"id":"5"})");
  EXPECT_EQ(statusText(), shown("status_posted"));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(eventsOf("share"),
            (std::vector<std::string>{"facebook", "facebook_loggedin", "facebook_loginsuccess",
                                      "facebook_posted"}));
}

TEST_F(ShareHelpersTest, AnErrorAnswerOfThePostDoesNotCallBack) {
  share().postToFacebook(std::nullopt, std::nullopt, posted());
  recorder->answerLogin();
  // Without a file the post goes to the feed instead of the photos.
  EXPECT_EQ(recorder->requests[0].request.path, "me/feed");
  recorder->answerRequest(0, "down", true);
  // This callback takes no success flag, so a failure is kept from it and shows in the status line
  // alone.
  EXPECT_EQ(done, 0);
  EXPECT_EQ(statusText(), shown("statuserror"));
}

TEST_F(ShareHelpersTest, TheFeedDialogReportsACompletedPost) {
  share().postToFacebookDialog(std::nullopt, std::nullopt, std::nullopt, std::nullopt, posted());
  // A failed login ends this attempt, so the helper has to be called again below.
  recorder->emit({.type = "session", .phase = "loginFailed"});
  EXPECT_TRUE(recorder->dialogs.empty());
  share().postToFacebookDialog(std::nullopt, std::nullopt, std::nullopt, std::nullopt, posted());
  recorder->answerLogin();
  // One dialog for two calls: the later session answer did not wake the failed attempt.
  ASSERT_EQ(recorder->dialogs.size(), 1u);
  EXPECT_EQ(recorder->dialogs[0].params.at("name"), "Tovrane");
  EXPECT_EQ(recorder->dialogs[0].params.at("link"), app->options.fbUrl);
  recorder->answerDialog(0, "fbconnect://success?post_id=1_2");
  EXPECT_EQ(done, 1);
  // A cancel arriving after the success logs an error event but does not undo or repeat the
  // callback.
  recorder->answerDialog(0, "fbconnect://cancel", false);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(eventsOf("share"),
            (std::vector<std::string>{"facebookdialog_posted", "facebookdialog_error"}));
}

TEST_F(ShareHelpersTest, AnEmailIconTapSharesAndRunsTheExtra) {
  auto icon = share().createShareImage({.source = "menu"});
  EXPECT_EQ(icon->img->file(), "t_shareclass/email.png");
  int extra = 0;
  icon->message = "Body";
  icon->extraFunc = [&extra] { ++extra; };
  app->runtime.root()->insert(icon);
  // The touches below use the same point, so they land on the icon.
  icon->setPosition(100, 100);
  app->runtime.queueTouch({.phase = platform::TouchPhase::Began, .x = 100, .y = 100});
  app->runtime.step(16);
  // The icon grows while it is held and returns to its size on release, which is also when it
  // shares.
  EXPECT_DOUBLE_EQ(icon->xScale(), 1.1);
  app->runtime.queueTouch({.phase = platform::TouchPhase::Ended, .x = 100, .y = 100});
  app->runtime.step(16);
  EXPECT_DOUBLE_EQ(icon->xScale(), 1.0);
  // "emailmenu" is the kind of icon joined to the source it was created with.
  EXPECT_EQ(eventsOf("share"), (std::vector<std::string>{"share", "emailmenu", "email", "email"}));
  EXPECT_EQ(sheetRecorder->mails.at(0).body, "Body");
  EXPECT_EQ(extra, 1);

  // A func of its own takes the place of the whole default action: extra goes from 1 to 11, not
  // 12, so extraFunc did not run, and no second mail is made.
  icon->func = [&extra] { extra += 10; };
  app->runtime.queueTouch({.phase = platform::TouchPhase::Began, .x = 100, .y = 100});
  app->runtime.queueTouch({.phase = platform::TouchPhase::Ended, .x = 100, .y = 100});
  // Both touches are queued before this step, so a quick tap within one frame has to work as well.
  app->runtime.step(16);
  EXPECT_EQ(extra, 11);
  EXPECT_EQ(sheetRecorder->mails.size(), 1u);
}

}  // namespace
}  // namespace glyphtale
