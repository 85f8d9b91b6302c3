/*
 * Builds the bar along the top of the screen and switches it between its menu and puzzle states.
 * createTopBar computes the rank values, creates the parts, wires the icons' touches and ends in
 * menu mode; later calls fade or swap the parts. The handles rankFade_, shopFade_ and backFade_
 * hold the latest fade of their element and are cancelled before a new one starts, so an old fade
 * cannot work against the new one. Progress travels through the shared game state: getRankValues
 * writes it there, and updateRankBar passes it on to the rank bar.
 */
#include "game/top_bar/top_bar.hpp"

#include "foundation/effects.hpp"
#include "foundation/save_store.hpp"
#include "foundation/sound.hpp"
#include "foundation/touch_pop.hpp"
#include "game/effects/sparkles.hpp"
#include "game/game_context.hpp"
#include "game/overlay_screen.hpp"
#include "game/script/game_script.hpp"
#include "game/top_bar/rank_values.hpp"

namespace glyphtale {
namespace {

using platform::BaseFolder;
using platform::Image;

constexpr double kBarFadeDelayMs = 200.0;
constexpr double kBarFadeMs = 400.0;
constexpr double kBackFadeMs = 600.0;
constexpr double kRankShowDelayMs = 200.0;
constexpr double kRankShowMs = 600.0;
constexpr double kRankHideMs = 400.0;
constexpr double kShopFadeMs = 400.0;
constexpr double kFillDelayMs = 400.0;
constexpr double kLevelTextDelayMs = 600.0;
const platform::Color kPressedTint = platform::Color::bytes(222, 222, 222);

// The press of the bar's icons: down while held, the button sound and the action when a touch
// ends on it. Every touch stops here.
void makePressable(GameContext& ctx, const std::shared_ptr<Image>& icon, double restY, bool darken,
                   std::function<void()> action) {
  // The icon owns this handler, so it is captured weakly to avoid a cycle. The context is captured
  // by reference and must outlive the icon.
  std::weak_ptr<Image> weak = icon;
  icon->setTouchHandler([&ctx, weak, restY, darken, action](platform::TouchEvent& event) {
    const auto self = weak.lock();
    if (self == nullptr) return true;
    const auto tint = [&](bool held) {
      if (darken) self->setFillColor(held ? kPressedTint : platform::Color{});
    };
    const auto act = [&] {
      ctx.sound->playButtonSound();
      action();
    };
    return touchPop(
        event, {.offset = TopBar::kPressDepth, .restY = restY, .alongside = tint, .func = act});
  });
}

std::shared_ptr<Image> barIcon(TopBar& bar, const std::string& file, double w, double h, double x) {
  auto icon = bar.insert(Image::create(file, BaseFolder::Resource, w, h));
  icon->setPosition(x, TopBar::kIconsY);
  return icon;
}

}  // namespace

// Modes other than these two are only recorded, apart from the cancelled back-icon fade; the rank
// bar and shop button stay as they are.
void TopBar::setMode(SlideType mode) {
  currentMode = mode;
  platform::Transitions& transitions = ctx_.runtime.transitions();
  // Needed for the menu as well: a fade-in still running from the puzzle mode would raise the
  // alpha again after it is set to 0.
  backFade_.cancel();
  if (mode == SlideType::MainMenu) {
    backIcon->setAlpha(0.0);
    hideRankBar();
  } else if (mode == SlideType::Quiz) {
    backFade_ = transitions.to(backIcon, {.time = kBackFadeMs, .alpha = 1.0});
    showRankBar();
  }
}

void TopBar::showRankBar() {
  platform::Transitions& transitions = ctx_.runtime.transitions();
  rankFade_.cancel();
  // With its delay the rank bar is fully shown after 800 ms, while the shop button, which starts
  // at once, is there after 400 ms.
  rankFade_ = transitions.to(rb, {.time = kRankShowMs, .delay = kRankShowDelayMs, .alpha = 1.0});
  shopFade_.cancel();
  shopFade_ = transitions.to(
      shopButton, {.time = kShopFadeMs, .easing = platform::easing::inOutQuad, .alpha = 1.0});
}

void TopBar::hideRankBar() {
  platform::Transitions& transitions = ctx_.runtime.transitions();
  rankFade_.cancel();
  rankFade_ = transitions.to(
      rb, {.time = kRankHideMs, .easing = platform::easing::inOutQuad, .alpha = 0.0});
  shopFade_.cancel();
  shopFade_ = transitions.to(
      shopButton, {.time = kShopFadeMs, .easing = platform::easing::inOutQuad, .alpha = 0.0});
}

// The close button and the back icon sit almost on the same spot (x 30 and 35), so the back icon
// is hidden while the close button shows.
void TopBar::showCloseButton() {
  cb->setAlpha(1.0);
  popEffect(ctx_.ui, cb);
  backFade_.cancel();
  backIcon->setAlpha(0.0);
}

void TopBar::hideCloseButton() {
  // Transitions still running on the button are dropped first, so that none changes the alpha
  // after it is set to 0.
  ctx_.runtime.transitions().cancelAll(*cb);
  cb->setAlpha(0.0);
  // The back icon returns only in puzzle mode, at once and without a fade. This relies on
  // currentMode, which setMode keeps up to date even while an overlay is open.
  if (currentMode == SlideType::Quiz) {
    backFade_.cancel();
    backIcon->setAlpha(1.0);
  }
}

void TopBar::getRankValues() {
  GameState& state = ctx_.state;
  // The qualifier is required: inside the class the plain name finds this member, which hides the
  // free function. The current category must be set before this runs.
  state.rank = glyphtale::getRankValues(state.currentCategory, ctx_.options.rankLevels, *ctx_.db,
                                        ctx_.game->catalogue().contentMaster);
}

void TopBar::updateRankBar() {
  getRankValues();
  auto swipe = rb->insert(createSparkleSwipe(ctx_.runtime, {.w = 1.4 * ctx_.metrics.sw,
                                                            .h = 20,
                                                            .amount = 20,
                                                            .time = 120,
                                                            .anitime = 1200,
                                                            .sparklew = 100}));
  swipe->setPosition(ctx_.metrics.cx, -4.0);
  // The timers capture the context instead of `this`, so they do not depend on the TopBar still
  // existing when they fire.
  GameContext& ctx = ctx_;
  const std::weak_ptr<RankBar> bar = rb;
  // Percent and level are copied now, so both timers show the figures of this call even if the
  // state's rank changes in the meantime.
  const int percent = ctx.state.rank.rankBarScale;
  const int level = ctx.state.rank.currentLevel;
  platform::Timers& timers = ctx.runtime.timers();
  timers.after(kFillDelayMs,
               [&ctx, bar, percent] {
                 if (const auto rankBar = bar.lock())
                   rankBar->scaleBar(ctx.runtime.transitions(), percent);
               },
               {.owner = rb});
  // The new level text appears at 600 ms, 200 ms after the fill has begun to move.
  timers.after(kLevelTextDelayMs,
               [&ctx, bar, level] {
                 const auto rankBar = bar.lock();
                 if (rankBar == nullptr) return;
                 // The index has to be read before the old text is removed. The new text goes back
                 // in at the same depth and so stays beneath the touch area; index 0 is only the
                 // fallback when the text is not found.
                 const std::size_t at = rankBar->indexOf(*rankBar->levelText).value_or(0);
                 rankBar->levelText->removeSelf();
                 rankBar->levelText = rankBar->insertAt(at, makeLevelText(ctx, level));
                 popEffect(ctx.ui, rankBar->levelText);
               },
               {.owner = rb});
}

void TopBar::goBack() {
  // Asks the game's current slide, not the bar's own currentMode; on other slides the call does
  // nothing.
  if (ctx_.state.currentSlideType == SlideType::Quiz) ctx_.game->backToMenu();
}

void TopBar::closeOverlays() {
  // The topmost first: the get-more-hints menu lies over the others.
  const auto open = ctx_.game->screens().overlays();
  // Closing a screen may change the game's list of overlays, so the loop walks the local `open`.
  // Entries that are not an OverlayScreen are passed over.
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    if (const auto overlay = std::dynamic_pointer_cast<OverlayScreen>(*it)) overlay->close();
  }
}

