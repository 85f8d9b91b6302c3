#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "foundation/options.hpp"
#include "foundation/texts.hpp"
#include "foundation/usage_events.hpp"
#include "platform/runtime/listener_list.hpp"
#include "platform/runtime/random.hpp"
#include "platform/storage/box.hpp"

namespace glyphtale {

// Shows a reward: the item type and, when known, the amount.
using PurchasePopup = std::function<void(std::string_view type, std::optional<int> amount)>;

// The hint counts the save store keeps.
enum class HintCount { Coins, Bombs, Reveals };
using CountListener = std::function<void(HintCount kind, int count)>;

// The save store `db`: the player's progress in the box "snd", under hidden keys, with counts
// and positions as hidden numbers and flags as tokens. Counts never go below 0; positions read
// at least 1.
class SaveStore {
 public:
  // Opens the box (cleared in test builds), switches on automatic saving and stores the start
  // values on the first start.
  SaveStore(const platform::Files& files, const Options& options, const Texts& lang,
            platform::Random& random, const UsageEvents& events, PurchasePopup showPurchasePopup,
            double nowSeconds);

  // The box itself, for callers that use hidden keys directly.
  bool store(std::string_view key, platform::BoxValue value) { return box_.store(key, value); }
  std::optional<platform::BoxValue> retrieve(std::string_view key) const {
    return box_.retrieve(key);
  }
  void remove(std::string_view key) { box_.remove(key); }
  bool storeIfNew(std::string_view key, platform::BoxValue value) {
    return box_.storeIfNew(key, value);
  }
  void clear() { box_.clear(); }
  void enableAutomaticSaving() { box_.enableAutomaticSaving(); }
  // The changes made while the batch lives are saved as one write when it ends.
  platform::Box::Batch batch() { return box_.batch(); }

  // Told the first time in a run that progress could not be saved; saving is tried again at
  // every change.
  // A failure before the listener was set (the first save at opening) is told at once.
  void setSaveFailureListener(std::function<void()> listener) {
    saveFailureListener_ = std::move(listener);
    if (saveHasFailed_ && saveFailureListener_) saveFailureListener_();
  }
  bool saveHasFailed() const { return saveHasFailed_; }
  // Test seam: faults for the box's writes.
  void setWriteFaults(platform::WriteFaults faults) { box_.setWriteFaults(std::move(faults)); }

  std::string hideNum(std::int64_t number);
  // 0 without a text, and 0 with the tamper warning (once per stored text) when it fails its
  // checks.
  std::int64_t getNum(const std::optional<platform::BoxValue>& text);
  void updateNum(std::string_view key, std::int64_t number);
  void changeNum(std::string_view key, std::int64_t delta);

  void changeCoins(int delta, bool silent = false);
  void changeBombs(int delta, bool silent = false);
  void changeReveals(int delta, bool silent = false);
  // Each read also becomes the count last read.
  int getCoins();
  int getBombs();
  int getReveals();
  // The counts as last read or changed.
  int coinsAmount() const { return coinsAmount_; }
  int bombsAmount() const { return bombsAmount_; }
  int revealAmount() const { return revealAmount_; }
  // Told after every change of a count, with the new count.
  platform::ListenerList<void(HintCount, int)>::Id addCountListener(CountListener listener) {
    return countListeners_.add(std::move(listener));
  }
  void removeCountListener(platform::ListenerList<void(HintCount, int)>::Id id) {
    countListeners_.remove(id);
  }

  int getScore(std::string_view category = "arcade");
  int getCompletedScore(std::string_view category = "arcade");
  int getBonusCompletedScore(std::string_view category = "arcade");
  void updateScore(std::string_view category = "arcade", int value = 0, bool force = false);
  void updateCompletedScore(std::string_view category = "arcade", int value = 0,
                            bool force = false);
  void updateBonusCompletedScore(std::string_view category = "arcade", int value = 0,
                                 bool force = false);
  int getRemovedAmount(std::string_view difficulty = "medium");
  void updateRemovedAmount(std::string_view difficulty = "medium", int value = 0);

  bool isUnlocked(std::string_view name) const;
  void unlock(std::string_view name);
  void lock(std::string_view name);

  void initializeDb(double nowSeconds);

  const platform::Box& box() const { return box_; }

 private:
  // The hidden key of a name, with the current language's number for per-language names.
  std::optional<std::string> keyFor(std::string_view name, bool perLanguage) const;
  int readCount(std::string_view name);
  int readPosition(std::string_view name, bool perLanguage);
  void updatePosition(std::string_view name, bool perLanguage, int value, bool force);

  const Options* options_;
  const Texts* lang_;
  platform::Random* random_;
  const UsageEvents* events_;
  PurchasePopup showPurchasePopup_;
  platform::Box box_;
  int coinsAmount_ = 0;
  int bombsAmount_ = 0;
  int revealAmount_ = 0;
  platform::ListenerList<void(HintCount, int)> countListeners_;
  std::function<void()> saveFailureListener_;
  bool saveHasFailed_ = false;
  // Stored texts already reported as tampered.
  std::set<std::string, std::less<>> reportedTampered_;
};

}  // namespace glyphtale
