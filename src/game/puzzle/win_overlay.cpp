/*
 * Builds what a player sees after solving a puzzle: the win overlay and the notice shown before
 * the first social posts. The overlay takes one of two layouts, the new rank with sparkles or a
 * praise with the answer's tiles, then adds an optional bonus line and the button that leads on.
 * It reads the results won() left on the screen, so it must be built after them. Each part starts
 * transparent and appears on a staggered delay run by the screen's own transition manager. Both
 * builders return a group that the caller still has to insert.
 */
#include "game/puzzle/win_overlay.hpp"

#include <string>
#include <vector>

#include "foundation/fit_to_box.hpp"
#include "foundation/menu_buttons.hpp"
#include "foundation/save_store.hpp"
#include "foundation/text_layout.hpp"
#include "foundation/touch_blockers.hpp"
#include "game/effects/sparkles.hpp"
#include "game/game_context.hpp"
#include "game/puzzle/answer_row.hpp"
#include "game/puzzle/level_bonus.hpp"
#include "game/puzzle/question_group.hpp"
#include "platform/anim/easing.hpp"
#include "platform/anim/transition_step.hpp"

namespace glyphtale {

using platform::BaseFolder;
using platform::Color;
using platform::Group;
using platform::Image;
using platform::Text;
using platform::TextAlign;
using Step = platform::TransitionStep;

namespace {

// Heights on the screen, from its bottom edge.
constexpr double kRankedUpFromBottom = 352.0;
// This height, the one above and the next belong to the rank-up layout; the praise and answer
// heights belong to the ordinary one. The two layouts are never built together, so their ranges
// may overlap.
constexpr double kYourNewRankFromBottom = 322.0;
constexpr double kRankNameFromBottom = 276.0;
constexpr double kPraiseFromBottom = 340.0;
constexpr double kAnswerFromBottom = 270.0;
constexpr double kBonusFromBottom = 186.0;
// Also sets how far the plate is stretched in createWinGroup(), so moving the button changes the
// plate too.
constexpr double kNextFromBottom = 62.0;

constexpr Color kRankYellow = Color::bytes(255, 214, 40);
constexpr Color kNoticeOrange = Color::bytes(250, 130, 20);

// The answer's tiles pop in one after another, from this time after the overlay's start.
constexpr double kAnswerFirstTileMs = 770.0;
// The fifth tile, at index 4, starts at 770 + 4 * 50 = 970 ms and is fully shown 200 ms later.
constexpr double kAnswerTileGapMs = 50.0;

// Transparent and small at first; pops to full size after `delay` from the overlay's start,
// fading in over the first quarter of the pop.
void popIn(platform::TimerTransitionManager& manager,
           const std::shared_ptr<platform::DisplayObject>& object, double delay, double time) {
  object->setAlpha(0.0);
  object->setScale(0.1, 0.1);
  // Both tweens start together, but the fade is done first: with a time of 800 the object is
  // opaque after 200 ms, while the elastic scaling still swings.
  manager.run(object,
              Step::sequence({Step::wait(delay),
                              Step::parallel({Step::tween({.time = time,
                                                           .easing = platform::easing::outElastic,
                                                           .xScale = 1.0,
                                                           .yScale = 1.0}),
                                              Step::tween({.time = time / 4, .alpha = 1.0})})}));
}

// The look of one shadowedText(). The shadow offsets are measured from the text, and by default
// the shadow lies straight below it.
struct ShadowedText {
  std::string text{};
  std::string font{};
  double size = 20.0;
  Color color{};
  double shadowX = 0.0;
  double shadowY = 2.0;
};

// A text over a black copy of itself; the group's origin is the text's centre.
std::shared_ptr<Group> shadowedText(GameContext& ctx, const ShadowedText& look) {
  auto group = Group::create();
  const platform::TextOptions options{
      .text = look.text, .font = look.font, .size = look.size, .align = TextAlign::Center};
  // The shadow goes in first so that the text is drawn over it. createPostingNotice() reaches it
  // as child 0, so this order must stay.
  auto shadow = group->insert(Text::create(ctx.runtime.textMeasurer(), options));
  shadow->setFillColor(Color::gray(0.0, 0.6));
  shadow->setPosition(look.shadowX, look.shadowY);
  auto text = group->insert(Text::create(ctx.runtime.textMeasurer(), options));
  text->setFillColor(look.color);
  return group;
}

// Can return null when no text group is made, so the result has to be tested before use.
std::shared_ptr<Group> wrappedLine(GameContext& ctx, const std::string& text, double alpha) {
  auto line = autoWrappedText(ctx.ui, {.text = text,
                                       .font = ctx.options.appFont,
                                       .size = 20.0,
                                       .color = Color::gray(1.0),
                                       .width = 280.0,
                                       .lineHeight = 26.0});
  if (line) line->setAlpha(alpha);
  return line;
}

std::shared_ptr<Group> answerTiles(GameContext& ctx, platform::TimerTransitionManager& manager,
                                   const std::vector<std::string>& wordArray) {
  auto row = Group::create();
  // Uses the answer row's own slot size and limits the row to 80% of the screen width; the layout
  // gives a position for each tile and one scale for the whole row.
  const RowLayout layout =
      layoutRow(static_cast<int>(wordArray.size()), AnswerRow::kSlotSize, ctx.metrics.sw * 0.8);
  for (std::size_t i = 0; i < wordArray.size(); ++i) {
    auto tile = row->insert(createTile(ctx, {.file = "images/tile_white3.png",
                                             .size = AnswerRow::kSlotSize,
                                             .character = wordArray[i],
                                             .fontSize = 28.0,
                                             .fitSize = AnswerRow::kSlotSize * 0.9}));
    tile->setX(layout.xs[i]);
    // A space keeps its tile, unseen, so the gap between words and the timing of the tiles after
    // it stay as the index gives them.
    if (wordArray[i] == " ") tile->setVisible(false);
    tile->setAlpha(0.0);
    tile->setScale(0.1, 0.1);
    manager.run(
        tile,
        Step::sequence({Step::wait(kAnswerFirstTileMs),
                        Step::wait(kAnswerTileGapMs * static_cast<double>(i)),
                        Step::tween({.time = 200.0, .alpha = 1.0, .xScale = 1.0, .yScale = 1.0})}));
  }
  // The fit is put on the row, not on the tiles, because each tile's own scale is animated from
  // 0.1 to 1.
  row->setScale(layout.scale, layout.scale);
  return row;
}

// The headline and, beside it, each kind of the bonus with its amount.
std::shared_ptr<Group> levelBonusLine(GameContext& ctx, int step) {
  auto line = Group::create();
  auto headline = line->insert(
      Text::create(ctx.runtime.textMeasurer(), {.text = ctx.lang.get("win_bonus_headline"),
                                                .font = ctx.options.headlineFont,
                                                .size = 20.0,
                                                .color = Color::gray(1.0),
                                                .align = TextAlign::Right}));
  scaleToBox(headline, 120.0);
  headline->setAnchor(1.0, 0.5);
  // The right edge sits 8 left of the centre, which leaves the other side free for a single bonus
  // kind.
  headline->setX(-8.0);

  const std::vector<BonusPart> parts = bonusParts(levelBonusAt(ctx.options, step));
  const double kindWidth = 100.0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    auto kind = line->insert(Group::create());
    kind->insert(Image::create("images/bonus_icon_" + parts[i].kind + ".png", BaseFolder::Resource,
                               40.0, 40.0));
    auto amount = kind->insert(
        Text::create(ctx.runtime.textMeasurer(), {.text = "x" + std::to_string(parts[i].amount),
                                                  .font = ctx.options.headlineFont,
                                                  .size = 22.0,
                                                  .color = Color::gray(1.0)}));
    amount->setAnchor(0.0, 0.5);
    amount->setX(24.0);
    if (parts.size() == 1) {
      // The icon is 40 wide and centred on 60, so it spans 40 to 80, and the amount begins at 60 +
      // 24 = 84.
      kind->setX(40.0 + 20.0);
    } else {
      // Two or more stand side by side around the centre, under the headline.
      kind->setPosition((static_cast<double>(i) - (parts.size() - 1) / 2.0) * kindWidth, 44.0);
    }
  }
  return line;
}

// Turns the outcome chosen in won() into a line of its own kind. Null means there is nothing to
// say, and createWinGroup() then leaves the place empty.
std::shared_ptr<Group> bonusLineFor(GameContext& ctx, const QuestionGroup& screen) {
  auto& random = ctx.runtime.random();
  switch (screen.bonusLine.kind) {
    case BonusLineKind::AlreadyComplete:
      return wrappedLine(ctx, ctx.lang.get("win_coinbonus_alreadycomplete"), 0.8);
    case BonusLineKind::LevelBonus:
      return levelBonusLine(ctx, screen.levelBonusStep);
    case BonusLineKind::NoReward: {
      // The levels still to go: level 4 with the next bonus at level 7 leaves 3. A difference of 1
      // has its own texts, which need no number put in.
      const int left = screen.nextLevel - screen.settings.level;
      if (left == 1) {
        return wrappedLine(ctx,
                           ctx.lang.get("win_coinbonus_noreward_oneleft_" +
                                        std::to_string(random.randomInt(1, 3))),
                           1.0);
      }
      std::string text =
          ctx.lang.get("win_coinbonus_noreward_" + std::to_string(random.randomInt(1, 5)));
      const std::string placeholder = "XNUMBERX";
      // Replaces each occurrence before the text is wrapped, so the line breaks fit the real
      // number. The search resumes behind the inserted digits: with 12 put in at position 10, it
      // goes on from 12.
      for (auto at = text.find(placeholder); at != std::string::npos;
           at = text.find(placeholder, at)) {
        text.replace(at, placeholder.size(), std::to_string(left));
        at += std::to_string(left).size();
      }
      return wrappedLine(ctx, text, 1.0);
    }
    // A rank-up on a bonus level gets no line here; the rank-up layout has its own headline.
    case BonusLineKind::RankUpOnLevel:
    case BonusLineKind::None:
      break;
  }
  return nullptr;
}

}  // namespace

