/*
 * Draws shadowed texts, narrows objects that are too wide, and puts app icons into their holders.
 * An icon with a file is drawn at once; otherwise a download starts, and its callback draws the
 * icon later. Since the holder may be gone by then, the callback keeps only a weak pointer to it
 * and tests it before drawing.
 */
#include "promotion/list_pieces.hpp"

#include "foundation/usage_events.hpp"
#include "platform/display/image.hpp"
#include "promotion/app_list.hpp"

namespace glyphtale {

using platform::BaseFolder;
using platform::Image;

// The shadow goes in first, so the text is drawn over it.
std::shared_ptr<platform::Group> shadowedText(const UiContext& ui, const ShadowedText& settings) {
  auto group = platform::Group::create();
  const auto measurer = ui.runtime->textMeasurer();
  auto shadow = group->insert(platform::Text::create(measurer, {.text = settings.text,
                                                                .font = settings.font,
                                                                .size = settings.size,
                                                                .color = settings.shadow}));
  shadow->setY(settings.offset);
  group->insert(platform::Text::create(measurer, {.text = settings.text,
                                                  .font = settings.font,
                                                  .size = settings.size,
                                                  .color = settings.color}));
  return group;
}

void shrinkToWidth(platform::DisplayObject& object, double maxWidth) {
  const double width = object.width();
  // An object 100 wide with a limit of 56 gets an x scale of 0.56; the height stays. The test for
  // a positive width keeps the division sound when the limit is negative.
  if (width > maxWidth && width > 0.0) object.setXScale(maxWidth / width);
}

namespace {

std::shared_ptr<Image> iconImage(platform::Group& holder, const PictureFile& picture, double x,
                                 double y, double size) {
  auto image = holder.insert(Image::create(picture.file, picture.folder, size, size));
  image->setPosition(x, y);
  return image;
}

}  // namespace

void fillIcon(const AppListContext& context, const std::shared_ptr<platform::Group>& holder,
              const std::string& key, const nlohmann::json* entry, const IconSlot& slot) {
  if (const auto found = context.pictures->findIcon(key)) {
    iconImage(*holder, *found, slot.x, slot.y, slot.size);
    return;
  }
  if (slot.placeholder) {
    iconImage(*holder, {.file = kEmptyIcon}, slot.x, slot.y, slot.size);
  }
  const auto file = AppPictures::iconFile(key);
  const auto address = entry != nullptr ? iconAddress(*entry) : std::nullopt;
  // Without a usable file name or an address nothing is fetched, and the placeholder, if one was
  // asked for, stays.
  if (!file || !address) return;
  const std::weak_ptr<platform::Group> weak = holder;
  // The App's services outlive every download; the module that asked may not.
  const UsageEvents* events = context.events;
  platform::Runtime* runtime = context.ui->runtime;
  context.pictures->fetch(
      *file, *address, [events, runtime, weak, slot, file = *file](PictureFetch outcome) {
        const auto target = weak.lock();
        // Checked before the outcome, so a holder that went away gets neither an icon nor an error
        // event.
        if (!target || target->isRemoved() || (slot.isLive && !slot.isLive())) return;
        // A failed fetch is only reported; the holder keeps what it shows.
        if (outcome == PictureFetch::Failed) {
          events->trackEvent(slot.errorEvent, slot.debugCategory);
          return;
        }
        // Any outcome other than Loaded or Failed draws the empty icon from the default folder.
        const PictureFile picture = outcome == PictureFetch::Loaded
                                        ? PictureFile{.file = file, .folder = BaseFolder::Documents}
                                        : PictureFile{.file = kEmptyIcon};
        auto image = iconImage(*target, picture, slot.x, slot.y, slot.downloadedSize);
        // Starts invisible and fades in over whatever placeholder lies beneath; the placeholder is
        // not removed.
        image->setAlpha(0.0);
        runtime->transitions().to(image, {.time = kIconFadeMs, .alpha = 1.0});
      });
}

}  // namespace glyphtale
