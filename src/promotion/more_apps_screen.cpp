/*
 * Builds the full-screen app list and handles its touches. build() copies the list document, then
 * lays out header, optional banner and grid in that order, because the header and banner builders
 * return the height at which the next part starts. From then on a poller keeps tiles built for the
 * entries near the visible part of the list and drops the others. A tap on a tile or the banner
 * goes through openLink(), which closes the screen and opens the link. The shared flag `open_`
 * turns false in close() and is what late picture downloads look at before they draw.
 */
#include "promotion/more_apps_screen.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/text_layout.hpp"
#include "foundation/touch_pop.hpp"
#include "platform/anim/easing.hpp"
#include "platform/display/image.hpp"
#include "promotion/list_pieces.hpp"

namespace glyphtale {

using platform::BaseFolder;
using platform::Color;
using platform::Image;
using platform::TouchEvent;

namespace {

constexpr double kShadowHeight = 20.0;
constexpr double kShadowOverlap = 10.0;
// The two logo sizes serve as a ratio: the drawn height comes from the bar, and the width follows
// from it.
constexpr double kLogoWidth = 92.0;
constexpr double kLogoHeight = 32.0;
constexpr double kCloseInset = 4.0;
constexpr double kBannerRise = 6.0;
constexpr double kBannerShadowHeight = 32.0;
constexpr double kIconSize = 70.0;
// Measured from the centre of the tile, as are the other positions in it: an icon 70 wide at -100
// spans -135 to -65, which leaves 15 to the plate's left edge at -150.
constexpr double kIconX = -100.0;
constexpr double kIconY = -4.0;
constexpr double kNameWrap = 160.0;
// With a plate of 300 by 100, the name may take at most 150 by 70.
constexpr double kNameMaxHeight = MoreAppsTile::kHeight * 0.7;
constexpr double kNameMaxWidth = MoreAppsTile::kWidth * 0.5;
constexpr double kRowGap = 10.0;
constexpr double kSpacerWidth = 10.0;
constexpr double kSpacerFrom = 50.0;
constexpr Color kHeadlineColor{0.45, 0.16, 0.10, 1.0};
constexpr Color kNameColor{0.30, 0.18, 0.10, 1.0};

std::shared_ptr<Image> picture(platform::Group& into, const std::string& file, double width,
                               double height, BaseFolder folder = BaseFolder::Resource) {
  return into.insert(Image::create(file, folder, width, height));
}

double barHeight(const ScreenMetrics& m) {
  return m.isIpad ? 29.0 : 58.0;
}

// Landscape has three columns on every device; portrait has two on an iPad and one elsewhere. The
// iPad scale of 0.5 makes an entry 150 by 50. `top` stays 0 here, and layOutGrid() fills it in.
MoreAppsScreen::Grid gridLayout(bool isIpad, bool isPortrait) {
  const double scale = isIpad ? 0.5 : 1.0;
  if (!isPortrait) return {.columns = 3, .margin = 14.0, .scale = scale};
  return isIpad ? MoreAppsScreen::Grid{.columns = 2, .margin = 8.0, .scale = scale}
                : MoreAppsScreen::Grid{.columns = 1, .margin = 10.0, .scale = scale};
}

}  // namespace

MoreAppsScreen::MoreAppsScreen(const AppListContext& context,
                               std::function<void(MoreAppsScreen&)> closed)
    : OverlayScreen(*context.ui->runtime), context_(context), closed_(std::move(closed)) {}

// The poller calls into this object, so it must be gone before the object is. The exchange in
// onExit() empties `poller_`, which makes a second call after an earlier exit harmless.
MoreAppsScreen::~MoreAppsScreen() {
  onExit();
}

void MoreAppsScreen::onExit() {
  if (poller_) context_.ui->runtime->removePoller(*std::exchange(poller_, std::nullopt));
}

void MoreAppsScreen::build(const nlohmann::json& document, const MoreAppsReading& reading) {
  const ScreenMetrics& m = *context_.ui->metrics;
  // Keeps every touch from the layers beneath while the screen is open.
  blocker = insert(platform::Rect::create(m.sw, m.sh));
  blocker->setPosition(m.cx, m.cy);
  blocker->setAlpha(0.0);
  blocker->setHitTestable(true);
  blocker->setTouchHandler([](TouchEvent&) { return true; });

  view = insert(platform::Group::create());
  auto background = picture(*view, "t_moreapps/img/bg.jpg", m.sw, m.sh);
  background->setPosition(m.cx, m.cy);
  background->setTouchHandler([](TouchEvent&) { return true; });
  // The list goes into `view` before the header pieces, so the header lies over it and entries
  // scroll away beneath the bar.
  list = view->insert(platform::ScrollView::create(
      *context_.ui->runtime, {.left = 0.0, .top = 0.0, .width = m.sw, .height = m.sh}));

  // A copy of its own: the list in force may change while the screen is open.
  document_ = document;
  // Read from the member and not from the parameter: the entries carry json pointers that
  // buildTile() still uses when a tile is built during later scrolling.
  entries_ = moreAppsEntries(document_, reading);
  double top = buildHeader(document_, reading);
  if (const auto settings = moreAppsBanner(document_, reading)) top = buildBanner(*settings);
  layOutGrid(reading, top);
  // Run once by hand so that the first tiles are there before the slide begins; the poller then
  // repeats it as the list scrolls. It needs the grid and entries set above.
  showTilesInView();
  poller_ = context_.ui->runtime->addPoller([this](double) { showTilesInView(); });

  // The whole view starts one screen height down and slides up to 0. The blocker is not part of
  // `view`, so it covers the screen from the start of the slide.
  view->setY(m.sh);
  context_.ui->runtime->transitions().to(
      view, {.time = kSlideMs, .easing = platform::easing::outQuad, .y = 0.0});
}

// The fixed header over the list; returns where the entries start without a banner.
double MoreAppsScreen::buildHeader(const nlohmann::json& document, const MoreAppsReading& reading) {
  const UiContext& ui = *context_.ui;
  const ScreenMetrics& m = *ui.metrics;
  const double bar = barHeight(m);
  picture(*view, "t_moreapps/img/border.png", m.sw, bar)->setPosition(m.cx, bar / 2.0);

  auto headline = view->insert(shadowedText(ui, {.text = moreAppsHeadline(document, reading),
                                                 .font = ui.options->moreAppsFont,
                                                 .size = std::floor(bar * 0.3),
                                                 .color = kHeadlineColor,
                                                 .shadow = Color::gray(1.0, 0.4)}));
  // For a bar of 58 the logo is 34 high and 92 * 34 / 32 = 97.75 wide.
  const double logoHeight = std::floor(bar * 0.6);
  const double logoWidth = kLogoWidth * logoHeight / kLogoHeight;
  auto logo = picture(*view, "t_moreapps/img/logo.png", logoWidth, logoHeight);
  const double headlineWidth = headline->width();
  // Headline, a gap of 2 and logo are centred as one unit. On a screen 320 wide with a headline of
  // 120, the unit is 219.75 wide and starts at 50.125; the headline's centre is then 110.125 and
  // the logo's 221.
  const double left = (m.sw - (headlineWidth + 2.0 + logoWidth)) / 2.0;
  headline->setPosition(left + headlineWidth / 2.0, bar / 2.0);
  logo->setPosition(left + headlineWidth + 2.0 + logoWidth / 2.0, bar / 2.0);

  auto shadow = picture(*view, "t_moreapps/img/shadow.png", m.sw, kShadowHeight);
  shadow->setAlpha(0.1);
  shadow->setPosition(m.cx, bar - kShadowOverlap + kShadowHeight / 2.0);

  const double size = std::floor(bar * 0.8);
  auto closeButton = picture(*view, "t_moreapps/img/close.png", size, size);
  closeButton->setPosition(m.sw - kCloseInset - size / 2.0, bar / 2.0);
  closeButton->setTouchHandler([this](TouchEvent& event) {
    return touchPop(event, {.scale = 1.1, .func = [this] { close(); }});
  });
  // The lower edge of the shadow: 58 - 10 + 20 = 68, or 39 for the iPad's bar of 29.
  return bar - kShadowOverlap + kShadowHeight;
}

// The banner under the header; returns its bottom.
double MoreAppsScreen::buildBanner(const MoreAppsBanner& settings) {
  const ScreenMetrics& m = *context_.ui->metrics;
  const double bar = barHeight(m);
  const double bannerTop = bar - kBannerRise;
  banner = list->content()->insert(platform::Group::create());
  auto shadow = picture(*banner, "t_moreapps/img/shadow.png", m.sw, kBannerShadowHeight);
  shadow->setAlpha(0.2);
  // The children are placed from the banner's centre, so half the height is its bottom edge; the
  // picture inserted next covers the shadow's upper half.
  shadow->setY(settings.height / 2.0);

  const auto cached = context_.pictures->findCached(settings.file);
  if (cached) {
    picture(*banner, cached->file, m.sw, settings.height, cached->folder);
  } else {
    picture(*banner, "t_moreapps/img/emptybanner.jpg", m.sw, settings.height);
    // The download may finish after the banner or the screen is gone. The callback therefore holds
    // the group weakly, shares the open flag, copies the settings and does not capture `this`.
    const std::weak_ptr<platform::Group> weak = banner;
    const UsageEvents* events = context_.events;
    platform::Runtime* runtime = context_.ui->runtime;
    context_.pictures->fetch(
        settings.file, settings.address,
        [weak, open = open_, events, runtime, settings, width = m.sw](PictureFetch outcome) {
          const auto target = weak.lock();
          if (!target || target->isRemoved() || !*open) return;
          // After a failure the empty banner inserted above simply stays. In the other cases a new
          // picture is laid over it and faded in.
          if (outcome == PictureFetch::Failed) {
            events->trackEvent("error_couldNotGetBanner", "moreappsdebug");
            return;
          }
          auto image =
              outcome == PictureFetch::Loaded
                  ? picture(*target, settings.file, width, settings.height, BaseFolder::Documents)
                  : picture(*target, "t_moreapps/img/emptybanner.jpg", width, settings.height);
          image->setAlpha(0.0);
          runtime->transitions().to(image, {.time = kIconFadeMs, .alpha = 1.0});
        });
  }
  const double restY = bannerTop + settings.height / 2.0;
  banner->setPosition(m.cx, restY);
  // The link is copied into the handler because `settings` belongs to build() and does not outlive
  // it.
  banner->setTouchHandler([this, restY, link = settings.link](TouchEvent& event) {
    return banner ? openLink(event, *banner, restY, link) : true;
  });
  return bannerTop + settings.height;
}

void MoreAppsScreen::layOutGrid(const MoreAppsReading& reading, double top) {
  grid_ = gridLayout(context_.ui->metrics->isIpad, reading.isPortrait);
  grid_.top = top;
  // Without entries there is no last cell, and size() - 1 would wrap around to a huge index.
  if (entries_.empty()) return;
  // The list's length: under the last entry, and when it is taller than 50, a spacer of half
  // its height, so that the last entry can scroll fully into view.
  const std::size_t last = entries_.size() - 1;
  const double height = MoreAppsTile::kHeight * grid_.scale;
  // At full scale the entry is 100 high and the spacer 50. On an iPad the height is exactly 50,
  // which is not above the limit, so the spacer is 1.
  const double spacer = height > kSpacerFrom ? height / 2.0 : 1.0;
  auto end = list->content()->insert(platform::Rect::create(kSpacerWidth, spacer));
  end->setAlpha(0.0);
  end->setPosition(cellCentre(last).first, cellCentre(last).second + height / 2.0 + spacer / 2.0);
}

// Entries fill the grid row by row. The gap between columns is the margin times the scale, while
// the left margin is unscaled: in iPad portrait the columns start at 8 and at 8 + 150 + 4 = 162.
// In phone portrait with `top` 68, index 2 is centred at x 160 and y 68 + 2 * 110 + 50 = 338.
std::pair<double, double> MoreAppsScreen::cellCentre(std::size_t index) const {
  const double width = MoreAppsTile::kWidth * grid_.scale;
  const double height = MoreAppsTile::kHeight * grid_.scale;
  const auto columns = static_cast<std::size_t>(grid_.columns);
  const auto column = static_cast<double>(index % columns);
  const auto row = static_cast<double>(index / columns);
  const double x = grid_.margin + column * (width + grid_.margin * grid_.scale);
  const double y = grid_.top + row * (height + kRowGap);
  return {x + width / 2.0, y + height / 2.0};
}

// Only the entries near the visible part of the list are built; those that scroll far out go,
// and with them their icons.
void MoreAppsScreen::showTilesInView() {
  const ScreenMetrics& m = *context_.ui->metrics;
  const double height = MoreAppsTile::kHeight * grid_.scale;
  // The range reaches half a screen beyond the visible part on both sides. For a height of 480 at
  // scroll position 0 it runs from -240 to 720; with full-size entries in one column from 68,
  // indexes 0 to 5 are built and index 6, whose top is at 728, is not.
  const double from = list->scrollY() - m.sh / 2.0;
  const double to = list->scrollY() + m.sh * 1.5;
  for (auto it = tiles.begin(); it != tiles.end();) {
    const double y = it->second->homeY;
    if (y + height / 2.0 < from || y - height / 2.0 > to) {
      it->second->removeSelf();
      it = tiles.erase(it);
    } else {
      ++it;
    }
  }
  // The tests mirror those of the removal loop, so a tile just dropped is not rebuilt in the same
  // pass. Stopping at the first entry below the range relies on y never decreasing with the index.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const auto [x, y] = cellCentre(i);
    if (y + height / 2.0 < from || tiles.contains(i)) continue;
    if (y - height / 2.0 > to) break;
    auto tile = list->content()->insert(buildTile(entries_[i]));
    tile->setScale(grid_.scale, grid_.scale);
    tile->setPosition(x, y);
    // Kept so that a press can put the tile back exactly, and so that the removal loop need not
    // trust a y that a press has moved.
    tile->homeY = y;
    tiles.emplace(i, tile);
  }
}

