/*
 * Keeps the bonus actions in step with a remote document. RemoteDocument works from the settings
 * given here and hands documents back through two callbacks: accept applies resets and works out
 * the badge number, install keeps the document for its readers. Where the game suspends, a return
 * to it starts a new check.
 */
#include "ads/bonus_coins.hpp"

#include <algorithm>
#include <utility>

#include "ads/bonus_document.hpp"
#include "ads/remote_lookup.hpp"
#include "foundation/save_keys.hpp"
#include "platform/json/json_fields.hpp"

namespace glyphtale {

using nlohmann::json;

RemoteDocumentSettings BonusCoins::documentSettings() {
  return {.iosFile = "xtra_ios.txt",
          .androidFile = "xtra_android.txt",
          .throttleKey = "laststartxcns",
          .intervalSeconds = 10.0,
          .switchKey = "xcns",
          .debugCategory = "xcnsdebug",
          .tooSoonEvent = "notrechecking",
          .form = DocumentForm::CachedList,
          .cacheFile = "bc.cfg",
          .listKey = "bonusActions",
          .arrayErrorEvent = "arrayerror_setUpBonusCoinsOnline"};
}

BonusCoins::BonusCoins(BonusCoinsContext context)
    : context_(std::move(context)),
      document_(context_.document, documentSettings(),
                {.accept = [this](const json& document) { accept(document); },
                 .install =
                     [this](const json& document) {
                       bonusCoinsOnline_ = document;
                       document_.debugEvent("loadedCorrectly");
                     }}) {
  if (context_.options->doesSuspend) {
    resumeListener_ = context_.document.runtime->systemEvents().addListener(
        [this](const platform::SystemEvent& event) {
          if (event.type == platform::SystemEventType::ApplicationResume) checkOnlineBonusCoins();
        });
  }
}

BonusCoins::~BonusCoins() {
  // The listener captured this, so it must not stay registered after the object is gone.
  if (resumeListener_) context_.document.runtime->systemEvents().removeListener(*resumeListener_);
}

void BonusCoins::accept(const json& document) {
  // Resets come before the badge number: an action locked here can count as open again in
  // openActions below.
  if (const json* resets = platform::getArray(document, "resetBonusActions")) {
    // Each name becomes a usage event: only well-formed names of a done flag, each once.
    for (const std::string& name : actionNames(*resets)) {
      if (dbid("bonus_" + name)) context_.db->lock("bonus_" + name);
    }
  }
  // dontUpdateIconInfo wins over iconInfo, which wins over counting. An iconInfo of 0 is a given
  // value, so the number becomes 0 and nothing is counted.
  if (platform::getBool(document, "dontUpdateIconInfo").value_or(false)) {
    bonusActionsAvailable_.reset();
  } else if (const auto icon = platform::getInt(document, "iconInfo", 0, kMaxBadgeNumber)) {
    bonusActionsAvailable_ = static_cast<int>(*icon);
  } else {
    bonusActionsAvailable_ = openActions(document);
  }
}

int BonusCoins::openActions(const json& document) const {
  // With four listed actions, one lacking a done flag and one already unlocked, the count is 2,
  // before the cap at the end.
  int open = 0;
  for (const std::string& action :
       bonusActionList(document, context_.options->tovraneID, context_.lang->language(),
                       context_.options->bonusActions)) {
    const std::string flag = "bonus_" + action;
    // An action without a done flag is never offered, so it is not counted either.
    if (dbid(flag) && !context_.db->isUnlocked(flag)) ++open;
  }
  return std::min(open, kMaxBadgeNumber);
}

}  // namespace glyphtale
