#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ads/remote_document.hpp"
#include "platform/runtime/random.hpp"
#include "promotion/app_list_context.hpp"

namespace glyphtale {

// An app of the more-apps screen, as it shows.
struct MoreAppsEntry {
  std::string key{};
  std::string name{};
  std::string link{};
  const nlohmann::json* entry = nullptr;
};

// The wide banner over the entries, as it shows.
struct MoreAppsBanner {
  std::string file{};     // "<bannerid>_<code>.jpg" in the documents folder
  std::string address{};  // where it is downloaded from when the file is missing
  std::string link{};
  double height = 150.0;
};

// What the more-apps list reads in the current language on this platform; texts on Android
// keep only the single-byte range.
struct MoreAppsReading {
  std::string language{};
  std::string appCode{};
  bool isAndroid = false;
  bool isPortrait = true;
  std::string defaultLink{};
};

std::string moreAppsText(const MoreAppsReading& reading, std::string text);
// The headline without any "TOVRANE!".
std::string moreAppsHeadline(const nlohmann::json& list, const MoreAppsReading& reading);
std::string moreAppsCaption(const nlohmann::json& list, const MoreAppsReading& reading);
// The app of the button: the featured keys of the chain, else a key of `order` at random,
// "none" when it is empty.
std::string featuredKey(const nlohmann::json& list, const MoreAppsReading& reading,
                        platform::Random& random);
// The entries in display order; keys without an entry, or without a link on this platform, are
// left out.
std::vector<MoreAppsEntry> moreAppsEntries(const nlohmann::json& list,
                                           const MoreAppsReading& reading);
// The banner, when the list has one for this platform and a usable file name.
std::optional<MoreAppsBanner> moreAppsBanner(const nlohmann::json& list,
                                             const MoreAppsReading& reading);

// The more-apps list: fetched, cached in "m.cfg" and set up at every check. Unlike the
// carousel, the set-up puts any valid list in force; whether it shows here is the button's
// question.
class MoreAppsList {
 public:
  static RemoteDocumentSettings documentSettings();

  MoreAppsList(const AppListContext& context, std::function<void()> fill);
  MoreAppsList(const MoreAppsList&) = delete;
  MoreAppsList& operator=(const MoreAppsList&) = delete;

  void check() { document_.check(); }
  bool takeFirstCall() { return std::exchange(firstCall_, false); }
  // The switch "moreapps"; reading it off resets the throttle stamp.
  bool isSwitchedOff() const;
  const nlohmann::json* inForce() const { return inForce_ ? &*inForce_ : nullptr; }
  RemoteDocument& document() { return document_; }

 private:
  bool admit(const nlohmann::json& list);
  void accept(const nlohmann::json& list);

  const AppListContext& context_;
  std::function<void()> fill_;
  bool firstCall_ = true;
  std::optional<nlohmann::json> inForce_{};
  RemoteDocument document_;
};

}  // namespace glyphtale
