/*
 * Runs the start-up once, then switches the base screen between the menu and a category. Each
 * switch builds a new view, keeps it in `mg` and hands it to the screen stack, which changes the
 * display at its next `apply`. `start` has to run before any switch, since it creates both `mg`
 * and the stack.
 */
#include "game/script/game_script.hpp"

#include <cmath>

#include "ads/admob_ads.hpp"
#include "foundation/save_store.hpp"
#include "foundation/sound.hpp"
#include "foundation/touch_blockers.hpp"
#include "game/content/content_problem.hpp"
#include "game/content/content_validator.hpp"
#include "game/game_context.hpp"
#include "game/menus/main_menu.hpp"
#include "game/progression/category_screen.hpp"
#include "game/progression/puzzle_sequence.hpp"
#include "game/progression/slides.hpp"
#include "game/script/banner_start.hpp"
#include "game/script/warm_up_images.hpp"
#include "game/top_bar/top_bar.hpp"
#include "platform/display/image.hpp"

namespace glyphtale {

using platform::BaseFolder;
using platform::Image;

GameScript::GameScript(GameContext& ctx) : ctx_(ctx) {}

GameScript::~GameScript() = default;

void GameScript::start() {
  const Options& options = ctx_.options;
  ctx_.deviceState.statusBarHidden = true;
  ctx_.state.currentCategory = "arcade";

  content = loadContentCatalogue();
  // Test builds say at start which puzzle entries are broken or missing; the tests keep such an
  // entry from ever shipping.
  if (!options.releaseBuild) {
    for (const ContentProblem& problem : validateLoadedContent(content)) {
      ctx_.console.print(formatContentProblem(problem));
    }
  }
  warmUp();
  setupLevels(content.catalogue.contentMaster, options, ctx_.state);
  // Has to come before the Lifecycle is made below, which takes its interstitial from
  // `ctx_.banner.admob`; that pointer is null when the remote loader is used.
  startBannerAds(ctx_);
  // At the back of `sg`, because the stack uses `sg` itself for overlays: whatever is pushed later
  // lands in front of the base screens.
  mg = ctx_.layers.sg->insertAt(0, std::make_shared<MainGroup>());
  screens_ = std::make_unique<ScreenStack>(ctx_.runtime, mg, ctx_.layers.sg);
  main();
  // The start-up runs before the first step: its first screen is in place at once.
  screens_->apply();
  shuffleContent(ctx_.runtime, content.catalogue.contentMaster, options, ctx_.state);
  if (!ctx_.device.isSimulator()) {
    ctx_.sound->playFX("correct_screen", {.delay = kStartSoundDelayMs});
  }

  ctx_.deviceState.badge = 0;
  lifecycle_ = std::make_unique<Lifecycle>(ctx_.runtime, options, ctx_.deviceState, ctx_.calls,
                                           ctx_.banner.admob.get());
  showLaunchPicture();
  if (!options.releaseBuild) showTestVersionLabel();
  // Both readings are floored, so the result is whole seconds and can be off by almost one: a
  // start at 10.9 and an end at 12.1 give 12 - 10 = 2.
  const double seconds = std::floor(ctx_.runtime.wallSeconds()) - ctx_.layers.startedAtSeconds;
  if (ctx_.gameAnalytics) ctx_.gameAnalytics->newDesignEvent("AppStart", seconds);
}

void GameScript::warmUp() {
  imagesToCache_ = warmUpImageNames();
  for (const std::string& name : imagesToCache_) {
    ctx_.layers.cg->insert(Image::create("images/" + name, BaseFolder::Resource, 1.0, 1.0));
  }
}

void GameScript::main() {
  // The first call finds no bar. Later calls must take the old one off `tg`, or it would stay
  // there beside the new one.
  if (mg->bar) mg->bar->removeSelf();
  mg->bar = ctx_.layers.tg->insert(createTopBar(ctx_));
  if (!ctx_.metrics.isTall) mg->bar->setYScale(ctx_.options.regularIphoneScale);
  // Under an overlay that may be open: its caller closes it.
  mg->cat.reset();
  mg->main = createMainMenu(ctx_);
  screens_->replace(mg->main);
  ctx_.state.currentSlideType = SlideType::MainMenu;
}

void GameScript::updateRankBar() {
  // Does nothing until `start` has made the group and `main` the bar.
  if (mg && mg->bar) mg->bar->updateRankBar();
}

void GameScript::openCategory(const std::string& category) {
  ctx_.state.currentSlideType = SlideType::Quiz;
  // `mg->main` goes on holding the menu that slides out, so a set pointer in `mg` does not tell
  // which screen is in front; `currentSlideType` is set for that here.
  mg->cat = showCategory(ctx_, {.category = category});
  screens_->replace(mg->cat, slideEntrance(ctx_, SlideDirection::Left));
}

void GameScript::backToMenu() {
  mg->main = createMainMenu(ctx_);
  screens_->replace(mg->main, slideEntrance(ctx_, SlideDirection::Right));
  ctx_.state.currentSlideType = SlideType::MainMenu;
}

void GameScript::replaceMenu() {
  mg->main = createMainMenu(ctx_, true);
  // Without an entrance the stack removes the old view in the same `apply` that inserts the new
  // one. The slide type is left as it was.
  screens_->replace(mg->main);
}

void GameScript::showLaunchPicture() {
  const platform::Stage& stage = ctx_.runtime.stage();
  auto launch = ctx_.runtime.root()->insert(platform::Group::create());
  const char* file = ctx_.metrics.isTall ? "Default-568h@2x.png" : "Default.png";
  auto picture = launch->insert(
      Image::create(file, BaseFolder::Resource, stage.contentWidth(), stage.contentHeight()));
  picture->setPosition(stage.contentWidth() / 2.0, stage.contentHeight() / 2.0);
  launch->insert(createTouchCancelPlate(ctx_.ui));
  // The fade ends 100 + 500 = 600 ms after it is queued. Removing the group takes the touch plate
  // with it, which gives touches back to the game.
  ctx_.runtime.transitions().to(
      launch, {.time = kLaunchFadeMs,
               .delay = kLaunchFadeDelayMs,
               .alpha = 0.0,
               .onComplete = [](platform::DisplayObject& faded) { faded.removeSelf(); }});
  launchPicture = launch;
}

void GameScript::showTestVersionLabel() {
  testVersionLabel = ctx_.runtime.root()->insert(platform::Text::create(
      ctx_.runtime.textMeasurer(),
      {.text = "TEST VERSION", .font = ctx_.options.appFont, .size = 28, .color = {1, 0, 0, 1}}));
  // Inserted after the launch picture, so it shows over it; the top-centre anchor puts the text's
  // upper edge at y 0.
  testVersionLabel->setAlpha(0.1);
  testVersionLabel->setAnchor(0.5, 0.0);
  testVersionLabel->setPosition(ctx_.metrics.cx, 0.0);
}

}  // namespace glyphtale
