/*
 * Builds the menu that offers bonus actions for reveal hints and passes its presses on to
 * FreeHints. showCoinsAlert creates the menu, calls build and pushes it on the game's screens;
 * build lays out the scroll list, buildBonusSection picks the actions and buildRow makes a row for
 * each one offered. A press goes through pressRow to getBonusHints, which calls back to dim the
 * row once the action is granted. Rows read their done state when they are built, so a flag set
 * later shows only through that callback. Opening shows the top bar's close button and close hides
 * it again.
 */
#include "promotion/hints_menu.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ads/bonus_coins.hpp"
#include "ads/bonus_document.hpp"
#include "foundation/effects.hpp"
#include "foundation/fit_to_box.hpp"
#include "foundation/save_store.hpp"
#include "foundation/share_texts.hpp"
#include "foundation/sound.hpp"
#include "foundation/text_layout.hpp"
#include "game/script/game_script.hpp"
#include "game/top_bar/top_bar.hpp"

namespace glyphtale {

using platform::BaseFolder;
using platform::Color;
using platform::Image;
using platform::Text;

namespace {

constexpr double kTextWidth = 260.0;
// Where the list begins over a puzzle, whose top bar holds the rank bar too.
constexpr double kBelowRankBar = 120.0;
constexpr double kTextMaxHeight = 42.0;
constexpr double kTextCentre = 21.0;
constexpr double kSectionTop = 40.0;
constexpr double kHeadlineCentre = 12.0;
constexpr double kFirstRow = 50.0;
constexpr double kRowStep = 64.0;
constexpr double kListHeights = 2.5;
constexpr double kFadeHeight = 80.0;
constexpr double kFadeInMs = 200.0;
constexpr Color kHeadlineColor = Color::bytes(240, 90, 0);

// Type sizes of the two forms of the menu.
struct MenuType {
  double headline;
  double icon;
  double times;
  double amount;
  double label;
};
constexpr MenuType kPhoneType{16.0, 24.0, 14.0, 21.0, 21.0};
constexpr MenuType kAndroidType{24.0, 40.0, 24.0, 28.0, 24.0};

const nlohmann::json& documentOf(const GameContext& ctx) {
  // Static, because the function returns a reference that must stay valid after it ends.
  static const nlohmann::json kEmpty = nlohmann::json::object();
  return ctx.bonusCoins ? ctx.bonusCoins->bonusCoinsOnline() : kEmpty;
}

std::shared_ptr<Text> headlineText(GameContext& ctx, const std::string& text, double size,
                                   Color color) {
  return Text::create(
      ctx.runtime.textMeasurer(),
      {.text = text, .font = ctx.options.headlineFont, .size = size, .color = color});
}

}  // namespace

void BonusRow::deactivate() {
  deactivated = true;
  setAlpha(kDimmed);
}

HintsMenu::HintsMenu(GameContext& ctx, FreeHints& hints, std::string source)
    : OverlayScreen(ctx.runtime), source(std::move(source)), ctx_(ctx), hints_(hints) {}

std::string HintsMenu::labelOf(const std::string& action) const {
  // The document's text wins over the language text. The placeholders are filled in afterwards, so
  // they work in either: with 5 friends needed, "Invite XAMOUNTX" becomes "Invite 5".
  std::string label = bonusActionText(documentOf(ctx_), action, ctx_.lang.language())
                          .value_or(ctx_.lang.get("bonus_hint_headline_" + action));
  if (action == "twitter") label = replacePlaceholder(label, "XTITLEX", ctx_.lang.get("title"));
  if (action == "fbinvite") {
    label =
        replacePlaceholder(label, "XAMOUNTX", std::to_string(ctx_.options.friendsNeededToInvite));
  }
  return label;
}

void HintsMenu::build() {
  const ScreenMetrics& m = ctx_.metrics;
  const bool android = m.isAndroid;
  plate = insert(platform::Rect::create(m.sw, m.sh));
  plate->setPosition(m.cx, m.cy);
  plate->setFillColor(Color::gray(1.0));
  // Swallows touches beside the list, so that they do not reach the screen behind.
  plate->setTouchHandler([](platform::TouchEvent&) { return true; });

  // Short of the bottom, where the banner may be.
  const double height = (m.isTall ? 0.9 : 0.85) * m.sh;
  list = insert(platform::ScrollView::create(ctx_.runtime, {.width = m.sw, .height = height}));
  const auto& content = list->content();
  // Below the top bar at rest; a drag anywhere scrolls, however few rows there are.
  const double top =
      ctx_.state.currentSlideType == SlideType::Quiz ? kBelowRankBar : TopBar::kHeight;
  // Anchored at its top edge, this plate stretches the content to 2.5 screen heights, for example
  // 1200 on a screen 480 high.
  auto faint = content->insert(platform::Rect::create(m.sw, kListHeights * m.sh));
  faint->setAnchor(0.5, 0.0);
  faint->setPosition(m.cx, 0.0);
  faint->setAlpha(0.1);

  if (!android) {
    const std::string key = source == "bombhint" || source == "revealhint" ? "getcoinstext_empty"
                                                                           : "getcoinstext_general";
    topText = content->insert(autoWrappedText(ctx_.ui, {.text = ctx_.lang.get(key),
                                                        .font = ctx_.options.appFont,
                                                        .size = 14.0,
                                                        .color = Color::gray(0.0),
                                                        .width = kTextWidth,
                                                        .lineHeight = 14.0}));
    if (topText) {
      topText->setAlpha(0.6);
      scaleToBox(topText, kTextWidth, kTextMaxHeight);
      topText->setPosition(m.cx, top + kTextCentre);
    }
  }

  // The section shows while one built-in action is still open, whatever the rows.
  const auto& builtIn = ctx_.options.bonusActions;
  // With no built-in actions at all any_of is false, and the section is left out even if the
  // document lists some.
  const bool anyOpen = std::any_of(builtIn.begin(), builtIn.end(), [this](const std::string& a) {
    return !ctx_.db->isUnlocked("bonus_" + a);
  });
  // Android has no text above, so its section starts at top. Elsewhere it starts 40 lower: over a
  // puzzle that is 120 + 40 = 160, with the first row centred at 160 + 50 = 210 and the next at
  // 274.
  if (anyOpen) buildBonusSection(top + (android ? 0.0 : kSectionTop));

  if (!android) {
    auto fade =
        insert(Image::create("images/x_shopfade.png", BaseFolder::Resource, m.sw, kFadeHeight));
    fade->setPosition(m.cx, kFadeHeight / 2.0);
  }
  auto hint = insert(Image::create("images/qq_arrowscroll.png", BaseFolder::Resource, 14, 340));
  hint->setPosition(m.sw - 7.0, m.cy);
}

void HintsMenu::buildBonusSection(double top) {
  const ScreenMetrics& m = ctx_.metrics;
  const MenuType& type = m.isAndroid ? kAndroidType : kPhoneType;
  bonusSection = list->content()->insert(platform::Group::create());

  const std::string title = ctx_.lang.get("shop_subheadline_bonus");
  // The shadow is the same text, inserted first so that it lies under the headline; the loop below
  // moves it 2 right and 2 down.
  auto shadow = bonusSection->insert(headlineText(ctx_, title, type.headline, Color::gray(0.0)));
  shadow->setAlpha(0.1);
  auto headline = bonusSection->insert(headlineText(ctx_, title, type.headline, kHeadlineColor));
  const double left = m.cx - kTextWidth / 2.0;
  for (const auto& [text, shift] : {std::pair{shadow, 2.0}, std::pair{headline, 0.0}}) {
    scaleToUniformBox(text, kTextWidth);
    text->setAnchor(0.0, 0.5);
    text->setPosition(left + shift, top + kHeadlineCentre + shift);
  }

  const std::vector<std::string> actions = bonusActionList(
      documentOf(ctx_), ctx_.options.tovraneID, ctx_.lang.language(), ctx_.options.bonusActions);
  // Counts rows built, not actions seen, so a skipped action leaves no gap: if the second of three
  // is skipped, the third sits 64 below the first.
  int shown = 0;
  for (const std::string& action : actions) {
    // An action that cannot be marked done could pay for ever: it is not offered.
    if (!FreeHints::hasDoneFlag(action)) continue;
    rows.push_back(buildRow(action, top + kFirstRow + shown * kRowStep));
    ++shown;
  }
}

std::shared_ptr<BonusRow> HintsMenu::buildRow(const std::string& action, double y) {
  const ScreenMetrics& m = ctx_.metrics;
  const MenuType& type = m.isAndroid ? kAndroidType : kPhoneType;
  auto row = bonusSection->insert(std::make_shared<BonusRow>());
  row->action = action;
  // For display and the design events only. getBonusHints asks rewardOf again when the row is
  // pressed.
  row->amount = hints_.rewardOf(action);
  row->done = ctx_.db->isUnlocked("bonus_" + action);
  row->releaseBuild_ = ctx_.options.releaseBuild;

  const double halfWidth = BonusRow::kWidth / 2.0;
  row->plate = row->insert(Image::create("images/hintsmenu_button_white.png", BaseFolder::Resource,
                                         BonusRow::kWidth, BonusRow::kHeight));
  const auto own = bonusActionColor(documentOf(ctx_), action);
  const auto builtIn = ctx_.options.bonusActionsColors.find(action);
  if (own || builtIn != ctx_.options.bonusActionsColors.end()) {
    const RgbColor tint = own ? *own : builtIn->second;
    row->plate->setFillColor(Color::bytes(tint.r, tint.g, tint.b));
  }

  auto icon = row->insert(
      Image::create("images/shop_icon_reveals.png", BaseFolder::Resource, type.icon, type.icon));
  // The left side is chained, each piece placed from the one before. With the phone sizes the icon
  // is centred at -128 + 12 + 12 = -104 and the "x" starts at -104 + 12 + 4 = -88; the larger
  // Android icon moves these to -96 and -72.
  icon->setPosition(-halfWidth + 12.0 + type.icon / 2.0, 0.0);
  auto times = row->insert(headlineText(ctx_, "x", type.times, Color::gray(1.0)));
  times->setAnchor(0.0, 0.5);
  times->setPosition(icon->x() + type.icon / 2.0 + 4.0, 2.0);
  row->amountText =
      row->insert(headlineText(ctx_, std::to_string(row->amount), type.amount, Color::gray(1.0)));
  scaleToUniformBox(row->amountText, 24.0);
  row->amountText->setAnchor(0.0, 0.5);
  row->amountText->setPosition(times->x() + times->width() + 2.0, 0.0);

  auto arrow = row->insert(
      Image::create("images/hintsmenu_plate_arrow_white.png", BaseFolder::Resource, 16.0, 16.0));
  arrow->setPosition(halfWidth - 20.0, 0.0);
  row->label = row->insert(headlineText(ctx_, labelOf(action), type.label, Color::gray(1.0)));
  scaleToUniformBox(row->label, 132.0);
  row->label->setAnchor(1.0, 0.5);
  row->label->setPosition(arrow->x() - 14.0, 0.0);

  // At 0.9 the 64 high plate is drawn 57.6 high, which leaves 6.4 between rows that are 64 apart.
  row->setScale(BonusRow::kScale, BonusRow::kScale);
  row->setPosition(m.cx, y);
  // pressRow hands this to touchPop as the height to return to, so it must match the y the row is
  // placed at.
  row->homeY = y;
  if (row->done) {
    // No handler of its own: a touch on it reaches the list.
    row->setAlpha(BonusRow::kDimmed);
    return row;
  }
  // shared_from_this needs the menu to be owned by a shared_ptr already, which is why build is
  // called after make_shared and not in the constructor. The handler holds weak pointers, since
  // the menu owns the row and the row owns the handler.
  const std::weak_ptr<HintsMenu> menu = std::static_pointer_cast<HintsMenu>(shared_from_this());
  const std::weak_ptr<BonusRow> weak = row;
  row->setTouchHandler([menu, weak](platform::TouchEvent& event) {
    const auto self = menu.lock();
    const auto pressed = weak.lock();
    return self && pressed ? self->pressRow(event, *pressed) : true;
  });
  return row;
}

bool HintsMenu::pressRow(platform::TouchEvent& event, BonusRow& row) {
  // In a release build a dimmed row just swallows the touch. In other builds it can be pressed
  // again, and the done flag checked in grant stops a second payment.
  if (row.deactivated && row.releaseBuild_) return true;
  const bool handOver = event.phase == platform::TouchPhase::Moved &&
                        (std::abs(event.x - event.xStart) > BonusRow::kScrollSlop ||
                         std::abs(event.y - event.yStart) > BonusRow::kScrollSlop);
  const std::weak_ptr<BonusRow> weak = std::static_pointer_cast<BonusRow>(row.shared_from_this());
  const auto act = [this, weak] {
    const auto pressed = weak.lock();
    if (!pressed) return;
    ctx_.sound->playButtonSound();
    const std::string action = pressed->action;
    const int amount = pressed->amount;
    // For actions that pay at once the callback runs inside this call, for the others on their
    // report, when the menu may be closed; hence the weak pointer.
    hints_.getBonusHints(action, [weak] {
      if (const auto tapped = weak.lock()) tapped->deactivate();
    });
    // These events record the press, not the payment: an action that waits may still fail after
    // them.
    if (!ctx_.metrics.isAndroid && ctx_.gameAnalytics) {
      ctx_.gameAnalytics->newDesignEvent("BonusCoins:" + action + ":" + source, openedAt);
      ctx_.gameAnalytics->newDesignEvent(
          "BonusCoinsAmount:" + action + ":" + std::to_string(amount), openedAt);
    }
  };
  touchPop(
      event,
      {.offset = BonusRow::kPressDepth, .restY = row.homeY, .holdsOnMove = !handOver, .func = act});
  if (handOver) list->takeFocus(event);
  return true;
}

void HintsMenu::close() {
  ctx_.game->screens().pop(*this);
  ctx_.game->mg->bar->hideCloseButton();
}

void showCoinsAlert(GameContext& ctx, FreeHints& hints, const std::string& source) {
  if (ctx.game == nullptr) return;
  ScreenStack& screens = ctx.game->screens();
  // Checked before the close button is shown, so that a refused call changes nothing on screen.
  if (screens.hasOverlay()) return;
  ctx.game->mg->bar->showCloseButton();
  auto menu = std::make_shared<HintsMenu>(ctx, hints, source.empty() ? "general" : source);
  menu->openedAt = ctx.state.currentScore;
  menu->build();
  if (!ctx.metrics.isAndroid && ctx.gameAnalytics) {
    ctx.gameAnalytics->newDesignEvent("Buymenu:Showed:" + menu->source, menu->openedAt);
  }
  animateAlpha(ctx.ui, menu, {.time = kFadeInMs});
  screens.push(menu);
}

// The context is copied into context_ before it is moved into hints_. This relies on context_
// being declared first, as members are initialised in order of declaration.
GetMoreHints::GetMoreHints(std::function<GameContext&()> context, RatingPrompt& rating,
                           PurchasePopup showReward)
    : context_(context), hints_(std::move(context), rating, std::move(showReward)) {}

void GetMoreHints::showCoinsAlert(const std::string& source) {
  // The qualifier is needed: inside the class the plain name finds this member function, not the
  // free one.
  glyphtale::showCoinsAlert(context_(), hints_, source);
}

}  // namespace glyphtale