std::shared_ptr<TopBar> createTopBar(GameContext& ctx) {
  const ScreenMetrics& m = ctx.metrics;
  auto bar = std::make_shared<TopBar>(ctx);
  // Has to come before createRankBar, which builds the bar from the rank values in the state.
  bar->getRankValues();
  // Inserted first, so the plate and the icons come after it in the group. At y 82 its middle lies
  // just under the plate, which ends at 80.
  bar->rb = bar->insert(createRankBar(ctx));
  bar->rb->setY(TopBar::kRankBarY);
  bar->plate = bar->insert(
      Image::create("images/bar_plate.png", BaseFolder::Resource, m.sw, TopBar::kHeight));
  bar->plate->setPosition(m.cx, TopBar::kHeight / 2.0);

  bar->shopButton = barIcon(*bar, "images/icon_shop.png", 40, 40, m.sw - 30.0);
  bar->shopButton->setAlpha(ctx.options.iconsAlpha);
  bar->cb = barIcon(*bar, "images/bar_icon_close.png", 36, 36, 30.0);
  bar->cb->setAlpha(0.0);
  bar->backIcon = barIcon(*bar, "images/icon_back.png", 50, 36, 35.0);
  bar->backIcon->setAlpha(ctx.options.iconsAlpha);
  bar->shopButton->setName("topBar.shopButton");
  bar->cb->setName("topBar.cb");
  bar->backIcon->setName("topBar.backIcon");

  // The icons belong to the bar and own their handlers; a shared pointer in them would keep the
  // bar alive in a circle.
  const std::weak_ptr<TopBar> self = bar;
  makePressable(ctx, bar->backIcon, TopBar::kIconsY, true, [self] {
    if (const auto it = self.lock()) it->goBack();
  });
  // The hint shop is looked up at the press, so it need not be set yet while the bar is being
  // built.
  makePressable(ctx, bar->shopButton, TopBar::kIconsY, false,
                [&ctx] { ctx.calls.hintShop->showCoinsAlert("menubar"); });
  makePressable(ctx, bar->cb, TopBar::kIconsY, false, [self] {
    if (const auto it = self.lock()) it->closeOverlays();
  });

  // The fill is created empty; this brings it to the current percent.
  bar->rb->scaleBar(ctx.runtime.transitions(), ctx.state.rank.rankBarScale);
  // setMode uses the back icon, the rank bar and the shop button, so it can run only once these
  // exist.
  bar->setMode(SlideType::MainMenu);
  bar->setAlpha(0.0);
  ctx.runtime.transitions().to(bar, {.time = kBarFadeMs, .delay = kBarFadeDelayMs, .alpha = 1.0});
  return bar;
}

}  // namespace glyphtale