// Needs a screen owned by a shared_ptr, since shared_from_this() is called on it below, and one on
// which won() has already set the level and bonus fields. Parts are inserted from back to front,
// the plate first.
std::shared_ptr<WinGroup> createWinGroup(GameContext& ctx, QuestionGroup& screen) {
  const ScreenMetrics& m = ctx.metrics;
  auto overlay = std::make_shared<WinGroup>();
  overlay->plate = overlay->insert(createTouchCancelPlate(ctx.ui));
  overlay->plate->setAlpha(0.8);
  // The category container lifts the screen clear of the banner; the plate reaches down to it.
  overlay->plate->setHeight(m.sh + 2 * kNextFromBottom);
  overlay->setAlpha(0.0);
  // Fades the whole overlay in over 400 ms while the parts inside wait for their own delays.
  screen.timers().to(overlay, {.time = 400.0, .alpha = 1.0});

  if (screen.isLevelUp) {
    overlay->headline = overlay->insert(shadowedText(
        ctx, {.text = ctx.lang.get("bar_rank_" + std::to_string(ctx.state.rank.currentRank)),
              .font = ctx.options.headlineFont,
              .size = 54.0,
              .color = kRankYellow,
              .shadowX = 2.0,
              .shadowY = 4.0}));
    scaleToUniformBox(overlay->headline, m.sw * 0.8);
    overlay->headline->setPosition(m.cx, m.sh - kRankNameFromBottom);
    // width() and height() are multiplied by the scale to get the size as shown. This has to be
    // read before popIn() sets the scale to 0.1, or the sparkles would get a tenth of the area.
    const double nameWidth = overlay->headline->width() * overlay->headline->xScale();
    const double nameHeight = overlay->headline->height() * overlay->headline->yScale();
    auto sparkles =
        overlay->insert(createSparkleGroup(ctx.runtime, {.w = nameWidth, .h = nameHeight / 2}));
    sparkles->setPosition(m.cx, m.sh - kRankNameFromBottom);
    popIn(screen.timers(), overlay->headline, 1200.0, 800.0);
    // Same place, delay and time as the rank name, so the two grow as one.
    popIn(screen.timers(), sparkles, 1200.0, 800.0);

    const auto above = [&](const char* key, double size, double fromBottom) {
      auto text = overlay->insert(shadowedText(ctx, {.text = ctx.lang.get(key),
                                                     .font = ctx.options.headlineFont,
                                                     .size = size,
                                                     .color = Color::gray(1.0)}));
      scaleToUniformBox(text, m.sw * 0.8);
      text->setPosition(m.cx, m.sh - fromBottom);
      // These lines run from 800 to 1200 ms, and the rank name starts just as they finish.
      popIn(screen.timers(), text, 800.0, 400.0);
    };
    above("rank_rankedup", 24.0, kRankedUpFromBottom);
    above("rank_yournewrank", 16.0, kYourNewRankFromBottom);
  } else {
    auto& random = ctx.runtime.random();
    overlay->headline = overlay->insert(shadowedText(
        ctx, {.text = ctx.lang.get("wintext_" + std::to_string(random.randomInt(1, 10))),
              .font = ctx.options.headlineFont,
              .size = 28.0,
              .color = Color::gray(1.0)}));
    scaleToUniformBox(overlay->headline, m.sw * 0.8);
    overlay->headline->setPosition(m.cx, m.sh - kPraiseFromBottom);
    // The praise is done at 600 ms, before the first answer tile starts at 770 ms.
    popIn(screen.timers(), overlay->headline, 200.0, 400.0);

    // The row gets no popIn(): its tiles animate themselves, and popIn() would drive the row's
    // scale to 1 and lose the fit from layoutRow().
    overlay->answerTiles = overlay->insert(answerTiles(ctx, screen.timers(), screen.wordArray));
    overlay->answerTiles->setPosition(m.cx, m.sh - kAnswerFromBottom);
  }

  // The assignment is also the test: a null line is neither inserted nor animated.
  if ((overlay->bonusLine = bonusLineFor(ctx, screen))) {
    overlay->insert(overlay->bonusLine);
    overlay->bonusLine->setPosition(m.cx, m.sh - kBonusFromBottom);
    popIn(screen.timers(), overlay->bonusLine, 1200.0, 800.0);
  }

  std::weak_ptr<QuestionGroup> weak =
      std::static_pointer_cast<QuestionGroup>(screen.shared_from_this());
  overlay->nextBtn = overlay->insert(
      createNiceBtn(ctx.ui, {.type = "ffw", .txt = ctx.lang.get("win_nextwordbutton"), .h = 70.0}));
  overlay->nextBtn->setName("winGroup.nextBtn");
  // The overlay owns the button and the button owns this function, so strong pointers to the
  // button or the screen would form a cycle that never frees them.
  std::weak_ptr<NiceBtn> weakButton = overlay->nextBtn;
  overlay->nextBtn->func = [weak, weakButton] {
    // It leads on once.
    if (const auto button = weakButton.lock()) button->canClick = false;
    const auto self = weak.lock();
    if (!self) return;
    // An empty std::function throws when called, hence the test. The container steps on first,
    // using the position won() saved, and then this screen slides out.
    if (self->nextQuestion) self->nextQuestion();
    self->animateOut();
  };
  overlay->nextBtn->setPosition(m.cx, m.sh - kNextFromBottom);
  // The last part to appear: it starts 400 ms after the bonus line and has settled at 2400 ms.
  popIn(screen.timers(), overlay->nextBtn, 1600.0, 800.0);
  return overlay;
}

