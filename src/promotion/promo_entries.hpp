#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// Reading the promo and promo-alert documents. Everything in them comes from outside: links are
// kept only when the app may open them, picture addresses only when they are web links, and
// numbers are clamped to what a screen can hold.
namespace glyphtale {

// Bounds on what a document may ask for.
inline constexpr int kMaxPromoCoins = 50;
inline constexpr double kMaxLockSeconds = 30.0;
inline constexpr int kMaxFrequency = 1000;
inline constexpr int kMaxAlertTimes = 1'000'000;
inline constexpr std::size_t kMaxAlertTextLength = 500;

// Where the picture goes: a strip at the top or bottom, the whole screen, or a popup.
enum class PromoStyle { Top, Bottom, Big, Popup };

struct PromoEntry {
  PromoStyle style = PromoStyle::Top;
  // The style as the document names it, for the usage events.
  std::string styleName = "top";
  double width = 0.0;
  double height = 0.0;
  int coins = 0;
  double lockSeconds = 0.0;
  // The promotion's name in usage events.
  std::string name = "general";
  // The link of the platform: openable, or "none"; unset: nothing may be shown.
  std::optional<std::string> link{};
  // The picture's web address, when there is one.
  std::optional<std::string> image{};
  std::optional<int> frequency{};
  bool paid = false;
  bool isRevMob = false;
  // The second ad SDK's app ids for that ad; unset: the glue's own.
  std::optional<std::string> revMobIdiOS{}, revMobIdAndroid{};
};

struct ScreenBox {
  double width = 320.0;
  double height = 568.0;
};

// The promotion key that `promopairs` names for the app code and language; unset for "none",
// "hide" or no key.
std::optional<std::string> promotionKey(const nlohmann::json& document, std::string_view code,
                                        std::string_view language);
// The campaign that `campaignpairs` names for the app code and language.
std::optional<std::string> campaignName(const nlohmann::json& document, std::string_view code,
                                        std::string_view language);
// The entry of `promotions` under the key; nullptr when there is none.
const nlohmann::json* promotionEntry(const nlohmann::json& document, std::string_view key);
// A campaign's every-n-th number: its `campaignfrequency`, 5 when missing.
int campaignFrequency(const nlohmann::json& document, std::string_view campaign);

PromoEntry readPromoEntry(const nlohmann::json& entry, std::string_view language, bool isAndroid,
                          ScreenBox screen);

// What the alert's action button does.
enum class AlertAction { None, Rate, Link };

struct AlertEntry {
  std::string headline;
  std::string message;
  std::string actionButton;
  std::string dismissButton;
  AlertAction action = AlertAction::None;
  std::string link{};
  std::optional<int> frequency{};
  int totalTimes = kMaxAlertTimes;
  bool paid = false;
};

// `fallbackLink` is the maker's site, the action of an entry that names none.
AlertEntry readAlertEntry(const nlohmann::json& entry, std::string_view language, bool isAndroid,
                          const std::string& fallbackLink);

}  // namespace glyphtale