std::shared_ptr<MoreAppsTile> MoreAppsScreen::buildTile(const MoreAppsEntry& entry) {
  const UiContext& ui = *context_.ui;
  auto tile = std::make_shared<MoreAppsTile>();
  tile->key = entry.key;
  tile->link = entry.link;
  auto shadow = picture(*tile, "t_moreapps/img/shadow.png", 260.0, kShadowHeight);
  shadow->setAlpha(0.2);
  shadow->setY(MoreAppsTile::kHeight / 2.0);
  picture(*tile, "t_moreapps/img/plate.png", MoreAppsTile::kWidth, MoreAppsTile::kHeight);
  fillIcon(context_, tile, entry.key, entry.entry,
           {.x = kIconX,
            .y = kIconY,
            .size = kIconSize,
            .downloadedSize = kIconSize,
            .placeholder = true,
            .debugCategory = "moreappsdebug",
            .errorEvent = "error_couldNotGetIcon",
            .isLive = [open = open_] { return *open; }});

  // The name over a white copy one unit lower, squeezed into its share of the plate.
  const auto copy = [&](Color color) {
    return autoWrappedText(ui, {.text = entry.name,
                                .font = ui.options->moreAppsHeadlineFont,
                                .size = 36.0,
                                .color = color,
                                .width = kNameWrap,
                                .leftAligned = true,
                                .lineHeight = 36.0});
  };
  const auto white = copy(Color::gray(1.0, 0.8));
  const auto name = copy(kNameColor);
  if (white && name) {
    // Width and height shrink independently and never grow: a name 160 wide gets 150 / 160 =
    // 0.9375, one 140 high gets 0.5. The x below keeps the left edge at -55, 10 right of the icon,
    // whatever the scaled width.
    const double xScale = std::min(1.0, kNameMaxWidth / name->width());
    const double yScale = std::min(1.0, kNameMaxHeight / name->height());
    const double x = kIconX + kIconSize / 2.0 + 10.0 + name->width() * xScale / 2.0;
    for (const auto& [text, y] : {std::pair{white, kIconY + 1.0}, std::pair{name, kIconY}}) {
      tile->insert(text);
      text->setScale(xScale, yScale);
      text->setPosition(x, y);
    }
  }

  auto area = tile->insert(platform::Rect::create(std::floor(MoreAppsTile::kWidth * 0.87),
                                                  std::floor(MoreAppsTile::kHeight * 0.7)));
  area->setAlpha(0.0);
  // The area is invisible, so it has to be made hit-testable to receive touches.
  area->setHitTestable(true);
  // The tile owns the area and the area owns its handler; a strong pointer here would close a
  // cycle and keep dropped tiles alive.
  const std::weak_ptr<MoreAppsTile> weak = tile;
  area->setTouchHandler([this, weak](TouchEvent& event) {
    const auto self = weak.lock();
    return self ? openLink(event, *self, self->homeY, self->link) : true;
  });
  return tile;
}