// Tells the player about the posts before the first ones are sent. Its button does what won() left
// undone for this win: it starts the posts and records that the notice was answered.
std::shared_ptr<Group> createPostingNotice(GameContext& ctx,
                                           const std::weak_ptr<QuestionGroup>& screen) {
  const ScreenMetrics& m = ctx.metrics;
  auto notice = Group::create();
  auto plate = notice->insert(createTouchCancelPlate(ctx.ui));
  // Fully opaque, unlike the overlay's 0.8, so the win overlay underneath does not show through.
  plate->setAlpha(1.0);

  auto headline =
      notice->insert(shadowedText(ctx, {.text = ctx.lang.get("facebookbetween_headline"),
                                        .font = ctx.options.headlineFont,
                                        .size = m.isTall ? 28.0 : 24.0,
                                        .color = kNoticeOrange}));
  // Child 0 is the black shadow that shadowedText() inserts first; only the shadow is made
  // fainter.
  headline->child(0)->setAlpha(0.3);
  headline->setPosition(m.cx, m.cy - 120.0);

  auto text = notice->insert(autoWrappedText(ctx.ui, {.text = ctx.lang.get("facebookbetween_text"),
                                                      .font = ctx.options.appFont,
                                                      .size = 20.0,
                                                      .color = Color::gray(1.0),
                                                      .width = m.sw * 0.85,
                                                      .lineHeight = 24.0}));
  if (text) {
    text->setAlpha(0.7);
    // The box is 40 wider than the wrapping width, so a normally wrapped text is not shrunk for
    // its width; one taller than 350 is.
    scaleToBox(text, m.sw * 0.85 + 40.0, 350.0);
    text->setPosition(m.cx, m.cy);
  }

  // The notice owns the button and its function, so the function holds the notice weakly.
  std::weak_ptr<Group> weakNotice = notice;
  auto button = notice->insert(createNiceBtn(
      ctx.ui, {.type = "facebook", .txt = ctx.lang.get("facebookbetween_okbutton"), .h = 60.0}));
  button->func = [&ctx, screen, weakNotice] {
    if (const auto shown = weakNotice.lock()) shown->removeSelf();
    // The posts need the puzzle number and the rank-up flag from the screen, so none are started
    // once it is gone.
    if (const auto self = screen.lock()) {
      startSocialPosts(ctx, self->settings.number, self->willRankUp);
    }
    // Set only by this press, and even when the screen is gone. From then on won() posts directly
    // and shows no notice; until then the notice returns with each win of a logged-in player whose
    // screen is still in front.
    ctx.db->unlock("fb_showedbetweenscreen");
  };
  button->setPosition(m.cx, m.cy + 160.0);

  notice->setAlpha(0.0);
  // The fade runs on the screen's manager, so the screen has to be alive here; otherwise the
  // notice would stay transparent.
  if (const auto self = screen.lock()) self->timers().to(notice, {.time = 200.0, .alpha = 1.0});
  return notice;
}

}  // namespace glyphtale
