/*
 * Draws the scrolling app column into a container that the caller gets at once, possibly still
 * empty. The first createCarousel() starts a list check and leaves the drawing to build(), the
 * callback given to the list; later calls draw directly when the list shows here. The views are
 * held weakly, so the display tree decides how long they live. Where suspends matter, a system
 * listener measures the absence and starts another check after a long one.
 */
#include "promotion/more_carousel.hpp"

#include <cmath>

#include "platform/display/image.hpp"
#include "promotion/app_list.hpp"
#include "promotion/carousel_row.hpp"
#include "promotion/list_pieces.hpp"

namespace glyphtale {

using platform::BaseFolder;
using platform::Color;
using platform::Image;

namespace {

constexpr double kPlateLeft = -5.0;
constexpr double kPlateTop = 380.0;
constexpr double kPlateHeight = 210.0;
constexpr double kHeadlineHeight = 20.0;
constexpr double kHeadlineOverlap = 2.0;
constexpr double kHeadlineMaxWidth = 300.0;

}  // namespace

// `list_` is built from the member `context_`, since the parameter has been moved from by then;
// `context_` must therefore stay declared before it.
MoreCarousel::MoreCarousel(AppListContext context)
    : context_(std::move(context)), list_(context_, [this] { build(); }) {
  if (context_.ui->metrics->isAndroid || context_.ui->options->doesSuspend) {
    listener_ = context_.ui->runtime->systemEvents().addListener(
        [this](const platform::SystemEvent& event) { onSystemEvent(event); });
  }
}

MoreCarousel::~MoreCarousel() {
  // The listener captures `this`, so it must not outlive the object.
  if (listener_) context_.ui->runtime->systemEvents().removeListener(*listener_);
}

std::shared_ptr<platform::Group> MoreCarousel::createCarousel(const CarouselSettings& settings) {
  auto container = platform::Group::create();
  container_ = container;
  if (list_.isSwitchedOff()) return container;
  const ScreenMetrics& m = *context_.ui->metrics;
  // On a screen 320 wide the defaults give a list 310 wide and a container x of floor(10 / 2) = 5.
  placement_ = {.wWidth = settings.wWidth.value_or(m.sw - 10.0),
                .hHeight = settings.hHeight.value_or(170.0),
                .yyPos = settings.yyPos.value_or(390.0)};
  container->setPosition(settings.xPos.value_or(std::floor((m.sw - placement_.wWidth) / 2.0)),
                         settings.yPos.value_or(0.0));
  if (list_.takeFirstCall()) {
    list_.check();
  } else if (list_.showsHere()) {
    build();
  }
  return container;
}

void MoreCarousel::build() {
  const auto container = container_.lock();
  if (!container || container->isRemoved()) return;
  // The previous build goes before the list is looked at, so repeated builds do not stack up, and
  // having no list in force leaves the container empty.
  if (const auto old = built_.lock()) old->removeSelf();
  const nlohmann::json* document = list_.inForce();
  if (document == nullptr) return;

  const UiContext& ui = *context_.ui;
  const ScreenMetrics& m = *ui.metrics;
  auto built = container->insert(platform::Group::create());
  built_ = built;
  auto plate = built->insert(
      Image::create("t_morecarousel/plate.png", BaseFolder::Resource, m.sw, kPlateHeight));
  // The plate is as wide as the screen, and its left edge at -5 cancels the default container x of
  // 5 on a 320 wide screen.
  plate->setPosition(kPlateLeft + m.sw / 2.0, kPlateTop + kPlateHeight / 2.0);
  auto bar = built->insert(
      Image::create("t_morecarousel/headline.png", BaseFolder::Resource, m.sw, kHeadlineHeight));
  // The bar sits on the plate's top edge and overlaps it by 2: its centre is 380 + 2 - 10 = 372,
  // so it spans 362 to 382.
  bar->setPosition(plate->x(), kPlateTop + kHeadlineOverlap - kHeadlineHeight / 2.0);
  const std::string& language = ui.lang->language();
  auto headline = built->insert(shadowedText(
      ui, {.text = listText(*document, "headline", language, "Check out more of our apps!"),
           .font = ui.options->carouselFont,
           .size = 16.0,
           .color = Color::gray(1.0),
           .shadow = Color::gray(0.0, 0.35)}));
  shrinkToWidth(*headline, kHeadlineMaxWidth);
  headline->setPosition(bar->x(), bar->y());

  auto scroll =
      built->insert(platform::ScrollView::create(*ui.runtime, {.left = 0.0,
                                                               .top = placement_.yyPos,
                                                               .width = placement_.wWidth,
                                                               .height = placement_.hHeight}));
  scroll_ = scroll;
  double y = kRowTop;
  double previousHeight = 0.0;
  for (const std::string& key :
       displayOrder(*document, orderChain(ui.options->tovraneID, language))) {
    const nlohmann::json* entry = appEntry(*document, key);
    if (entry == nullptr) continue;
    auto row = scroll->content()->insert(
        createCarouselRow(context_, carouselApp(context_, key, *entry), entry, scroll));
    // `y` moves on by the height of the row before, which is 0 for the first, so that one lands at
    // 40. Keys without an entry are skipped above and leave no gap.
    y += previousHeight;
    row->setPosition(placement_.wWidth / 2.0, y);
    row->homeY = y;
    previousHeight = CarouselRow::kHeight;
  }
}

void MoreCarousel::onSystemEvent(const platform::SystemEvent& event) {
  const double now = context_.ui->runtime->nowMs();
  if (event.type == platform::SystemEventType::ApplicationSuspend) {
    suspendedAtMs_ = now;
    return;
  }
  if (event.type != platform::SystemEventType::ApplicationResume || !suspendedAtMs_) return;
  // A suspend at 10000 ms and a resume at 70000 ms make 60 seconds away. The stamp is cleared
  // whether or not that is enough, and an absence equal to the needed time does not yet count.
  const double away = (now - *suspendedAtMs_) / 1000.0;
  suspendedAtMs_.reset();
  if (away <= context_.ui->options->neededSuspensionTime) return;
  context_.ui->console->print("CHECK CAROUSEL");
  list_.check();
}

}  // namespace glyphtale