// A press sinks `mover` by 4 and the other outcomes put it back at `restY`. Movement of more than
// 16 along either axis turns the press into a drag and hands the touch to the list; exactly 16
// still counts as a tap. It returns true in every phase, so the touch goes no further.
bool MoreAppsScreen::openLink(TouchEvent& event, platform::DisplayObject& mover, double restY,
                              const std::string& link) {
  switch (event.phase) {
    case platform::TouchPhase::Began:
      mover.setY(restY + kPressDepth);
      break;
    case platform::TouchPhase::Moved:
      if (std::abs(event.x - event.xStart) > kDragThreshold ||
          std::abs(event.y - event.yStart) > kDragThreshold) {
        mover.setY(restY);
        list->takeFocus(event);
      }
      break;
    case platform::TouchPhase::Ended:
      mover.setY(restY);
      close();
      context_.events->trackEvent("link_open_" + link, "moreapps");
      context_.urls->openUrl(link);
      break;
    case platform::TouchPhase::Cancelled:
      mover.setY(restY);
      break;
  }
  return true;
}

void MoreAppsScreen::close() {
  // The flag flips before the callback runs, so a second close(), or one made from inside
  // `closed_`, does nothing. Taking down the views is left to that callback.
  if (!std::exchange(*open_, false)) return;
  if (closed_) closed_(*this);
}

}  // namespace glyphtale
