/*
 * Keeps the carousel's app list in force and triggers a build of the carousel when a list active
 * for this app is installed. Loading is left to document_, which calls back through the hooks
 * given in the constructor: admit judges a list, accept drops outdated icons and install puts the
 * list in force. inForce_ is the state that showsHere answers from.
 */
#include "promotion/carousel_list.hpp"

#include <utility>

#include "promotion/app_list.hpp"

namespace glyphtale {

using nlohmann::json;

bool listSwitchedOff(PropertyBag& bag, const std::string& switchKey,
                     const std::string& throttleKey) {
  const auto value = bag.getProperty(switchKey);
  const auto* flag = value ? std::get_if<bool>(&*value) : nullptr;
  // Only a stored boolean false turns the list off; a missing value or one of another type leaves
  // it on.
  if (flag == nullptr || *flag) return false;
  bag.setProperty(throttleKey, 0.0);
  return true;
}

// The throttle key and switch key are also read back by isSwitchedOff, which needs the switch key
// to be set.
RemoteDocumentSettings CarouselList::documentSettings() {
  return {.iosFile = "mc.txt",
          .androidFile = "mc_android.txt",
          .throttleKey = "laststartmorecarousel",
          .intervalSeconds = 10.0,
          .switchKey = "morecarousel",
          .debugCategory = "morecarouseldebug",
          .tooSoonEvent = "notrechecking",
          .form = DocumentForm::CachedList,
          .cacheFile = "mc.cfg",
          .listKey = "order",
          .arrayErrorEvent = "arrayerror_setUpCarousel"};
}

// The hooks capture this, so the object must stay at the same address for as long as document_ may
// call them.
CarouselList::CarouselList(const AppListContext& context, std::function<void()> build)
    : context_(context),
      build_(std::move(build)),
      document_(context.document, documentSettings(),
                {.accept = [this](const json& list) { accept(list); },
                 .install = [this](const json& list) { install(list); },
                 // A cache that no longer decodes leaves no list in force.
                 .installInvalid = [this] { inForce_.reset(); },
                 .admit = [this](const json& list) { return admit(list); }}) {}

// More than a query: when the answer is true, the throttle stamp has been set back to 0.
bool CarouselList::isSwitchedOff() const {
  const RemoteDocumentSettings& settings = document_.settings();
  return listSwitchedOff(*context_.document.propertyBag, *settings.switchKey, settings.throttleKey);
}

bool CarouselList::showsHere() const {
  return inForce_ && isActivatedFor(*inForce_, context_.ui->options->tovraneID);
}

bool CarouselList::admit(const json& list) {
  if (isActivatedFor(list, context_.ui->options->tovraneID)) return true;
  document_.debugEvent("error_deActivatedApp");
  return false;
}

void CarouselList::accept(const json& list) {
  if (!isTrueText(list, "shouldupdateicons")) return;
  for (const std::string& key : stringItems(list["order"])) {
    // Deletes just the cached copy, so findIcon no longer offers the old download; shipped icons
    // are untouched. Keys that make no safe file name are passed over.
    if (const auto file = AppPictures::iconFile(key)) context_.pictures->forget(*file);
  }
}

void CarouselList::install(const json& list) {
  // Stored before the check because showsHere judges inForce_. A list that is not active for this
  // app therefore replaces the earlier one, but nothing is built from it.
  inForce_ = list;
  if (!showsHere()) {
    document_.debugEvent("error_deActivatedApp");
    return;
  }
  if (build_) build_();
}

}  // namespace glyphtale
