/*
 * Assembles the puzzle screen and carries each letter from keyboard to row and back.
 * newQuestionGroup builds the plate, row, keyboard and hint bar in that order, then starts the
 * entry animation, which needs them all. Typed letters, separators and reveals all enter through
 * inputLetter, and each one placed leads to checkIfDone, which compares a full row with the
 * answer. A full row clears canAddLetters, and takeOff sets it again. The screen owns its parts,
 * while they refer back to it through weak pointers.
 */
#include "game/puzzle/question_group.hpp"

#include <utility>

#include "ads/admob_ads.hpp"
#include "foundation/list_helpers.hpp"
#include "foundation/save_store.hpp"
#include "foundation/sound.hpp"
#include "foundation/usage_events.hpp"
#include "game/game_context.hpp"
#include "game/puzzle/emoji_plate.hpp"
#include "game/puzzle/hint_bar.hpp"
#include "game/puzzle/keyboard_letters.hpp"
#include "game/puzzle/video_button.hpp"
#include "platform/anim/easing.hpp"
#include "platform/anim/transition_step.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"
#include "platform/text/utf8.hpp"

namespace glyphtale {

namespace easing = platform::easing;
using Step = platform::TransitionStep;

namespace {

// Heights on the screen, from its bottom edge, which the category container keeps clear of the
// banner. From the top: plate, answer row, hint bar, video button, keyboard.
constexpr double kPlateFromBottom = 300.0;
constexpr double kRowFromBottom = 160.0;
constexpr double kHintBarFromBottom = 112.0;
constexpr double kVideoFromBottom = 89.0;
// Height of the upper row's centre. The second row lies 42 lower, at 24, so its 46-unit tiles end
// 1 unit above the bottom.
constexpr double kKeyboardFromBottom = 66.0;

// A full row flashes slot by slot, a beat apart, and fades back a whole row of beats later. Each
// fade starts a millisecond ahead of its beat: at 60 frames a second every fifth beat falls on a
// frame, and starting just before it leaves no start to the rounding of the clock.
constexpr double kFlashBeatMs = 40.0;
constexpr double kFlashLeadMs = 1.0;
constexpr double kFlashFadeMs = 80.0;

// The word grows for as long as it shows, fading in at the start and out at the end.
constexpr double kWordShownMs = 800.0;
// Two fades of 160 leave 480 of the 800 milliseconds at full strength.
constexpr double kWordFadeMs = 160.0;

// The entry: after a delay the plate rises; the hint bar and the row follow when it has risen for
// the entry time, the row's slots a seventh of that apart; the keyboard comes a little after the
// row, its tiles a tenth apart.
constexpr double kKeyboardAfterRowMs =
    QuestionGroup::kEntryDelay / 4 + 0.3 * QuestionGroup::kEntryTime;

}  // namespace

QuestionGroup::QuestionGroup(GameContext& ctx) : Screen(ctx.runtime), ctx_(&ctx) {}

bool QuestionGroup::isInFront() const {
  return isOnStage() && !isRemoved() && ctx_->state.currentSlideType != SlideType::MainMenu;
}

// Does nothing without an analytics object. An empty value sends the event without a number.
void QuestionGroup::design(const std::string& eventId, std::optional<double> value) const {
  if (ctx_->gameAnalytics) ctx_->gameAnalytics->newDesignEvent(eventId, value);
}

void QuestionGroup::inputLetter(const std::string& character,
                                const std::shared_ptr<KeyboardTile>& tile,
                                std::optional<int> slotNumber) {
  // Separators arrive without a tile. This branch must not run for them, because the keyboard does
  // not exist yet when they are placed.
  if (tile) {
    kb->hideTileAnimation(*tile);
    // Cancelling the animations can stop a pressed tile away from its resting height, so it is put
    // back by hand.
    tile->setY(tile->homeY);
    tile->isHidden = true;
  }
  if (!wc->addLetter(character, tile, slotNumber) && tile) {
    // No room on the row: the letter stays on the keyboard.
    tile->isHidden = false;
    tile->setScale(1.0, 1.0);
    tile->setAlpha(1.0);
    return;
  }
  checkIfDone();
}

void QuestionGroup::takeOff(PlacedTile& placed, bool showOriginal) {
  // The row holds the tile; keep it while it is taken apart.
  const auto keep = placed.shared_from_this();
  // With false the keyboard tile stays hidden, which is how a bomb removes a typed letter for
  // good. With true it springs back from a fifth of its size.
  if (const auto original = placed.originalTile.lock(); original && showOriginal) {
    original->isHidden = false;
    original->setAlpha(1.0);
    original->setScale(0.2, 0.2);
    timers().to(original,
                {.time = 400.0, .easing = easing::outElastic, .xScale = 1.0, .yScale = 1.0});
  }
  placed.removeSelf();
  // All three fields are cleared together: checkIfDone reads isEmpty and tileValue, while the
  // hints and the flash look at childTile.
  if (const auto slot = placed.parentTile.lock()) {
    slot->isEmpty = true;
    slot->childTile.reset();
    slot->tileValue.clear();
  }
  // A full row had stopped typing; now there is room again.
  canAddLetters = true;
}

void QuestionGroup::checkIfDone() {
  currentWord.clear();
  for (const auto& slot : wc->letters) {
    // Empty places add nothing, so a row with a gap comes out shorter than the answer and fails
    // the length test below.
    if (!slot->isEmpty) currentWord += slot->tileValue;
  }
  // Counts characters, not bytes, and includes separators. ICE TEA needs 7, and since its space
  // stands from the start, six letters complete it.
  if (platform::utf8::length(currentWord) != platform::utf8::length(settings.word)) return;
  // Stays false after a wrong word, because the letters remain on the row until the player or a
  // hint removes one.
  canAddLetters = false;
  if (currentWord == settings.word) {
    won();
  } else {
    wrong();
  }
}

void QuestionGroup::wrong() {
  ctx_->sound->playFX("wrong_word");
  ctx_->events->trackEvent("wrongWord", "game");
  // Counted before the events are sent, so the first wrong word on this screen is reported as 1.
  ++wrongAmounts;
  showWord(ctx_->lang.get("word_wrong"));
  const std::string& code = ctx_->lang.language();
  const double number = settings.number;
  design("WrongWord:WrongNoVal", std::nullopt);
  design("WrongWord:WrongNoLang", number);
  design("WrongWord:Wrong:" + code, number);
  design("WrongWord:AmountOfTimesNoLang", wrongAmounts);
  design("WrongWord:AmountOfTimes:" + code, wrongAmounts);
  design("Question:WrongNoLang", number);
  design("Question:Wrong:" + code, number);
  flashRow(false);
}

void QuestionGroup::flashRow(bool green) {
  auto& manager = timers();
  const auto count = static_cast<double>(wc->letters.size());
  const Step on = Step::tween({.time = kFlashFadeMs, .alpha = 1.0});
  const Step off = Step::sequence(
      {Step::wait(kFlashBeatMs * count), Step::tween({.time = kFlashFadeMs, .alpha = 0.0})});
  for (const auto& slot : wc->letters) {
    // An empty place is skipped, but the beats go by place number, so the others keep their
    // timing.
    if (!slot->childTile) continue;
    const auto& picture = green ? slot->childTile->green : slot->childTile->red;
    const double i = slot->number;
    // Both steps start together, and the second waits a whole row of beats before fading out. With
    // seven places, the first lights up from 39 to 119 ms and fades from 319 to 399, while the
    // last starts at 279 and is gone at 639.
    manager.run(picture, Step::sequence({Step::wait(kFlashBeatMs * i - kFlashLeadMs),
                                         Step::parallel({on, off})}));
  }
}

void QuestionGroup::showWord(std::string_view text) {
  auto& measurer = ctx_->runtime.textMeasurer();
  const platform::TextOptions look{.text = std::string(text),
                                   .font = ctx_->options.headlineFont,
                                   .size = 40.0,
                                   .color = platform::Color::gray(1.0),
                                   .align = platform::TextAlign::Center};
  auto flash = insert(platform::Group::create());
  auto shadow = flash->insert(platform::Text::create(measurer, look));
  // A black copy of the same text, 2 units lower, serves as the shadow. It goes into the group
  // before the white one.
  shadow->setFillColor(platform::Color::gray(0.0, 50.0 / 255.0));
  shadow->setY(2.0);
  flash->insert(platform::Text::create(measurer, look));
  flash->setPosition(ctx_->metrics.cx, wc->y());
  flash->setScale(0.5, 0.5);
  flash->setAlpha(0.0);
  auto& manager = timers();
  // The growth and the fades run side by side for the same 800 ms: 160 in, 480 held, 160 out. The
  // group then removes itself, so the caller has nothing to clean up.
  manager.run(flash, Step::parallel({
                         Step::tween({.time = kWordShownMs, .xScale = 1.0, .yScale = 1.0}),
                         Step::sequence({
                             Step::tween({.time = kWordFadeMs, .alpha = 1.0}),
                             Step::wait(kWordShownMs - 2 * kWordFadeMs),
                             Step::tween({.time = kWordFadeMs, .alpha = 0.0}),
                             Step::call([](platform::DisplayObject& done) { done.removeSelf(); }),
                         }),
                     }));
}

void QuestionGroup::animateIn() {
  constexpr double D = kEntryDelay;
  constexpr double T = kEntryTime;
  auto& manager = timers();

  // The plate's final height is read before it is moved, so the position must be set before
  // animateIn is called.
  const double plateY = imgG->y();
  imgG->setY(0.0);
  imgG->setYScale(0.01);
  imgG->setAlpha(0.0);
  hg->hintBtns->setAlpha(0.0);
  hg->setAlpha(0.0);

  // Each element grows with a bounce and fades in quickly, so the bounce does not flicker.
  const auto growIn = [](const std::shared_ptr<platform::DisplayObject>& object, double after) {
    // This takes effect when the step is built, not when it runs, so the element is already
    // invisible during the delay before its turn.
    object->setAlpha(0.0);
    object->setScale(0.01, 0.01);
    return Step::sequence(
        {Step::wait(after),
         Step::parallel(
             {Step::tween(object,
                          {.time = T, .easing = easing::outElastic, .xScale = 1.0, .yScale = 1.0}),
              Step::tween(object, {.time = T / 4, .alpha = 1.0})})});
  };
  std::vector<Step> row;
  for (const auto& slot : wc->letters) {
    // Separators have no visible frame to bring in and are left out. Their numbers still count, so
    // place 3 starts 3T/7 after the row's start even if place 2 is a separator.
    if (!slot->isAlphaEmpty) row.push_back(growIn(slot, slot->number * T / 7));
  }
  std::vector<Step> keyboard;
  for (const auto& tile : kb->tiles) keyboard.push_back(growIn(tile, tile->number * T / 10));

  // One sequence drives the whole entry. The plate starts at D, and the hint bar and the row's
  // clock at D + T. The keyboard's clock starts kKeyboardAfterRowMs later, and its first tile
  // follows T/10 after that.
  manager.run(
      shared_from_this(),
      Step::sequence({
          Step::wait(D),
          Step::parallel({
              Step::tween(
                  imgG, {.time = 2 * T, .easing = easing::outElastic, .y = plateY, .yScale = 1.0}),
              Step::tween(imgG, {.time = T / 4, .alpha = 1.0}),
              Step::sequence({
                  Step::wait(T),
                  Step::parallel({
                      Step::tween(hg->hintBtns,
                                  {.time = 4 * T, .easing = easing::outQuad, .alpha = 1.0}),
                      Step::tween(hg, {.time = 3 * T, .easing = easing::outQuad, .alpha = 1.0}),
                      Step::parallel(std::move(row)),
                      Step::sequence(
                          {Step::wait(kKeyboardAfterRowMs), Step::parallel(std::move(keyboard))}),
                  }),
              }),
          }),
      }));

  // The video button is not part of the sequence above; it starts out transparent and nothing here
  // fades it in.
  vungleBtn->setAlpha(0.0);
}

void QuestionGroup::animateOut() {
  // Only fades the screen over 200 ms; it is neither removed nor stopped from taking presses here.
  timers().to(shared_from_this(), {.time = 200.0, .alpha = 0.0});
}

std::shared_ptr<QuestionGroup> newQuestionGroup(GameContext& ctx, QuestionGroupSettings settings) {
  const Options& options = ctx.options;
  GameState& state = ctx.state;
  if (ctx.banner.admob &&
      state.currentQuestionShownAmount >= options.showInterstitialOnQuestionNo) {
    ctx.banner.admob->preLoadInterstitial();
  }
  ctx.sound->playFX("game_started");

  auto screen = std::make_shared<QuestionGroup>(ctx);
  screen->settings = std::move(settings);
  // The argument has been moved from, so everything below reads the settings through the screen's
  // own copy.
  const QuestionGroupSettings& s = screen->settings;
  screen->setName("puzzle");
  screen->setId(s.wordKey);
  screen->design("Question:Opened:" + ctx.lang.language(), s.number);

  screen->wordArray = wordToArray(s.word);
  screen->wordNoSpace = makeWordSpace(s.word);
  // Cut to size before the shuffle. The other way round, the cut could drop letters of the answer
  // while keeping fillers.
  screen->letters = keyboardCharacters(s.word, s.letters, options.letterKeyboardAmount);
  shuffle(ctx.runtime, screen->letters);
  state.currentCategory = s.category;

  screen->willRankUp = state.rank.levelsNeeded == 1;
  const int bonusCompleted = ctx.db->getBonusCompletedScore(s.category);
  // True only when the stored score is past this level or past the category's length: at level 10
  // of 50, a score of 11 counts as complete and a score of 10 does not.
  screen->categoryIsComplete = bonusCompleted > s.categoryLength || bonusCompleted > s.level;
  ctx.events->trackEvent("newQuestion_" + s.category, "game");
  screen->canPressButtons = true;

  const ScreenMetrics& m = ctx.metrics;
  EmojiPlate plate = createEmojiPlate(s.icons);
  screen->imgG = screen->insert(plate.group);
  screen->imgG->setPosition(m.cx, m.sh - kPlateFromBottom);
  screen->imgG->setName("puzzle.imgG");
  screen->emojiImages = std::move(plate.pictures);

  screen->wc =
      screen->insert(createAnswerRow(ctx, screen, screen->wordArray, m.sh - kRowFromBottom));
  screen->wc->setName("puzzle.wc");
  // Places the separators, which the player never types. This must follow the assignment of wc,
  // which inputLetter uses, and it may precede the keyboard because no tile is passed.
  for (const auto& slot : screen->wc->letters) {
    if (slot->isAlphaEmpty) screen->inputLetter(slot->value, nullptr, slot->number);
  }

  screen->kb = screen->insert(
      createKeyboard(ctx, screen, screen->letters, screen->wordArray, m.sh - kKeyboardFromBottom));
  screen->kb->setName("puzzle.kb");
  state.currentSlideType = SlideType::Quiz;
  state.shouldNotShowAdsOnLoad = false;

  screen->hg = screen->insert(
      createHintButtons(ctx, screen, m.sh - kHintBarFromBottom, m.sh - kPlateFromBottom));
  auto video = createVungleButton(ctx, screen, m.sh - kVideoFromBottom);
  screen->vungleBtn = screen->insert(video.button);
  screen->spinner = screen->insert(video.spinner);
  screen->hg->setName("puzzle.hg");
  screen->vungleBtn->setName("puzzle.vungleBtn");

  if (!ctx.db->isUnlocked("first_play")) ctx.db->unlock("first_play");

  auto span = screen->insert(platform::Rect::create(m.sw, m.sh));
  span->setPosition(m.cx, m.cy);
  span->setVisible(false);

  // Comes last because animateIn uses the plate, row, keyboard, hint bar and video button, and
  // takes the plate's present position as its goal.
  screen->animateIn();
  return screen;
}

}  // namespace glyphtale
