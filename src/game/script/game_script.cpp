#include "game/script/game_script.hpp"

#include <cmath>

#include "ads/admob_ads.hpp"
#include "ads/banner_start.hpp"
#include "app/app.hpp"
#include "foundation/save_store.hpp"
#include "foundation/sound.hpp"
#include "foundation/touch_blockers.hpp"
#include "game/content/content_problem.hpp"
#include "game/content/content_validator.hpp"
#include "game/menus/main_menu.hpp"
#include "game/progression/puzzle_sequence.hpp"
#include "game/puzzle/question_group.hpp"
#include "game/script/warm_up_images.hpp"
#include "game/top_bar/top_bar.hpp"
#include "platform/display/image.hpp"

namespace glyphtale {

using platform::BaseFolder;
using platform::Image;

GameScript::GameScript(App& app) : app_(app) {}

// The hook refers to this object.
GameScript::~GameScript() {
  app_.options.updateRankBar = nullptr;
}

void GameScript::start() {
  Options& options = app_.options;
  app_.deviceState.statusBarHidden = true;

  options.letterKeyboardAmount = 14;
  options.coinsAmount = app_.db->getCoins();
  options.bombsAmount = app_.db->getBombs();
  options.revealAmount = app_.db->getReveals();
  options.adHeight = 50.0;
  options.regularIphoneScale = 1.1833333333333333;
  options.currentCategory = "arcade";

  content = loadContentCatalogue();
  // Test builds say at start which puzzle entries are broken or missing; the tests keep such an
  // entry from ever shipping.
  if (!options.releaseBuild) {
    for (const ContentProblem& problem : validateLoadedContent(content)) {
      app_.console.print(formatContentProblem(problem));
    }
  }
  installQuestionGroup(app_);
  // The win handling moves the rank bar of whichever bar is up.
  options.updateRankBar = [this] {
    if (mg && mg->bar) mg->bar->updateRankBar();
  };
  warmUp();
  setupLevels(content.catalogue.contentMaster, options);
  startBannerAds(app_);
  main();
  shuffleContent(app_.runtime, content.catalogue.contentMaster, options);
  if (!app_.device().isSimulator()) {
    app_.sound->playFX("correct_screen", {.delay = kStartSoundDelayMs});
  }

  app_.deviceState.badge = 0;
  lifecycle_ =
      std::make_unique<Lifecycle>(app_.runtime, options, app_.deviceState, app_.calls, [this] {
        if (app_.admob) app_.admob->showInterstitialOnResume();
      });
  showLaunchPicture();
  if (!options.releaseBuild) showTestVersionLabel();
  const double seconds = std::floor(app_.runtime.wallSeconds()) - app_.layers.startedAtSeconds;
  app_.gameAnalytics->newDesignEvent("AppStart", seconds);
}

void GameScript::warmUp() {
  app_.options.imagesToCache = warmUpImageNames();
  for (const std::string& name : app_.options.imagesToCache) {
    app_.layers.cg->insert(Image::create("images/" + name, BaseFolder::Resource, 1.0, 1.0));
  }
}

void GameScript::main() {
  if (mg) {
    if (mg->bar) mg->bar->removeSelf();
    mg->removeSelf();
  }
  mg = std::make_shared<MainGroup>();
  // Under an overlay that may be open: its caller closes it.
  app_.layers.sg->insertAt(0, mg);
  mg->bar = app_.layers.tg->insert(createTopBar(app_));
  if (!app_.metrics.isTall) mg->bar->setYScale(app_.options.regularIphoneScale);
  mg->main = mg->insert(createMainMenu(app_));
  app_.options.currentSlideType = "mainmenu";
}

void GameScript::showLaunchPicture() {
  const platform::Stage& stage = app_.runtime.stage();
  auto launch = app_.runtime.root()->insert(platform::Group::create());
  const char* file = app_.metrics.isTall ? "Default-568h@2x.png" : "Default.png";
  auto picture = launch->insert(
      Image::create(file, BaseFolder::Resource, stage.contentWidth(), stage.contentHeight()));
  picture->setPosition(stage.contentWidth() / 2.0, stage.contentHeight() / 2.0);
  launch->insert(createTouchCancelPlate(app_.ui));
  app_.runtime.transitions().to(
      launch, {.time = kLaunchFadeMs,
               .delay = kLaunchFadeDelayMs,
               .alpha = 0.0,
               .onComplete = [](platform::DisplayObject& faded) { faded.removeSelf(); }});
  launchPicture = launch;
}

void GameScript::showTestVersionLabel() {
  testVersionLabel = app_.runtime.root()->insert(platform::Text::create(
      app_.runtime.textMeasurer(),
      {.text = "TEST VERSION", .font = app_.options.appFont, .size = 28, .color = {1, 0, 0, 1}}));
  testVersionLabel->setAlpha(0.1);
  testVersionLabel->setAnchor(0.5, 0.0);
  testVersionLabel->setPosition(app_.metrics.cx, 0.0);
}

void startGame(App& app) {
  app.game = std::make_unique<GameScript>(app);
  app.game->start();
}

}  // namespace glyphtale
