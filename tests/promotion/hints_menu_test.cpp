/*
 * Checks the hints menu's rows: where their content comes from, when they are dimmed, how they
 * answer taps and drags, and what is left when nothing is on offer. A test sets the document
 * before the start that should use it; startHints waits for the download only when the document is
 * non-empty, and without one the built-in actions stand. The effect of a tap is judged by its
 * traces, such as opened addresses, social calls, design events and the stored reveal count.
 */
#include "promotion/hints_menu.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/top_bar/top_bar.hpp"
#include "promotion/hints_fixture.hpp"

namespace glyphtale {
namespace {

using test_support::HintsFixture;

class HintsMenuTest : public HintsFixture {
 protected:
  // Action keys in row order. The menu must be open, since menu() gives null otherwise.
  std::vector<std::string> actions() const {
    std::vector<std::string> shown;
    for (const auto& row : menu()->rows) shown.push_back(row->action);
    return shown;
  }
  // Plays a whole touch from the object's centre, with a frame after each step so that the steps
  // are handled one by one. A dy of -17 moves the finger to -17, -34 and then -68 from the start.
  void drag(const platform::DisplayObject& object, double dx, double dy) {
    const platform::Bounds box = object.contentBounds();
    const double x = (box.xMin + box.xMax) / 2.0;
    const double y = (box.yMin + box.yMax) / 2.0;
    app->runtime.queueTouch({.phase = platform::TouchPhase::Began, .x = x, .y = y});
    wait(kFrameMs);
    // Past the hand-over, then on with the list.
    for (const double part : {1.0, 2.0, 4.0}) {
      app->runtime.queueTouch(
          {.phase = platform::TouchPhase::Moved, .x = x + part * dx, .y = y + part * dy});
      wait(kFrameMs);
    }
    // The last move was at four times the step, so the release happens at that same point and adds
    // no movement of its own.
    dx *= 4.0;
    dy *= 4.0;
    app->runtime.queueTouch({.phase = platform::TouchPhase::Ended, .x = x + dx, .y = y + dy});
    wait(kFrameMs);
  }
};

TEST_F(HintsMenuTest, TheRowsComeFromTheDocumentWithTheirLabelsColoursAndAmounts) {
  // The list with the _t71 suffix replaces the plain one, which is why "rate" is missing from the
  // expected rows.
  document = R"({"bonusActions":["rate"],
                 "bonusActions_t71":["twitter","fbinvite","url2","nosuch","sms"],
                 "bonusActionsText_en":{"url2":"Our XTITLEX page"},
                 "bonusActionsColors":{"sms":[1,2,300]},
                 "bonusActionsValuesReveals":{"sms":0}})";
  startHints();
  ASSERT_TRUE(openMenu("revealhint"));
  // An action that the save store cannot mark done is not offered.
  EXPECT_EQ(actions(), (std::vector<std::string>{"twitter", "fbinvite", "url2", "sms"}));
  EXPECT_EQ(row("twitter")->label->text(), "Tweet about Glyphtale");
  EXPECT_EQ(row("fbinvite")->label->text(), "Invite 10 friends");
  // A text from the document is shown as it stands, XTITLEX included.
  EXPECT_EQ(row("url2")->label->text(), "Our XTITLEX page");
  // Colour parts are held to the byte range: the 300 in the document becomes 255.
  EXPECT_EQ(row("sms")->plate->fillColor(), platform::Color::bytes(1, 2, 255));
  EXPECT_EQ(row("twitter")->plate->fillColor(), platform::Color::bytes(80, 220, 220));
  // The menu says what the action pays.
  EXPECT_EQ(row("sms")->amountText->text(), "0");
  // An amount of 0 is a real value and is shown for sms, while url2, absent from the amounts,
  // falls back to 3.
  EXPECT_EQ(row("url2")->amountText->text(), "3");
  ASSERT_TRUE(menu()->topText);
  EXPECT_EQ(designEvents("Buymenu:Showed:revealhint"), 1);
  const double rowGap = row("fbinvite")->y() - row("twitter")->y();
  EXPECT_DOUBLE_EQ(rowGap, 64.0);

  // Only one overlay at a time, and the close button closes it.
  app->calls.hintShop->showBuyMenu("mainmenubutton");
  EXPECT_EQ(designEvents("Buymenu:Showed:mainmenubutton"), 0);
  tapObject(*mg().bar->cb);
  EXPECT_FALSE(menu());
}

