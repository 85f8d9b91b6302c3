#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "ads/remote_document.hpp"
#include "foundation/options.hpp"
#include "foundation/save_store.hpp"
#include "foundation/texts.hpp"
#include "platform/runtime/system_events.hpp"

namespace glyphtale {

// What the bonus-actions module works with.
struct BonusCoinsContext {
  RemoteDocumentContext document{};
  SaveStore* db = nullptr;
  const Options* options = nullptr;
  const Texts* lang = nullptr;
};

// The bonus-actions document: fetched, cached in "bc.cfg" and put in force at every check (at
// start and at every return to the app). A new document clears the done flags it names and sets
// the badge number of the free-hints button.
class BonusCoins {
 public:
  static constexpr double kStartDelayMs = 500.0;

  // The row of the bonus actions in the table of remote documents.
  static RemoteDocumentSettings documentSettings();

  // Registers the module's own listener for returns to the app (when the app suspends at all).
  explicit BonusCoins(BonusCoinsContext context);
  ~BonusCoins();
  BonusCoins(const BonusCoins&) = delete;
  BonusCoins& operator=(const BonusCoins&) = delete;

  void checkOnlineBonusCoins() { document_.check(); }
  // The live document; an empty object until the first install.
  const nlohmann::json& bonusCoinsOnline() const { return bonusCoinsOnline_; }
  RemoteDocument& document() { return document_; }
  // The badge number of the free-hints button; unset: no badge.
  std::optional<int> bonusActionsAvailable() const { return bonusActionsAvailable_; }
  void setBonusActionsAvailable(std::optional<int> count) { bonusActionsAvailable_ = count; }

 private:
  void accept(const nlohmann::json& document);
  // The badge: the actions of the document's list whose done flag is not set.
  int openActions(const nlohmann::json& document) const;

  BonusCoinsContext context_;
  nlohmann::json bonusCoinsOnline_ = nlohmann::json::object();
  RemoteDocument document_;
  std::optional<platform::SystemListenerId> resumeListener_{};
  std::optional<int> bonusActionsAvailable_{};
};

}  // namespace glyphtale
