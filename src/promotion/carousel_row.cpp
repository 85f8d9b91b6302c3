/*
 * Turns an entry of the carousel list into a row that can be tapped or dragged. carouselApp
 * settles the texts, the badge and the store link for the current language; createCarouselRow then
 * lays the pieces out around the row's centre, icon on the left, name over description, button on
 * the right. The touch handler sends a tap to the link and a longer drag to the scroll view. It
 * reads homeY at every touch, so homeY must hold the row's resting height once the row is placed.
 */
#include "promotion/carousel_row.hpp"

#include <cmath>

#include "foundation/text_layout.hpp"
#include "foundation/touch_pop.hpp"
#include "platform/display/image.hpp"
#include "promotion/app_list.hpp"
#include "promotion/list_pieces.hpp"

namespace glyphtale {

using platform::BaseFolder;
using platform::Color;
using platform::Image;

namespace {

// Positions count from the row's centre, so the row runs from -155 to 155. The icon plate is
// centred at -155 + 36 = -119 and the text starts at -119 + 36 + 6 = -77.
constexpr double kHalfWidth = CarouselRow::kWidth / 2.0;
constexpr double kIconPlate = 72.0;
constexpr double kIconX = -kHalfWidth + kIconPlate / 2.0;
constexpr double kTextLeft = kIconX + kIconPlate / 2.0 + 6.0;
constexpr double kNameMaxWidth = 140.0;
// A description of full width ends at -77 + 150 = 73, just short of the button, whose left edge is
// at 155 - 10 - 70 = 75. A larger value would let the text run into it.
constexpr double kDescriptionWidth = 150.0;
constexpr double kButtonWidth = 70.0;
constexpr double kButtonHeight = 34.0;
constexpr double kCaptionMaxWidth = 50.0;
constexpr double kBadgeSize = 46.0;
constexpr double kBadgeTextMaxWidth = 40.0;
constexpr Color kShadow = Color::gray(0.0, 0.45);

}  // namespace

CarouselApp carouselApp(const AppListContext& context, const std::string& key,
                        const nlohmann::json& entry) {
  const std::string& language = context.ui->lang->language();
  // Only the badge is asked for without a fallback, so it may stay empty, and createCarouselRow
  // then adds no badge.
  return {
      .key = key,
      .name = listText(entry, "name", language, "Quiz App"),
      .description = listText(entry, "desc", language, "Fun Quiz App for free!"),
      .caption = listText(entry, "button", language, "FREE!"),
      .badge = listText(entry, "newtext", language),
      .link = carouselLink(entry, language, context.ui->metrics->isAndroid, context.defaultLink)};
}

void addNewBadge(const AppListContext& context, platform::Group& row, const std::string& text,
                 double rowWidth, double rowHeight) {
  const UiContext& ui = *context.ui;
  auto badge = row.insert(platform::Group::create());
  badge->insert(
      Image::create("t_morecarousel/c_new.png", BaseFolder::Resource, kBadgeSize, kBadgeSize));
  auto label = badge->insert(shadowedText(ui, {.text = text,
                                               .font = ui.options->carouselFont,
                                               .size = 16.0,
                                               .color = Color::gray(1.0),
                                               .shadow = kShadow}));
  shrinkToWidth(*label, kBadgeTextMaxWidth);
  label->setRotation(45.0);
  // The badge sticks out of the corner by 6 on both sides. In a row of 310 by 80 its centre is at
  // 155 - 23 + 6 = 138 and -40 + 23 - 6 = -23, so before rotation it reaches 161 and -46.
  badge->setPosition(rowWidth / 2.0 - kBadgeSize / 2.0 + 6.0,
                     -rowHeight / 2.0 + kBadgeSize / 2.0 - 6.0);
}

std::shared_ptr<CarouselRow> createCarouselRow(const AppListContext& context,
                                               const CarouselApp& app, const nlohmann::json* entry,
                                               const std::weak_ptr<platform::ScrollView>& list) {
  const UiContext& ui = *context.ui;
  auto row = std::make_shared<CarouselRow>();
  row->key = app.key;
  row->link = app.link;
  row->insert(Image::create("t_morecarousel/c_btn.png", BaseFolder::Resource, CarouselRow::kWidth,
                            CarouselRow::kHeight));
  auto plate = row->insert(
      Image::create("t_morecarousel/c_icon.png", BaseFolder::Resource, kIconPlate, kIconPlate));
  plate->setPosition(kIconX, 0.0);
  fillIcon(context, row, app.key, entry,
           {.x = kIconX,
            .y = -2.0,
            .size = 64.0,
            .downloadedSize = 70.0,
            .debugCategory = "morecarouseldebug",
            .errorEvent = "error_couldNotGetIcon"});

  auto name = row->insert(shadowedText(ui, {.text = app.name,
                                            .font = ui.options->carouselFont,
                                            .size = 22.0,
                                            .color = Color::gray(1.0),
                                            .shadow = kShadow}));
  shrinkToWidth(*name, kNameMaxWidth);
  // The name may have been scaled down, so its drawn width is width() times xScale(). Half of that
  // keeps the left edge at -77: a name drawn 140 wide is centred at -7.
  name->setPosition(kTextLeft + name->width() * name->xScale() / 2.0, -18.0);

  if (auto description = autoWrappedText(ui, {.text = app.description,
                                              .size = 16.0,
                                              .color = Color::gray(0.88),
                                              .width = kDescriptionWidth,
                                              .leftAligned = true,
                                              .lineHeight = 19.0})) {
    row->insert(description);
    shrinkToWidth(*description, kDescriptionWidth);
    // Its position is its centre: the block starts where the name does, under it.
    description->setPosition(kTextLeft + description->width() * description->xScale() / 2.0,
                             name->y() + name->height() / 2.0 + description->height() / 2.0);
  }

  auto button = row->insert(platform::Group::create());
  button->insert(Image::create("t_morecarousel/c_button.png", BaseFolder::Resource, kButtonWidth,
                               kButtonHeight));
  auto caption = button->insert(shadowedText(ui, {.text = app.caption,
                                                  .font = ui.options->carouselFont,
                                                  .size = 20.0,
                                                  .color = Color::gray(1.0),
                                                  .shadow = kShadow}));
  shrinkToWidth(*caption, kCaptionMaxWidth);
  button->setPosition(kHalfWidth - 10.0 - kButtonWidth / 2.0, 8.0);

  if (app.badge) addNewBadge(context, *row, *app.badge, CarouselRow::kWidth, CarouselRow::kHeight);

  // The row owns this handler, so a strong pointer in it would keep the row alive for ever. The
  // context is held by reference and must outlive the row.
  const std::weak_ptr<CarouselRow> weakRow = row;
  row->setTouchHandler([&context, weakRow, list](platform::TouchEvent& event) {
    const auto self = weakRow.lock();
    if (!self) return true;
    // Only a move of more than 16 along one axis counts as a drag; at exactly 16 it is still a
    // press.
    const bool handOver = event.phase == platform::TouchPhase::Moved &&
                          (std::abs(event.x - event.xStart) > CarouselRow::kDragThreshold ||
                           std::abs(event.y - event.yStart) > CarouselRow::kDragThreshold);
    // The link is copied, so that the tap action does not depend on the row still being there.
    const std::string link = self->link;
    touchPop(event, {.offset = CarouselRow::kPressDepth,
                     .restY = self->homeY,
                     .holdsOnMove = !handOver,
                     .func = [&context, link] {
                       context.events->trackEvent("link_open_" + link, "morecaro");
                       context.urls->openUrl(link);
                     }});
    // touchPop has seen the same event first, with holdsOnMove false, before the list takes the
    // touch over.
    if (const auto view = list.lock(); handOver && view) view->takeFocus(event);
    return true;
  });
  return row;
}

}  // namespace glyphtale