TEST_F(HintsMenuTest, ADoneRowIsDimmedUntilTheDocumentResetsIt) {
  for (const BuildKind build : {BuildKind::Release, BuildKind::Test}) {
    SCOPED_TRACE(build == BuildKind::Release ? "release" : "test");
    document.clear();
    startHints(build);
    app->db->unlock("bonus_newsletter");
    ASSERT_TRUE(openMenu());
    const auto newsletter = row("newsletter");
    ASSERT_TRUE(newsletter);
    EXPECT_TRUE(newsletter->done);
    EXPECT_DOUBLE_EQ(newsletter->alpha(), BonusRow::kDimmed);
    // A baseline, so that the checks below count just what this pass opens.
    const std::size_t opened = launcher->opened().size();
    tapObject(*newsletter->plate);
    EXPECT_EQ(launcher->opened().size(), opened);

    // A tapped row dims; in a test build it can be run again, and pays nothing more.
    const auto fblike = row("fblike");
    tapObject(*fblike->plate);
    EXPECT_TRUE(fblike->deactivated);
    EXPECT_EQ(launcher->opened().size(), opened + 1);
    tapObject(*fblike->plate);
    EXPECT_EQ(launcher->opened().size(), opened + (build == BuildKind::Test ? 2 : 1));
    // Unlike the opened addresses, events are compared as absolute counts. The passes expect 1 and
    // then 2, so the second start has to begin with a fresh record; a running total would be 3.
    EXPECT_EQ(designEvents("BonusCoins:fblike:menubar"), build == BuildKind::Test ? 2 : 1);
    EXPECT_EQ(designEvents("BonusCoinsAmount:fblike:2"), build == BuildKind::Test ? 2 : 1);
  }

  // A new document's reset offers the row again.
  document.clear();
  startHints();
  app->db->unlock("bonus_newsletter");
  // The unlock is saved by a start without a document, and the new document is put in place before
  // the next start. That start uses startAtMainMenu because startHints would delete the documents
  // folder, and the saved unlock with it.
  document = R"({"bonusActions":["newsletter"],"resetBonusActions":["newsletter"]})";
  app.reset();
  // Due again at the next start.
  std::filesystem::remove(documents() / "s.cfg");
  startAtMainMenu();
  wait(BonusCoins::kStartDelayMs);
  ASSERT_TRUE(app->runtime.web().pollUntilIdle(5000));
  wait(kFrameMs);
  ASSERT_TRUE(openMenu());
  const auto reset = row("newsletter");
  EXPECT_FALSE(reset->done);
  EXPECT_DOUBLE_EQ(reset->alpha(), 1.0);
  const int reveals = app->db->getReveals();
  tapObject(*reset->plate);
  // The reveal is granted after a delay, so the count is compared only once that delay and one
  // more frame have passed.
  wait(FreeHints::kGrantDelayMs + kFrameMs);
  EXPECT_EQ(app->db->getReveals(), reveals + 1);
}

TEST_F(HintsMenuTest, ADragFromARowScrollsTheListAndRunsNothing) {
  startHints();
  ASSERT_TRUE(openMenu("gamescreen_free"));
  const auto first = row("fbinvite");
  drag(*first->plate, 0, -17);
  EXPECT_GT(menu()->list->scrollY(), 0.0);
  EXPECT_TRUE(social->shared.empty());
  // The row keeps its own place; the drag moved the list that holds it.
  EXPECT_DOUBLE_EQ(first->y(), first->homeY);
  // A sideways drag ends 68 units away and does not scroll the list, yet it must not count as a
  // tap either.
  drag(*row("newsletter")->plate, 17, 0);
  EXPECT_TRUE(launcher->opened().empty());
  // A short wobble is still a tap.
  tapObject(*row("newsletter")->plate);
  EXPECT_EQ(launcher->opened().size(), 1u);
}

TEST_F(HintsMenuTest, WithEveryBuiltInActionDoneThereIsNoSection) {
  document = R"({"bonusActions":["url1"]})";
  startHints();
  // A single done action still has a dimmed row, as the test above shows. With all the listed ones
  // done there are no rows and no section, but the top text remains.
  for (const std::string& action : app->options.bonusActions) app->db->unlock("bonus_" + action);
  ASSERT_TRUE(openMenu());
  EXPECT_FALSE(menu()->bonusSection);
  EXPECT_TRUE(menu()->rows.empty());
  EXPECT_TRUE(menu()->topText);
}

}  // namespace
}  // namespace glyphtale
