/*
 * Decides when the promo alert appears and acts on the button pressed. A check of the remote
 * document ends in one of two callbacks: actOn() for a document to act on, or repeatStep() to
 * repeat an earlier one. Both lead through alertStep(), which enforces the limit on showings, to
 * show(). A document with a frequency is held in `repeat_` and also written to a file, from which
 * repeatStep() can resume when `repeat_` is empty.
 */
#include "promotion/promo_alert.hpp"

#include <utility>

namespace glyphtale {

using nlohmann::json;
using platform::BaseFolder;

RemoteDocumentSettings PromoAlert::documentSettings() {
  return {.iosFile = "pa_ios.txt",
          .androidFile = "pa_android.txt",
          .throttleKey = "palert_lastStartalertpromo",
          .intervalSeconds = 5.0,
          .debugCategory = "promoalertdebug",
          .tooSoonEvent = "stoppedBecausepalert_lastStartWasToSoon",
          .form = DocumentForm::ShowOnce,
          .stampFile = "pa.cfg"};
}

PromoAlert::PromoAlert(PromoAlertContext context)
    : context_(std::move(context)),
      document_(context_.document, documentSettings(),
                {.actOn = [this](const json& document,
                                 const std::string& body) { actOn(document, body); },
                 .repeat = [this] { repeatStep(); }}) {}

PromoAlert::~PromoAlert() {
  // Its answer would reach a module that is gone.
  if (openAlert_) context_.alerts->cancel(*openAlert_);
}

AlertEntry PromoAlert::entryOf(const json& entry) const {
  return readAlertEntry(entry, context_.lang->language(), context_.document.isAndroid,
                        context_.makerWebAddress);
}

// A failed write is reported and otherwise ignored: repeats go on from memory, and what is lost is
// the copy for a later run.
void PromoAlert::keepForRepeats(const std::string& body) {
  if (!context_.document.runtime->files().write(kRepeatFile, BaseFolder::Documents, body)) {
    document_.debugEvent("errorhandlingfile");
  }
}

void PromoAlert::actOn(const json& document, const std::string& body) {
  // A new document ends the repeats of the one before.
  repeat_.reset();
  const auto key = promotionKey(document, context_.appCode, context_.lang->language());
  if (!key) {
    document_.debugEvent("cancel_currentisHide");
    // Kept although nothing shows now: with `repeat_` empty, repeatStep() reads the file and asks
    // promotionKey() again.
    keepForRepeats(body);
    return;
  }
  const json* found = promotionEntry(document, *key);
  if (found == nullptr) {
    document_.debugEvent("cancel_noimagespecified");
    return;
  }
  const AlertEntry entry = entryOf(*found);
  if (entry.frequency) {
    // The counter starts at the frequency and is raised after the alert below. With a frequency of
    // 3 it goes to 4, so the repeat checks see 4, 5 and 6, and the third one shows the alert
    // again.
    repeat_ = AlertRepeat{.document = document,
                          .key = *key,
                          .frequency = *entry.frequency,
                          .counter = *entry.frequency};
    keepForRepeats(body);
    document_.debugEvent("frequencyexists");
  }
  if (entry.paid) return;
  shownCount_ = 0;
  limit_ = entry.totalTimes;
  alertStep(entry);
  if (repeat_) ++repeat_->counter;
}

// The counter moves on at every repeat check, even when the entry is not found or the limit holds
// the alert back, so the rhythm stays the same.
void PromoAlert::repeatStep() {
  if (repeat_) {
    if (repeat_->counter % repeat_->frequency == 0) {
      if (const json* found = promotionEntry(repeat_->document, repeat_->key)) {
        const AlertEntry entry = entryOf(*found);
        if (!entry.paid) alertStep(entry);
      }
    }
    ++repeat_->counter;
    return;
  }
  // After a restart: the document kept for repeats, when its promotion repeats.
  const auto text = context_.document.runtime->files().read(kRepeatFile, BaseFolder::Documents);
  if (!text) return;
  const auto document = context_.document.jsonFiles->getJson(*text, true);
  if (!document) return;
  const auto key = promotionKey(*document, context_.appCode, context_.lang->language());
  if (key) startRepeating(*document, *key);
}

// Sets up the same state as actOn(), but writes no file, because the document has just been read
// from it.
bool PromoAlert::startRepeating(const json& document, const std::string& key) {
  const json* found = promotionEntry(document, key);
  if (found == nullptr) return false;
  const AlertEntry entry = entryOf(*found);
  if (!entry.frequency) return false;
  repeat_ = AlertRepeat{
      .document = document, .key = key, .frequency = *entry.frequency, .counter = *entry.frequency};
  shownCount_ = 0;
  limit_ = entry.totalTimes;
  if (!entry.paid) alertStep(entry);
  ++repeat_->counter;
  return true;
}

// With a limit of 2 the alert shows at counts 0 and 1, and the third attempt is just reported. The
// count lives in memory and starts again at 0 when actOn() or startRepeating() sets a new limit.
void PromoAlert::alertStep(const AlertEntry& entry) {
  if (shownCount_ >= limit_) {
    document_.debugEvent("toomanytimesshown");
    return;
  }
  show(entry);
  ++shownCount_;
}

void PromoAlert::show(const AlertEntry& entry) {
  const UsageEvents& events = *context_.document.events;
  events.trackEvent("show", "alertpromo");
  // The answer arrives after the caller's entry may be gone, so the action and link are copied
  // into the callback. The id is kept so that the destructor can cancel an alert still open.
  openAlert_ = context_.alerts->show(
      entry.headline, entry.message, {entry.dismissButton, entry.actionButton},
      [this, action = entry.action, link = entry.link](const platform::AlertResult& result) {
        // Must come first: a cancelled alert is no answer, and the cancel may come from the
        // destructor.
        if (result.cancelled) return;
        openAlert_.reset();
        const UsageEvents& answered = *context_.document.events;
        // Button indexes count from 1, so 2 is the action button, the second in the list above;
        // any other answer counts as closing.
        if (result.index != 2) {
          answered.trackEvent("closed", "alertpromo");
          return;
        }
        switch (action) {
          case AlertAction::None:
            answered.trackEvent("noaction", "alertpromo");
            break;
          case AlertAction::Rate:
            context_.rating->rateTheApp("alertpromo");
            answered.trackEvent("rate", "alertpromo");
            break;
          case AlertAction::Link:
            context_.urls->openUrl(link);
            answered.trackEvent("link", "alertpromo");
            break;
        }
      });
}

}  // namespace glyphtale
