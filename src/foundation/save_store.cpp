/*
 * Keeps progress in a box under keys looked up from logical names. A count or position passes
 * through keyFor to find its key, then through hideNum on the way in and getNum on the way out,
 * while a flag is stored as its token. The coin, bomb and reveal counts are also held in memory,
 * refreshed by each read, and reported to listeners after each change. A name without a key is
 * harmless: reads give the lowest value and writes do nothing.
 */
#include "foundation/save_store.hpp"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <utility>

#include "foundation/hidden_number.hpp"
#include "foundation/property_bag.hpp"
#include "foundation/save_keys.hpp"

namespace glyphtale {
namespace {

constexpr std::string_view kNote =
    "Hello there! This is where Glyphtale keeps your progress. The numbers are scrambled on "
    "purpose, so editing them will only reset them. Have fun playing!";

platform::Box openStoreBox(const platform::Files& files, const Options& options) {
  auto box = platform::Box::open(files, options.dbName);
  // The name is the app's own constant, so what fails is the documents folder: without one
  // there is nowhere to keep progress, and the start-up stops.
  if (!box) throw std::runtime_error("the save store's box could not be opened");
  return std::move(*box);
}

// Brings a stored 64-bit number into int range instead of letting it wrap: 3000000000 becomes
// 2147483647.
int toInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

SaveStore::SaveStore(const platform::Files& files, const Options& options, const Texts& lang,
                     platform::Random& random, const UsageEvents& events,
                     PurchasePopup showPurchasePopup, double nowSeconds)
    : options_(&options),
      lang_(&lang),
      random_(&random),
      events_(&events),
      showPurchasePopup_(std::move(showPurchasePopup)),
      box_(openStoreBox(files, options)) {
  // Set before anything is written, so a failure of the first save is caught too. The flag is
  // raised even when no listener exists yet, which lets setSaveFailureListener deliver the news
  // later. The callback holds this, so the store must stay at its address.
  box_.setSaveFailureListener([this] {
    if (std::exchange(saveHasFailed_, true)) return;
    if (saveFailureListener_) saveFailureListener_();
  });
  // Clearing has to come before the start values, or it would wipe them.
  if (options_->testDb) box_.clear();
  // The start values go in before automatic saving starts, so a first start writes the box once
  // with all of them rather than once for each.
  initializeDb(nowSeconds);
  box_.enableAutomaticSaving();
  // These reads fill the counts in memory, which would otherwise stay 0 until the first change.
  getCoins();
  getBombs();
  getReveals();
}

std::string SaveStore::hideNum(std::int64_t number) {
  return glyphtale::hideNum(number, *random_);
}

// A value stored as a plain number is turned into text and put through the same check as the rest.
// A failed check reads as 0 but leaves the box as it is; the set of reported texts keeps repeated
// reads from sending the event again.
std::int64_t SaveStore::getNum(const std::optional<platform::BoxValue>& stored) {
  if (!stored) return 0;
  const std::string text = std::holds_alternative<std::string>(*stored)
                               ? std::get<std::string>(*stored)
                               : propertyText(std::get<double>(*stored));
  if (const auto number = readHiddenNumber(text)) return *number;
  if (reportedTampered_.insert(text).second) events_->trackEvent("tamperwarning", "db");
  return 0;
}

void SaveStore::updateNum(std::string_view key, std::int64_t number) {
  if (key.empty()) return;
  box_.store(key, hideNum(number));
}

void SaveStore::changeNum(std::string_view key, std::int64_t delta) {
  if (key.empty()) return;
  // Stored numbers lie within the limit, so a delta beyond twice the limit changes nothing more
  // and the sum cannot overflow.
  delta = std::clamp(delta, -2 * kHiddenNumberLimit, 2 * kHiddenNumberLimit);
  const std::int64_t sum = getNum(box_.retrieve(key)) + delta;
  // The floor is applied to the sum, so taking 5 from 3 stores 0. A stored text that fails its
  // check counts as 0, and this write replaces it with a valid one.
  box_.store(key, hideNum(std::max<std::int64_t>(sum, 0)));
}

// A per-language key is the name's key followed by the current language's number, so changing the
// language switches to another set of entries. A language without a number gives no key at all,
// rather than one shared between languages.
std::optional<std::string> SaveStore::keyFor(std::string_view name, bool perLanguage) const {
  const auto key = dbid(name);
  if (!key) return std::nullopt;
  if (!perLanguage) return std::string(*key);
  const auto number = dbid("lang_" + lang_->language());
  if (!number) return std::nullopt;
  return std::string(*key) + std::string(*number);
}

int SaveStore::readCount(std::string_view name) {
  const auto key = keyFor(name, false);
  if (!key) return 0;
  return toInt(std::max<std::int64_t>(getNum(box_.retrieve(*key)), 0));
}

// The popup shows the delta asked for, and only for a gain that is not silent. Listeners are told
// in every case, even for a delta of 0, and get the count read back from the box.
void SaveStore::changeCoins(int delta, bool silent) {
  if (const auto key = keyFor("coins", false)) changeNum(*key, delta);
  getCoins();
  if (delta > 0 && !silent && showPurchasePopup_) showPurchasePopup_("coins", delta);
  countListeners_.call(HintCount::Coins, coinsAmount_);
}

// Here and in changeReveals the popup comes before the count is read again, so a popup that asks
// for bombsAmount() still sees the old count; changeCoins reads first.
void SaveStore::changeBombs(int delta, bool silent) {
  if (const auto key = keyFor("bombs", false)) changeNum(*key, delta);
  if (delta > 0 && !silent && showPurchasePopup_) showPurchasePopup_("bomb", delta);
  getBombs();
  countListeners_.call(HintCount::Bombs, bombsAmount_);
}

void SaveStore::changeReveals(int delta, bool silent) {
  if (const auto key = keyFor("reveals", false)) changeNum(*key, delta);
  if (delta > 0 && !silent && showPurchasePopup_) showPurchasePopup_("reveal", delta);
  getReveals();
  countListeners_.call(HintCount::Reveals, revealAmount_);
}

int SaveStore::getCoins() {
  return coinsAmount_ = readCount("coins");
}
int SaveStore::getBombs() {
  return bombsAmount_ = readCount("bombs");
}
int SaveStore::getReveals() {
  return revealAmount_ = readCount("reveals");
}

// Positions start at 1, so a missing entry, a failed check and a stored 0 all read as 1.
int SaveStore::readPosition(std::string_view name, bool perLanguage) {
  const auto key = keyFor(name, perLanguage);
  if (!key) return 1;
  const std::int64_t position = getNum(box_.retrieve(*key));
  return position < 1 ? 1 : toInt(position);
}

void SaveStore::updatePosition(std::string_view name, bool perLanguage, int value, bool force) {
  const auto key = keyFor(name, perLanguage);
  if (!key) return;
  // Without force a position only rises: with 7 stored, 5 is ignored and 8 is written. As an
  // absent entry reads as 1, an unforced 1 is not stored.
  if (force || value > readPosition(name, perLanguage)) updateNum(*key, value);
}

int SaveStore::getScore(std::string_view category) {
  return readPosition("score_" + std::string(category), true);
}

int SaveStore::getCompletedScore(std::string_view category) {
  return readPosition("completedscore_" + std::string(category), true);
}

// Unlike the other scores, this one is shared by all languages.
int SaveStore::getBonusCompletedScore(std::string_view category) {
  return readPosition("completedscorebonus_" + std::string(category), false);
}

void SaveStore::updateScore(std::string_view category, int value, bool force) {
  updatePosition("score_" + std::string(category), true, value, force);
}

void SaveStore::updateCompletedScore(std::string_view category, int value, bool force) {
  updatePosition("completedscore_" + std::string(category), true, value, force);
}

void SaveStore::updateBonusCompletedScore(std::string_view category, int value, bool force) {
  updatePosition("completedscorebonus_" + std::string(category), false, value, force);
}

int SaveStore::getRemovedAmount(std::string_view difficulty) {
  return readPosition("removed_" + std::string(difficulty), true);
}

// Always forced, so the amount can also go down.
void SaveStore::updateRemovedAmount(std::string_view difficulty, int value) {
  updatePosition("removed_" + std::string(difficulty), true, value, true);
}

// Only the exact token counts as unlocked; a number, another text or a name that has no token
// reads as locked.
bool SaveStore::isUnlocked(std::string_view name) const {
  const auto key = dbid(name);
  if (!key) return false;
  const auto token = dbkeys(*key);
  const auto stored = box_.retrieve(*key);
  return token && stored && std::holds_alternative<std::string>(*stored) &&
         std::get<std::string>(*stored) == *token;
}

void SaveStore::unlock(std::string_view name) {
  if (name.empty()) return;
  if (const auto key = dbid(name)) {
    if (const auto token = dbkeys(*key)) box_.store(*key, std::string(*token));
  }
  // The event is sent for any non-empty name, even one without a key or already unlocked.
  events_->trackEvent("unlocked_" + std::string(name), "db");
}

// Locked means absent, so the entry is removed rather than overwritten. Pass flag names only,
// since the entry of any known name is removed.
void SaveStore::lock(std::string_view name) {
  if (name.empty()) return;
  if (const auto key = dbid(name)) box_.remove(*key);
  events_->trackEvent("locked_" + std::string(name), "db");
}

// Existing entries are kept, so running this on every start does not reset progress. The counts in
// memory are not touched; they follow at the next read.
void SaveStore::initializeDb(double nowSeconds) {
  const auto startValue = [&](std::string_view name, std::int64_t number) {
    if (const auto key = dbid(name)) box_.storeIfNew(*key, hideNum(number));
  };
  startValue("coins", options_->standardCoins);
  startValue("bombs", options_->hintStartValues.bomb);
  startValue("reveals", options_->hintStartValues.reveal);
  if (const auto key = dbid("randomfeed")) box_.storeIfNew(*key, nowSeconds);
  box_.storeIfNew("A1", std::string(kNote));
}

}  // namespace glyphtale
