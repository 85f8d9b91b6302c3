/*
 * Turns promotion and alert JSON into plain structs with defaults and bounds filled in. A caller
 * resolves the app code and language to a key with promotionKey, or to a campaign with
 * campaignName, then finds the entry with promotionEntry and passes it to readPromoEntry.
 * readAlertEntry does the same for an alert entry and shares the link, frequency and paid helpers.
 * Nothing is kept between calls, so reading an entry again in another language picks that
 * language's texts and links.
 */
#include "promotion/promo_entries.hpp"

#include <algorithm>

#include "ads/remote_lookup.hpp"
#include "platform/json/json_fields.hpp"
#include "platform/native/url_opener.hpp"
#include "platform/text/utf8.hpp"

namespace glyphtale {

using nlohmann::json;

namespace {

// The platform's link: iOS key_lang, link_en; Android androidLink_lang, androidLink_en,
// androidLink, then link_en.
std::optional<std::string> platformLink(const json& entry, std::string_view language,
                                        bool isAndroid) {
  KeyChain chain;
  if (isAndroid) {
    chain = languageChain("androidLink", language);
    chain.emplace_back("androidLink");
    // The shared English link comes last, so an Android entry that carries only link_en still gets
    // a link.
    chain.emplace_back("link_en");
  } else {
    chain = languageChain("link", language);
  }
  return firstString(entry, chain);
}

std::optional<int> frequencyOf(const json& entry) {
  // The lower bound of 1 has to stay: PromoImage::repeatStep takes a remainder by this number, and
  // 0 would divide by zero. campaignFrequency keeps the same bound for the same use.
  const auto frequency = platform::getInt(entry, "frequency", 1, kMaxFrequency);
  if (!frequency) return std::nullopt;
  return static_cast<int>(*frequency);
}

bool isPaid(const json& entry) {
  return platform::getString(entry, "displayfor").value_or("") == "paid";
}

// The match is exact and case-sensitive, and an unknown name falls through to a popup: "big" gives
// Big, but "Big" gives Popup. A missing style does not end there, since readPromoEntry reads it as
// "top" first.
PromoStyle styleOf(const std::string& name) {
  if (name == "top") return PromoStyle::Top;
  if (name == "bottom") return PromoStyle::Bottom;
  if (name == "big") return PromoStyle::Big;
  return PromoStyle::Popup;
}

double clampedSize(const json& entry, std::string_view key, double fallback, double most) {
  // std::clamp needs most to be at least 1. On a screen 320 wide, a w of 500 becomes 320, a w of 0
  // becomes 1, and a missing w takes the fallback.
  return std::clamp(platform::getNumber(entry, key).value_or(fallback), 1.0, most);
}

std::string alertText(const json& entry, std::string_view key, std::string_view language,
                      std::string_view fallback) {
  std::string text =
      firstString(entry, languageChain(key, language)).value_or(std::string(fallback));
  return platform::utf8::substring(platform::utf8::sanitize(text), 0, kMaxAlertTextLength);
}

}  // namespace

std::optional<std::string> promotionKey(const json& document, std::string_view code,
                                        std::string_view language) {
  const json* pairs = platform::getObject(document, "promopairs");
  if (pairs == nullptr) return std::nullopt;
  auto key = firstString(*pairs, appCodeChain(code, language));
  if (!key || *key == "none" || *key == "hide") return std::nullopt;
  return key;
}

std::optional<std::string> campaignName(const json& document, std::string_view code,
                                        std::string_view language) {
  const json* pairs = platform::getObject(document, "campaignpairs");
  if (pairs == nullptr) return std::nullopt;
  return firstString(*pairs, appCodeChain(code, language));
}

const json* promotionEntry(const json& document, std::string_view key) {
  const json* promotions = platform::getObject(document, "promotions");
  return promotions != nullptr ? platform::getObject(*promotions, key) : nullptr;
}

int campaignFrequency(const json& document, std::string_view campaign) {
  const json* frequencies = platform::getObject(document, "campaignfrequency");
  if (frequencies == nullptr) return 5;
  return static_cast<int>(platform::getInt(*frequencies, campaign, 1, kMaxFrequency).value_or(5));
}

PromoEntry readPromoEntry(const json& entry, std::string_view language, bool isAndroid,
                          ScreenBox screen) {
  PromoEntry read;
  read.styleName = platform::getString(entry, "style").value_or("top");
  read.style = styleOf(read.styleName);
  read.width = clampedSize(entry, "w", screen.width, screen.width);
  read.height = clampedSize(entry, "h", 300.0, screen.height);
  read.coins = static_cast<int>(platform::getInt(entry, "coins", 0, kMaxPromoCoins).value_or(0));
  read.lockSeconds =
      std::clamp(platform::getNumber(entry, "locktime_free").value_or(0.0), 0.0, kMaxLockSeconds);
  read.name = platform::getString(entry, "current").value_or("general");
  // A link that may not be opened leaves read.link unset instead of becoming "none". The two
  // differ later: PromoImage::show refuses an entry without a link but shows one with "none",
  // where a tap just closes the picture.
  if (auto link = platformLink(entry, language, isAndroid);
      link && (*link == "none" || platform::isOpenableUrl(*link))) {
    read.link = std::move(link);
  }
  if (auto image = firstString(entry, languageChain("image", language));
      image && isWebLink(*image)) {
    read.image = std::move(image);
  }
  read.frequency = frequencyOf(entry);
  read.paid = isPaid(entry);
  read.isRevMob = platform::getString(entry, "isRevMob").value_or("") == "true";
  read.revMobIdiOS = platform::getString(entry, "revMobIdiOS");
  read.revMobIdAndroid = platform::getString(entry, "revMobIdAndroid");
  return read;
}

AlertEntry readAlertEntry(const json& entry, std::string_view language, bool isAndroid,
                          const std::string& fallbackLink) {
  AlertEntry read{
      .headline = alertText(entry, "headline", language, "Check it out!"),
      .message = alertText(entry, "textcontent", language, "Check out more cool apps by Tovrane!"),
      .actionButton = alertText(entry, "button1", language, "OK"),
      .dismissButton = alertText(entry, "button2", language, "Cancel"),
  };
  // The fallback goes through the same tests as a link from the entry. Leaving the link out
  // therefore gives the fallback, while writing "none" is how an entry asks for a button without
  // an action.
  const std::string action = platformLink(entry, language, isAndroid).value_or(fallbackLink);
  if (action == "rate") {
    read.action = AlertAction::Rate;
  } else if (action != "none" && action != "revmob" && platform::isOpenableUrl(action)) {
    // Without the popup-ad SDK "revmob" opens nothing; neither does a link we may not open.
    read.action = AlertAction::Link;
    read.link = action;
  }
  read.frequency = frequencyOf(entry);
  // A missing count becomes the upper bound, 1,000,000, and not 0.
  read.totalTimes = static_cast<int>(
      platform::getInt(entry, "totaltimes", 0, kMaxAlertTimes).value_or(kMaxAlertTimes));
  read.paid = isPaid(entry);
  return read;
}

}  // namespace glyphtale
