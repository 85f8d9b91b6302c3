/*
 * Stacks one row for each listed app in a single group, all transparent at first, and fades them
 * in one after another on a timer that sets itself again. `createCarousel` hands out a container
 * and either asks the list to check or builds at once; the list's callback, a language change and
 * later calls all lead to `build`. Each build throws away the previous group, timer and index
 * before it fills `rows_`, which `showApp` then walks in a circle. The display objects are held
 * weakly here, so a container that has left the screen ends the work.
 */
#include "promotion/single_app_carousel.hpp"

#include "foundation/touch_pop.hpp"
#include "platform/display/image.hpp"
#include "platform/json/json_fields.hpp"
#include "promotion/app_list.hpp"
#include "promotion/list_pieces.hpp"

namespace glyphtale {

using platform::BaseFolder;
using platform::Color;
using platform::Image;

namespace {

constexpr double kIconPlate = 80.0;
// The icon's centre: from the row's left edge, a margin of 4 and half the plate, 44 in all.
constexpr double kIconX = -CarouselRow::kWidth / 2.0 + 4.0 + kIconPlate / 2.0;
constexpr double kNameMaxWidth = 220.0;
constexpr double kTallScale = 0.85;
constexpr Color kDefaultPlate = Color::bytes(25, 215, 115);

// `platecolor`: three numbers 0 to 255, else the default green.
Color plateColor(const nlohmann::json& entry) {
  const nlohmann::json* color = platform::getArray(entry, "platecolor");
  // Further numbers after the third are ignored.
  if (color == nullptr || color->size() < 3) return kDefaultPlate;
  int parts[3] = {};
  for (int i = 0; i < 3; ++i) {
    const nlohmann::json& part = (*color)[static_cast<std::size_t>(i)];
    // The type is tested first, because `get<double>` throws on a value such as a string. One bad
    // part rejects the whole colour, and fractions are cut off: 127.9 becomes 127.
    if (!part.is_number() || part.get<double>() < 0.0 || part.get<double>() > 255.0) {
      return kDefaultPlate;
    }
    parts[i] = static_cast<int>(part.get<double>());
  }
  return Color::bytes(parts[0], parts[1], parts[2]);
}

}  // namespace

// `list_` is built from the member `context_`, as the parameter has been moved from by then; this
// relies on `context_` being declared before `list_`.
SingleAppCarousel::SingleAppCarousel(AppListContext context, LanguageMenu* language)
    : context_(std::move(context)), language_(language), list_(context_, [this] { build(); }) {
  if (context_.ui->metrics->isAndroid || context_.ui->options->doesSuspend) {
    listener_ = context_.ui->runtime->systemEvents().addListener(
        [this](const platform::SystemEvent& event) {
          if (event.type == platform::SystemEventType::ApplicationResume) list_.check();
        });
  }
}

// The timer, the resume listener and the language hook all hold a plain `this`, so each has to be
// taken off before the object goes.
SingleAppCarousel::~SingleAppCarousel() {
  carouselTimer_.cancel();
  if (listener_) context_.ui->runtime->systemEvents().removeListener(*listener_);
  if (language_ != nullptr) language_->languageChangeFunctions.erase(kLanguageHook);
}

std::shared_ptr<platform::Group> SingleAppCarousel::createCarousel(
    const SingleAppSettings& settings) {
  auto container = platform::Group::create();
  container_ = container;
  // The caller gets a valid but empty container when the list is switched off.
  if (list_.isSwitchedOff()) return container;
  const ScreenMetrics& m = *context_.ui->metrics;
  // Set before anything is built, since `showApp` reads the timing as soon as the rows exist.
  timing_ = {.aniSpeed = settings.aniSpeed.value_or(300.0),
             .carouselTime = settings.carouselTime.value_or(4000.0)};
  container->setPosition(settings.xPos.value_or(m.cx), settings.yPos.value_or(400.0));
  // The first call goes through the list's check; later ones build straight from the list in
  // force, if it is to be shown here.
  if (list_.takeFirstCall()) {
    list_.check();
  } else if (list_.showsHere()) {
    build();
  }
  return container;
}

std::vector<std::shared_ptr<CarouselRow>> SingleAppCarousel::rows() const {
  std::vector<std::shared_ptr<CarouselRow>> found;
  for (const auto& weak : rows_) {
    if (auto row = weak.lock(); row && !row->isRemoved()) found.push_back(std::move(row));
  }
  return found;
}

void SingleAppCarousel::build() {
  const auto container = container_.lock();
  if (!container || container->isRemoved()) return;
  // The clearing comes before the look at the document, so a list that is no longer in force
  // leaves the container empty rather than showing old rows.
  if (const auto old = rotating_.lock()) old->removeSelf();
  carouselTimer_.cancel();
  rows_.clear();
  // The index belongs to the old `rows_`; kept, it could point past the end of the new ones.
  shown_.reset();
  const nlohmann::json* document = list_.inForce();
  if (document == nullptr) return;

  const UiContext& ui = *context_.ui;
  auto rotating = platform::Group::create();
  rotating_ = rotating;
  for (const std::string& key :
       displayOrder(*document, orderChain(ui.options->tovraneID, ui.lang->language()))) {
    const nlohmann::json* entry = appEntry(*document, key);
    // A key in the order without a usable entry is skipped, so `rows_` can be shorter than the
    // order.
    if (entry == nullptr) continue;
    const CarouselApp app = carouselApp(context_, key, *entry);
    auto row = rotating->insert(std::make_shared<CarouselRow>());
    row->key = key;
    row->link = app.link;
    auto plate = row->insert(Image::create("t_morecarousel/c_btn.png", BaseFolder::Resource,
                                           CarouselRow::kWidth, CarouselRow::kHeight));
    plate->setFillColor(plateColor(*entry));
    auto iconPlate = row->insert(
        Image::create("t_morecarousel/c_icon.png", BaseFolder::Resource, kIconPlate, kIconPlate));
    iconPlate->setPosition(kIconX, -10.0);
    fillIcon(context_, row, key, entry,
             {.x = kIconX,
              .y = -12.0,
              .size = 72.0,
              .downloadedSize = 70.0,
              .debugCategory = "morecarouseldebug",
              .errorEvent = "error_couldNotGetIcon"});
    auto name = row->insert(shadowedText(ui, {.text = app.name,
                                              .font = ui.options->carouselFont,
                                              .size = 32.0,
                                              .color = Color::gray(1.0),
                                              .shadow = Color::gray(0.0, 0.45)}));
    shrinkToWidth(*name, kNameMaxWidth);
    name->setX(40.0);
    if (app.badge) {
      addNewBadge(context_, *row, *app.badge, CarouselRow::kWidth, CarouselRow::kHeight);
    }
    // Rows start invisible and `showApp` brings them in; otherwise the whole stack would show at
    // once.
    row->setAlpha(0.0);
    // The handler is stored in the row itself, so a strong pointer in it would keep the row alive
    // for ever.
    const std::weak_ptr<CarouselRow> weakRow = row;
    const AppListContext* context = &context_;
    row->setTouchHandler([context, weakRow](platform::TouchEvent& event) {
      const auto self = weakRow.lock();
      if (!self) return true;
      const std::string link = self->link;
      return touchPop(event, {.offset = CarouselRow::kPressDepth,
                              .restY = 0.0,
                              .func = [context, link] { context->urls->openUrl(link); }});
    });
    rows_.push_back(row);
  }
  showApp();
  if (language_ != nullptr) {
    // The display order depends on the language, so a change builds anew, but only while this
    // build's group is still on screen. The fixed key means that a later build replaces the hook
    // instead of adding one.
    language_->languageChangeFunctions[kLanguageHook] = [this, weak = rotating_] {
      if (const auto group = weak.lock(); group && !group->isRemoved()) build();
    };
  }
  if (ui.metrics->isTall) rotating->setYScale(kTallScale);
  container->insert(rotating);
}

// Returns without setting the timer again when the group is gone or has no rows, which is how the
// cycle ends.
void SingleAppCarousel::showApp() {
  const auto rotating = rotating_.lock();
  if (!rotating || rotating->isRemoved() || rows_.empty()) return;
  auto& transitions = context_.ui->runtime->transitions();
  std::size_t next = 0;
  if (shown_) {
    if (const auto outgoing = rows_[*shown_].lock()) {
      // The outgoing row waits until the incoming one covers it. At 300 ms the new row fades in
      // from 0 to 300 and the old one fades out from 300 to 600, so the background does not shine
      // through between them.
      transitions.to(outgoing, {.time = timing_.aniSpeed, .delay = timing_.aniSpeed, .alpha = 0.0});
    }
    // Wraps round at the end: three rows are shown as 0, 1, 2, 0.
    next = (*shown_ + 1) % rows_.size();
  }
  if (const auto incoming = rows_[next].lock()) {
    rotating->toFront(*incoming);
    transitions.to(incoming, {.time = timing_.aniSpeed, .alpha = 1.0});
  }
  shown_ = next;
  // Counted from the start of this step, so the fades are part of `carouselTime`.
  carouselTimer_ =
      context_.ui->runtime->timers().after(timing_.carouselTime, [this] { showApp(); });
}

}  // namespace glyphtale
