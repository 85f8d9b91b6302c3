#include "game/puzzle/question_group.hpp"

#include <utility>

#include "ads/admob_ads.hpp"
#include "app/app.hpp"
#include "foundation/list_helpers.hpp"
#include "foundation/save_store.hpp"
#include "foundation/sound.hpp"
#include "foundation/usage_events.hpp"
#include "game/puzzle/emoji_plate.hpp"
#include "game/puzzle/hint_bar.hpp"
#include "game/puzzle/keyboard_letters.hpp"
#include "game/puzzle/video_button.hpp"
#include "platform/anim/easing.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"
#include "platform/text/utf8.hpp"

namespace glyphtale {

namespace easing = platform::easing;

namespace {

// Heights on the screen, from its bottom edge, which the category container keeps clear of the
// banner. From the top: plate, answer row, hint bar, video button, keyboard.
constexpr double kPlateFromBottom = 300.0;
constexpr double kRowFromBottom = 160.0;
constexpr double kHintBarFromBottom = 112.0;
constexpr double kVideoFromBottom = 89.0;
constexpr double kKeyboardFromBottom = 66.0;

}  // namespace

bool QuestionGroup::isInFront() const {
  return isOnStage() && !isRemoved() && app_->options.currentSlideType != "mainmenu";
}

void QuestionGroup::design(const std::string& eventId, std::optional<double> value) const {
  if (app_->gameAnalytics) app_->gameAnalytics->newDesignEvent(eventId, value);
}

void QuestionGroup::inputLetter(const std::string& character,
                                const std::shared_ptr<KeyboardTile>& tile,
                                std::optional<int> slotNumber) {
  if (tile) {
    kb->hideTileAnimation(*tile);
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
  if (const auto original = placed.originalTile.lock(); original && showOriginal) {
    original->isHidden = false;
    original->setAlpha(1.0);
    original->setScale(0.2, 0.2);
    app_->runtime.timerTransitionManager().to(
        original, {.time = 400.0, .easing = easing::outElastic, .xScale = 1.0, .yScale = 1.0});
  }
  placed.removeSelf();
  if (const auto slot = placed.parentTile.lock()) {
    slot->isEmpty = true;
    slot->childTile.reset();
    slot->tileValue.clear();
  }
  canAddLetters = true;
}

void QuestionGroup::checkIfDone() {
  currentWord.clear();
  for (const auto& slot : wc->letters) {
    if (!slot->isEmpty) currentWord += slot->tileValue;
  }
  if (platform::utf8::length(currentWord) != platform::utf8::length(settings.word)) return;
  canAddLetters = false;
  if (currentWord == settings.word) {
    won();
  } else {
    wrong();
  }
}

void QuestionGroup::wrong() {
  app_->sound->playFX("wrong_word");
  app_->events->trackEvent("wrongWord", "game");
  ++wrongAmounts;
  showWord(app_->lang.get("word_wrong"));
  const std::string& code = app_->lang.language();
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
  auto& manager = app_->runtime.timerTransitionManager();
  const auto count = static_cast<double>(wc->letters.size());
  for (const auto& slot : wc->letters) {
    if (!slot->childTile) continue;
    const auto& picture = green ? slot->childTile->green : slot->childTile->red;
    const double i = slot->number;
    manager.to(picture, {.time = 80.0, .delay = 40.0 * i - 1.0, .alpha = 1.0});
    manager.to(picture, {.time = 80.0, .delay = 40.0 * count + 40.0 * i - 1.0, .alpha = 0.0});
  }
}

void QuestionGroup::showWord(std::string_view text) {
  auto& measurer = app_->runtime.textMeasurer();
  const platform::TextOptions look{.text = std::string(text),
                                   .font = app_->options.headlineFont,
                                   .size = 40.0,
                                   .color = platform::Color::gray(1.0),
                                   .align = platform::TextAlign::Center};
  auto flash = insert(platform::Group::create());
  auto shadow = flash->insert(platform::Text::create(measurer, look));
  shadow->setFillColor(platform::Color::gray(0.0, 50.0 / 255.0));
  shadow->setY(2.0);
  flash->insert(platform::Text::create(measurer, look));
  flash->setPosition(app_->metrics.cx, wc->y());
  flash->setScale(0.5, 0.5);
  flash->setAlpha(0.0);
  auto& manager = app_->runtime.timerTransitionManager();
  manager.to(flash, {.time = 800.0, .xScale = 1.0, .yScale = 1.0});
  manager.to(flash, {.time = 160.0, .alpha = 1.0});
  manager.to(flash, {.time = 160.0,
                     .delay = 640.0,
                     .alpha = 0.0,
                     .onComplete = [](platform::DisplayObject& done) { done.removeSelf(); }});
}

void QuestionGroup::animateIn() {
  constexpr double D = kEntryDelay;
  constexpr double T = kEntryTime;
  auto& manager = app_->runtime.timerTransitionManager();

  const double plateY = imgG->y();
  imgG->setY(0.0);
  imgG->setYScale(0.01);
  imgG->setAlpha(0.0);
  manager.to(imgG,
             {.time = 2 * T, .delay = D, .easing = easing::outElastic, .y = plateY, .yScale = 1.0});
  manager.to(imgG, {.time = T / 4, .delay = D, .alpha = 1.0});

  hg->hintBtns->setAlpha(0.0);
  manager.to(hg->hintBtns,
             {.time = 4 * T, .delay = D + T, .easing = easing::outQuad, .alpha = 1.0});
  hg->setAlpha(0.0);
  manager.to(hg, {.time = 3 * T, .delay = D + T, .easing = easing::outQuad, .alpha = 1.0});

  // Each element grows with a bounce and fades in quickly, so the bounce does not flicker.
  const auto growIn = [&manager](const std::shared_ptr<platform::DisplayObject>& object,
                                 double delay) {
    object->setAlpha(0.0);
    object->setScale(0.01, 0.01);
    manager.to(
        object,
        {.time = T, .delay = delay, .easing = easing::outElastic, .xScale = 1.0, .yScale = 1.0});
    manager.to(object, {.time = T / 4, .delay = delay, .alpha = 1.0});
  };
  for (const auto& slot : wc->letters) {
    if (!slot->isAlphaEmpty) growIn(slot, D + T + slot->number * T / 7);
  }
  for (const auto& tile : kb->tiles) growIn(tile, D / 4 + D + 1.3 * T + tile->number * T / 10);

  vungleBtn->setAlpha(0.0);
}

void QuestionGroup::animateOut() {
  app_->runtime.timerTransitionManager().to(shared_from_this(), {.time = 200.0, .alpha = 0.0});
}

std::shared_ptr<QuestionGroup> newQuestionGroup(App& app, QuestionGroupSettings settings) {
  Options& options = app.options;
  if (app.admob && options.currentQuestionShownAmount >= options.showInterstitialOnQuestionNo) {
    app.admob->preLoadInterstitial();
  }
  app.sound->playFX("game_started");

  auto screen = std::make_shared<QuestionGroup>(app);
  screen->settings = std::move(settings);
  const QuestionGroupSettings& s = screen->settings;
  screen->design("Question:Opened:" + app.lang.language(), s.number);

  screen->wordArray = wordToArray(s.word);
  screen->wordNoSpace = makeWordSpace(s.word);
  screen->letters = keyboardCharacters(s.word, s.letters, options.letterKeyboardAmount);
  shuffle(app.runtime, screen->letters);
  options.currentCategory = s.category;

  screen->willRankUp = options.levelsNeeded == 1;
  const int bonusCompleted = app.db->getBonusCompletedScore(s.category);
  screen->categoryIsComplete = bonusCompleted > s.categoryLength || bonusCompleted > s.level;
  app.events->trackEvent("newQuestion_" + s.category, "game");
  screen->canPressButtons = true;

  const ScreenMetrics& m = app.metrics;
  EmojiPlate plate = createEmojiPlate(s.icons);
  screen->imgG = screen->insert(plate.group);
  screen->imgG->setPosition(m.cx, m.sh - kPlateFromBottom);
  screen->emojiImages = std::move(plate.pictures);

  screen->wc =
      screen->insert(createAnswerRow(app, screen, screen->wordArray, m.sh - kRowFromBottom));
  for (const auto& slot : screen->wc->letters) {
    if (slot->isAlphaEmpty) screen->inputLetter(slot->value, nullptr, slot->number);
  }

  screen->kb = screen->insert(
      createKeyboard(app, screen, screen->letters, screen->wordArray, m.sh - kKeyboardFromBottom));
  options.currentSlideType = "quiz";
  options.shouldNotShowAdsOnLoad = false;

  screen->hg = screen->insert(
      createHintButtons(app, screen, m.sh - kHintBarFromBottom, m.sh - kPlateFromBottom));
  auto video = createVungleButton(app, screen, m.sh - kVideoFromBottom);
  screen->vungleBtn = screen->insert(video.button);
  screen->spinner = screen->insert(video.spinner);

  if (!app.db->isUnlocked("first_play")) app.db->unlock("first_play");

  auto span = screen->insert(platform::Rect::create(m.sw, m.sh));
  span->setPosition(m.cx, m.cy);
  span->setVisible(false);

  screen->animateIn();
  return screen;
}

void installQuestionGroup(App& app) {
  app.newQuestionGroup = [&app](const QuestionGroupSettings& settings) {
    return newQuestionGroup(app, settings);
  };
}

}  // namespace glyphtale
