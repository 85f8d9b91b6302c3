/*
 * Shows the current language as a flag button and lets the player pick another from a grid.
 * LanguageMenu builds the buttons and owns the hooks; each button keeps a reference to it, so the
 * menu module must outlive its buttons. A tap on the button calls open, which puts a dimmed plate
 * and the flags on the runtime's root, outside the button itself. A tap on a flag goes through
 * changer, which closes the grid, switches the shared Texts, reports the change, runs the hooks
 * and redraws the button.
 */
#include "foundation/language_menu.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/effects.hpp"
#include "foundation/plates.hpp"
#include "foundation/touch_pop.hpp"
#include "platform/display/shapes.hpp"

namespace glyphtale {

using platform::BaseFolder;
using platform::Image;
using platform::TouchPhase;

namespace {

constexpr double kFlagGap = 6.0;
constexpr double kPressDepth = 2.0;
constexpr double kFlagPressScale = 1.1;
constexpr double kOrphanCheckMs = 10.0;

}  // namespace

std::shared_ptr<LanguageButton> LanguageMenu::createLanguageButton(
    LanguageButtonSettings settings) {
  // The settings are a copy, so scaling them leaves the caller's values alone. With the default
  // scale of 0.5 a 56 button becomes 28 and a 50 flag becomes 25.
  if (ui_.metrics->isIpad) {
    for (double* size :
         {&settings.xWidth, &settings.yHeight, &settings.flagWidth, &settings.flagHeight}) {
      *size = std::floor(*size * settings.ipadScale);
    }
  }
  // open divides by this number, so zero or less is raised to one.
  settings.flagsonrow = std::max(1, settings.flagsonrow);
  auto button = std::make_shared<LanguageButton>(*this, std::move(settings));
  button->languages = lang_.getList();
  // showFlag cannot run in the constructor, since shared_from_this works only once a shared_ptr
  // owns the button. It also reads the language list, which has to be filled before it.
  button->showFlag();
  return button;
}

LanguageButton::LanguageButton(LanguageMenu& owner, LanguageButtonSettings settings)
    : owner_(owner), settings_(std::move(settings)) {}

void LanguageButton::showFlag() {
  const std::string& code = owner_.lang_.language();
  const std::string file =
      settings_.useCorner ? "t_language/corner/" + code + ".png" : "t_language/" + code + ".png";
  auto flag = Image::create(file, BaseFolder::Resource, settings_.xWidth, settings_.yHeight);
  const AnchorFractions anchor = anchorOf(settings_.refPoint);
  flag->setAnchor(anchor.x, anchor.y);
  restY_ = settings_.yPos - 2.0;
  flag->setPosition(settings_.xPos.value_or(owner_.ui_.metrics->sw), restY_);
  // With at most one language there is nothing to choose, so the flag is made fully transparent.
  flag->setAlpha(languages.size() <= 1 ? 0.0 : settings_.objAlpha);
  // The handler belongs to a flag inside this button, so a strong pointer here would form a cycle
  // and keep the button alive.
  std::weak_ptr<LanguageButton> weak = std::static_pointer_cast<LanguageButton>(shared_from_this());
  flag->setTouchHandler([weak](platform::TouchEvent& event) {
    const auto self = weak.lock();
    return self ? self->onButtonTouch(event) : false;
  });
  // changer calls this again after a pick, so the former flag has to go before the new one takes
  // its place.
  if (btn) btn->removeSelf();
  btn = insert(std::move(flag));
}

bool LanguageButton::onButtonTouch(platform::TouchEvent& event) {
  if (owner_.disableButtons) return false;
  return touchPop(event, {.offset = kPressDepth, .restY = restY_, .func = [this] { open(); }});
}

void LanguageButton::open() {
  const UiContext& ui = owner_.ui_;
  const ScreenMetrics& m = *ui.metrics;
  ui.sound->playFX("buttonpress");
  // Opening twice replaces the earlier grid instead of leaving it on the root with no pointer to
  // it.
  close();
  menu = ui.runtime->root()->insert(platform::Group::create());

  auto dim = menu->insert(platform::Rect::create(m.sw, m.sh));
  dim->setPosition(m.cx, m.cy);
  dim->setFillColor(platform::Color::gray(0.0));
  dim->setAlpha(0.6);
  // The plate blocks from the first frame, not once the fade has made it visible.
  menu->setHitTestable(true);
  dim->setHitTestable(true);
  std::weak_ptr<LanguageButton> weak = std::static_pointer_cast<LanguageButton>(shared_from_this());
  dim->setTouchHandler([weak](platform::TouchEvent& event) {
    if (event.phase == TouchPhase::Ended) {
      if (const auto self = weak.lock()) self->close();
    }
    // Touches in every phase are reported as handled, but only the end of a touch closes the menu.
    return true;
  });
  // A menu whose button went (its screen closed under it) would block every touch for good.
  std::weak_ptr<platform::Group> weakMenu = menu;
  ui.runtime->timers().after(kOrphanCheckMs,
                             [weak, weakMenu] {
                               // Both pointers are weak, so the check itself keeps neither the
                               // button nor the menu alive.
                               const auto self = weak.lock();
                               if (self && !self->isRemoved()) return;
                               if (const auto orphan = weakMenu.lock()) orphan->removeSelf();
                             },
                             {.iterations = 0, .owner = menu});

  auto grid = platform::Group::create();
  const int perRow = settings_.flagsonrow;
  const int count = static_cast<int>(languages.size());
  // Works out how far to shift a last row that is not full, so that it sits centred. With 6 flags,
  // 4 to a row and a step of 56, the last row holds 2 and moves right by (4 - 2) * 56 / 2 = 56.
  const int lastRow = (count - 1) / perRow;
  const int inLastRow = count - lastRow * perRow;
  const double stepX = settings_.flagWidth + kFlagGap;
  const double stepY = settings_.flagHeight + kFlagGap;
  for (int k = 0; k < count; ++k) {
    const int column = k % perRow;
    const int row = k / perRow;
    double x = column * stepX;
    if (row == lastRow) x += (perRow - inLastRow) * stepX / 2;
    addFlag(*grid, languages[static_cast<std::size_t>(k)], x, row * stepY);
  }
  alignObj(ui, *grid);

  // The plate takes its size from the grid, so it can only be made once the flags are in.
  auto plate = createInfoPlate(ui, {.width = grid->width(), .height = grid->height()});
  plate->setPosition(m.cx, m.cy);
  menu->insert(plate);
  menu->insert(grid);
  animateAlpha(ui, menu, {.time = 200.0});
}

void LanguageButton::addFlag(platform::Group& grid, const std::string& code, double x, double y) {
  const double w = settings_.flagWidth;
  const double h = settings_.flagHeight;
  std::shared_ptr<Image> highlight;
  if (code == owner_.lang_.language()) {
    highlight = grid.insert(Image::create("t_language/highlight.png", BaseFolder::Resource, w, h));
    highlight->setPosition(x, y);
  }
  auto flag = grid.insert(Image::create("t_language/" + code + ".png", BaseFolder::Resource, w, h));
  flag->setPosition(x, y);
  std::weak_ptr<LanguageButton> weak = std::static_pointer_cast<LanguageButton>(shared_from_this());
  // For a flag other than the current language's this pointer is empty, and growHighlight then
  // does nothing.
  std::weak_ptr<Image> weakHighlight = highlight;
  flag->setTouchHandler([weak, weakHighlight, code](platform::TouchEvent& event) {
    // The highlight of the language in force grows with its flag.
    const auto growHighlight = [&](bool held) {
      const double scale = held ? kFlagPressScale : 1.0;
      if (const auto hl = weakHighlight.lock()) hl->setScale(scale, scale);
    };
    const auto pick = [&] {
      // The button may be gone by the time the touch ends, in which case the pick is dropped.
      if (const auto self = weak.lock()) {
        self->owner_.ui_.sound->playFX("buttonpress");
        self->changer(code);
      }
    };
    return touchPop(event, {.scale = kFlagPressScale, .alongside = growHighlight, .func = pick});
  });
}

void LanguageButton::close() {
  // Calling this with no menu open does nothing, so open and changer need not check first.
  if (menu) menu->removeSelf();
  menu.reset();
}

void LanguageButton::changer(const std::string& code) {
  // A hook may remove this button and let it go; it stays alive until the pick is done.
  const auto self = std::static_pointer_cast<LanguageButton>(shared_from_this());
  LanguageMenu& owner = owner_;
  close();
  // The language changes before the event and the hooks, so hooks that ask for the current
  // language get the new one. The second event likewise names the language in force after the
  // switch, not the code that was asked for.
  owner.lang_.set(code);
  owner.events_.trackEvent("language changed", "language");
  owner.events_.trackEvent("language changed to " + owner.lang_.language(), "language");
  // Copies, so that a hook that replaces or clears a hook does not pull it from under the call.
  if (const auto extra = owner.onLanguageTouchExtraFunction) extra();
  if (const auto more = owner.ma_changeLang) more();
  // The loop runs over a copy of the table, so hooks added during the pick first run at the next
  // one, and hooks removed during it still run this time.
  const auto hooks = owner.languageChangeFunctions;
  for (const auto& [name, hook] : hooks) {
    if (hook) hook();
  }
  if (const auto func = settings_.func) func();
  // A hook may have removed the button, and then no new flag is built for it.
  if (!isRemoved()) showFlag();
}

}  // namespace glyphtale
