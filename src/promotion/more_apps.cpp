/*
 * Runs the corner button with its featured app, and opens the full list of apps from it.
 * createMoreAppsButton() returns an invisible container at once; fill() gives it a face and brings
 * it in when the list calls back, or directly for a later button. The button's parts and the
 * opened screen are held by weak pointers, so their owners decide how long they live. The list in
 * force feeds the face, the caption and the screen, and reading() supplies the language and
 * platform they are read for.
 */
#include "promotion/more_apps.hpp"

#include "foundation/touch_pop.hpp"
#include "platform/anim/easing.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "promotion/app_list.hpp"
#include "promotion/list_pieces.hpp"

namespace glyphtale {

using platform::BaseFolder;
using platform::Color;

namespace {

constexpr double kIconBelowCentre = 6.0;
constexpr double kCaptionOverlap = 3.0;
constexpr double kCaptionSize = 14.0;
constexpr double kCaptionWidthShare = 0.8;

}  // namespace

// context_ is declared before list_, so it is already filled when the list is built from it. The
// list calls fill() whenever it installs a document.
MoreApps::MoreApps(MoreAppsContext context)
    : context_(std::move(context)), list_(context_.apps, [this] { fill(); }) {
  const UiContext& ui = *context_.apps.ui;
  if (ui.metrics->isAndroid || ui.options->doesSuspend) {
    listener_ = ui.runtime->systemEvents().addListener([this](const platform::SystemEvent& event) {
      // Every return checks; the list's own throttle keeps requests apart.
      if (event.type == platform::SystemEventType::ApplicationResume) list_.check();
    });
  }
}

MoreApps::~MoreApps() {
  // The listener captures `this`, so it must not stay registered after the destructor.
  if (listener_) context_.apps.ui->runtime->systemEvents().removeListener(*listener_);
  // A screen still open ends its work now: it reads this module's context.
  if (const auto screen = screen_.lock()) {
    screen->onExit();
    screen->removeSelf();
  }
  // This callback captures `this` too; fill() sets it.
  if (context_.language != nullptr) context_.language->ma_changeLang = nullptr;
}

// Read afresh for each use, so a changed language counts from the next call on.
MoreAppsReading MoreApps::reading() const {
  const UiContext& ui = *context_.apps.ui;
  return {.language = ui.lang->language(),
          .appCode = ui.options->tovraneID,
          .isAndroid = ui.metrics->isAndroid,
          .isPortrait = ui.options->isPortraitRotation,
          .defaultLink = context_.apps.defaultLink};
}

std::shared_ptr<platform::Group> MoreApps::createMoreAppsButton(
    const MoreAppsButtonSettings& settings) {
  const UiContext& ui = *context_.apps.ui;
  const ScreenMetrics& m = *ui.metrics;
  // Kept because fill() may run much later and needs the position, scale and animation again.
  settings_ = settings;
  auto container = platform::Group::create();
  auto inner = container->insert(platform::Group::create());
  inner->insert(platform::Image::create(settings.image, BaseFolder::Resource, settings.xWidth,
                                        settings.yHeight));
  // The reference point of the button lies at the container's origin.
  const AnchorFractions anchor = anchorOf(settings.refPoint);
  // With an anchor of (1, 1) and the default 70 by 80, the inner group moves to (-35, -40), which
  // puts the bottom right corner on the origin.
  inner->setPosition((0.5 - anchor.x) * settings.xWidth, (0.5 - anchor.y) * settings.yHeight);
  container->setAlpha(0.0);
  container->setPosition(settings.xPos.value_or(m.sw - 2.0), settings.yPos.value_or(m.sh));
  const double restY = container->y();
  container->setTouchHandler([this, restY](platform::TouchEvent& event) {
    return touchPop(event, {.offset = kPressDepth, .restY = restY, .func = [this] {
                              openScreen();
                              context_.apps.events->trackEvent("moreapps_opened", "moreapps");
                            }});
  });
  container_ = container;
  inner_ = inner;
  // Must be set before the list is asked below, as fill() does nothing without it.
  madeButton_ = true;

  // A list that is switched off leaves the container in place but invisible.
  if (list_.isSwitchedOff()) return container;
  // The first call asks for a check, and the face comes through the list's callback. Later buttons
  // are filled from the list already in force.
  if (list_.takeFirstCall()) {
    list_.check();
  } else {
    fill();
  }
  return container;
}

void MoreApps::fill() {
  if (!madeButton_) return;
  const auto container = container_.lock();
  const auto inner = inner_.lock();
  const AppListContext& apps = context_.apps;
  if (!container || !inner || container->isRemoved()) {
    apps.events->trackEvent("error_NoGroupToINserButtonTo", "moreappsdebug");
    return;
  }
  const nlohmann::json* document = list_.inForce();
  if (document == nullptr) {
    apps.events->trackEvent("error_NoFileIsNotOkay", "moreappsdebug");
    return;
  }
  const UiContext& ui = *apps.ui;
  if (!isActivatedFor(*document, ui.options->tovraneID)) return;

  const MoreAppsReading read = reading();
  featured_ = featuredKey(*document, read, ui.runtime->random());
  // Taking the old face off also ends the interest of an icon download still under way: its
  // callback finds the holder removed and draws nothing.
  if (const auto old = face_.lock()) old->removeSelf();
  auto face = inner->insert(platform::Group::create());
  face_ = face;
  fillIcon(apps, face, featured_, appEntry(*document, featured_),
           {.y = kIconBelowCentre,
            .size = kIconSize,
            .downloadedSize = kIconSize,
            .placeholder = true,
            .debugCategory = "moreappsdebug",
            .errorEvent = "error_CouldNotGetFeaturedIcon"});

  auto caption = face->insert(shadowedText(ui, {.text = moreAppsCaption(*document, read),
                                                .font = ui.options->moreAppsFont,
                                                .size = kCaptionSize,
                                                .color = Color::gray(1.0),
                                                .shadow = Color::gray(0.0, 0.8)}));
  // At the default width of 70 the caption may take 70 * 0.8 = 56.
  shrinkToWidth(*caption, settings_.xWidth * kCaptionWidthShare);
  // The icon's top is at 6 - 27 = -21. A caption 16 high is then centred at -21 + 3 - 8 = -26, so
  // its lower edge at -18 overlaps the icon by 3.
  const double iconTop = kIconBelowCentre - kIconSize / 2.0;
  caption->setY(iconTop + kCaptionOverlap - caption->height() / 2.0);
  caption_ = caption;

  const ScreenMetrics& m = *ui.metrics;
  const double scale = m.isIpad && !m.isAndroid ? settings_.ipadScale : 1.0;
  container->setScale(scale, scale);
  if (context_.language != nullptr) context_.language->ma_changeLang = [this] { renewCaption(); };

  // Every fill brings the button in again.
  platform::Transitions& transitions = ui.runtime->transitions();
  // A refill can come while the button is still moving in; the old transitions would pull against
  // the new ones.
  transitions.cancelAll(*container);
  const double restY = settings_.yPos.value_or(m.sh);
  container->setAlpha(0.0);
  if (settings_.aniType != "alpha") {
    const double height = settings_.yHeight * scale;
    // Starts just below the screen: with a screen height of 480, an anchor of 1 and a height of 80
    // the origin is at 560 and the button's top at 480. The scaled height is used, so a halved
    // button starts at 520.
    container->setY(m.sh + anchorOf(settings_.refPoint).y * height);
    transitions.to(container, {.time = settings_.aniSpeed,
                               .delay = settings_.aniDelay,
                               .easing = platform::easing::outQuad,
                               .y = restY});
  }
  // Runs beside the slide with the same time and delay; for "alpha" it is the only movement.
  transitions.to(container,
                 {.time = settings_.aniSpeed, .delay = settings_.aniDelay, .alpha = 1.0});
}

void MoreApps::renewCaption() {
  const auto caption = caption_.lock();
  const nlohmann::json* document = list_.inForce();
  if (!caption || document == nullptr) return;
  const std::string text = moreAppsCaption(*document, reading());
  // Both the shadow and the text over it are Text children and need the new words. The featured
  // app stays as it was picked.
  for (const auto& child : caption->children()) {
    if (auto* line = dynamic_cast<platform::Text*>(child.get())) line->setText(text);
  }
}

bool MoreApps::openScreen() {
  const AppListContext& apps = context_.apps;
  apps.events->trackEvent("openmenu", "moreapps");
  const nlohmann::json* document = list_.inForce();
  ScreenStack* screens = context_.screens ? context_.screens() : nullptr;
  // Refuses a second screen while one is open.
  if (document == nullptr || screens == nullptr || openedScreen()) return false;
  auto screen = std::make_shared<MoreAppsScreen>(apps, [this](MoreAppsScreen& closing) {
    // The stack is asked for again at closing time, since the game may have ended since the screen
    // was opened.
    if (ScreenStack* open = context_.screens ? context_.screens() : nullptr) open->pop(closing);
    mediation(&MediationArea::show);
  });
  // Built before it is pushed, so the screen goes on the stack with its content. Only a weak
  // pointer is kept here, and openedScreen() reads it.
  screen->build(*document, reading());
  screens->push(screen, apps.ui->runtime->root());
  screen_ = screen;
  mediation(&MediationArea::hide);
  return true;
}

void MoreApps::mediation(void (MediationArea::*call)()) {
  if (!context_.mediation) return;
  // The area may be missing even when the function is set, so both are tested.
  if (const auto area = context_.mediation()) (area.get()->*call)();
}

}  // namespace glyphtale
