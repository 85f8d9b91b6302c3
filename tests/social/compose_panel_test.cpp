/*
 * Plays the compose panel inside a running game, with the social network replaced by a recording
 * double. The player is logged in first; a message with showUI then opens the panel, taps and text
 * input drive it, and the double shows what was sent. The profile read during SetUp is request 0
 * and stays in the list, so a post is request 1 and a count of one means that nothing was posted.
 * The panel slides in and out, so the tests wait a slide and a frame before looking for it or for
 * its absence.
 */
#include "social/compose_panel.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/game_fixture.hpp"
#include "platform/display/image.hpp"
#include "platform/files/file_io.hpp"
#include "platform/services/social_recorder.hpp"

namespace glyphtale {
namespace {

// The compose panel of message posts, in the running game on the social-network double.
class ComposePanelTest : public test_support::GameFixture {
 protected:
  ComposePanelTest() { social = recorder; }

  void SetUp() override {
    startAtMainMenu();
    // The login takes two answers, the session and then the profile, before the player counts as
    // logged in.
    app->calls.social->login("test", nullptr);
    recorder->answerLogin();
    recorder->answerRequest(0, R"({"id":"1001","name":"Sam"})");
  }

  // Gives null when no panel is open, which the tests use to see that it has closed.
  std::shared_ptr<ComposePanel> panel() const { return app->game->screens().find<ComposePanel>(); }
  void compose(SocialMessage message) {
    // Both fields are set here for every message, so a listener given by a test would be
    // overwritten.
    message.showUI = true;
    message.listener = [this](const SocialResult& result) { results.push_back(result); };
    app->calls.social->postMessage(std::move(message));
    wait(ComposePanel::kSlideMs + kFrameMs);
  }
  void type(std::string text) {
    app->runtime.queueTextInput({.text = std::move(text)});
    wait(kFrameMs);
  }
  // The picture on the panel, or "none".
  std::string pictureOnPanel() const {
    // Skips the panel's own three images by file name and takes the first other one.
    for (const auto& child : panel()->sheet->children()) {
      const auto* image = dynamic_cast<const platform::Image*>(child.get());
      if (image && image->file() != "uiFacebook.png" && image->file() != "uiFoto.png" &&
          image->file() != "uiPin.png") {
        return image->file();
      }
    }
    return "none";
  }

  std::shared_ptr<platform::RecordingSocial> recorder =
      std::make_shared<platform::RecordingSocial>();
  std::vector<SocialResult> results;
};

TEST_F(ComposePanelTest, PostSendsWhatThePlayerWroteAndTheListenerHearsThePost) {
  compose({.message = "Solved it", .id = "win"});
  ASSERT_NE(panel(), nullptr);
  EXPECT_EQ(panel()->textBox->text(), "Solved it");
  EXPECT_TRUE(panel()->textBox->hasFocus());
  // The dark layer takes touches anywhere off the sheet, on the top bar too.
  for (const auto& [point, layer] :
       {std::pair{platform::Point{10, 550},
                  std::static_pointer_cast<platform::DisplayObject>(panel()->shade)},
        std::pair{platform::Point{30, 40},
                  std::static_pointer_cast<platform::DisplayObject>(panel()->barShade)}}) {
    // The first hit is the topmost object, the one that gets the touch.
    const auto hits = app->runtime.stage().hitTest(point);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front(), layer) << point.x << "," << point.y;
  }
  // Held weakly, so that the test does not keep the layer alive after the panel has gone.
  const std::weak_ptr<platform::Rect> barShade = panel()->barShade;

  type(" today!");
  // Takes off the "!" again, so "Solved it" with " today!" typed after it ends as "Solved it
  // today".
  app->runtime.queueTextInput({.kind = platform::TextInputEvent::Kind::Backspace});
  wait(kFrameMs);
  EXPECT_EQ(panel()->message(), "Solved it today");
  tapObject(*panel()->postButton);
  EXPECT_FALSE(app->runtime.textInput().active());

  // Posting asks for a session again although the player is logged in; the request goes out only
  // after this answer.
  recorder->answerLogin();
  ASSERT_EQ(recorder->requests.size(), 2u);
  EXPECT_EQ(recorder->requests[1].request.path, "me/feed");
  // Without a caption the feed text ends in a space, which the text on the panel does not have.
  EXPECT_EQ(recorder->requests[1].request.fields.at("message"), "Solved it today ");
  recorder->answerRequest(1, R"({"id":"1001_7"})");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].success);
  EXPECT_EQ(results[0].record["id"], "1001_7");

  // It slides out, and then it is gone.
  ASSERT_NE(panel(), nullptr);
  wait(ComposePanel::kSlideMs + kFrameMs);
  EXPECT_EQ(panel(), nullptr);
  // Either is fine: the layer is freed, or something still holds it but it has left the display.
  EXPECT_TRUE(barShade.expired() || barShade.lock()->isRemoved());
}

TEST_F(ComposePanelTest, CancelPostsNothingAndThePictureOrItsStandInShows) {
  // The file has to exist, or the second case would show Default.png like the third.
  ASSERT_TRUE(platform::writeFileAtomically(
      app->runtime.files().root(platform::BaseFolder::Documents) / "shot.png", "png"));
  struct Case {
    std::optional<std::string> picture;
    std::string shown;
    double boxWidth;
  };
  // A picture narrows the text box from 300 to 200. A file that cannot be found still counts as a
  // picture and shows Default.png, so its box is narrow as well.
  for (const Case& c : {Case{std::nullopt, "none", 300.0}, Case{"shot.png", "shot.png", 200.0},
                        Case{"gone.png", "Default.png", 200.0}}) {
    compose({.message = "Look",
             .picture = c.picture,
             .source = platform::BaseFolder::Documents,
             .id = "photo"});
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(pictureOnPanel(), c.shown) << c.shown;
    EXPECT_NEAR(panel()->textBox->contentBounds().xMax - panel()->textBox->contentBounds().xMin,
                c.boxWidth, 1.0)
        << c.shown;
    tapObject(*panel()->cancelButton);
    // A session answer that comes after the cancel must find no post waiting.
    recorder->answerLogin();
    wait(ComposePanel::kSlideMs + kFrameMs);
    EXPECT_EQ(panel(), nullptr);
    // The one request is the profile read of SetUp.
    EXPECT_EQ(recorder->requests.size(), 1u) << c.shown;
    EXPECT_TRUE(results.empty()) << c.shown;
    EXPECT_FALSE(app->runtime.textInput().active());
  }
}

}  // namespace
}  // namespace glyphtale
