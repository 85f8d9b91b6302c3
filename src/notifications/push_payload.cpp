/*
 * Reads a notification's custom data into a PushPayload, one helper per field. Wrong types and
 * unusable values never raise an error here; they fall back to no action, except that a url of any
 * type still asks for the link. The rule set decides whether texts count as values and where the
 * video flag is looked for.
 */
#include "notifications/push_payload.hpp"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "platform/json/json_fields.hpp"

namespace glyphtale {
namespace {

using nlohmann::json;

// A whole number written plainly ("3", " 3"), nothing else: "abc", "inf", "1e9" and "2.5" are
// not amounts.
std::optional<long long> wholeNumberText(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // from_chars accepts a minus sign but not a plus, so the plus is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "2.5" parses as 2 but stops at the point, so the end check rejects it; a number too big for
  // long long sets error.
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

int coinsOf(const json& custom, PushRules rules) {
  // The const operator[] needs an existing key, hence the contains check first.
  const json* value = custom.contains("coins") ? &custom["coins"] : nullptr;
  if (value == nullptr) return 0;
  std::optional<long long> amount;
  if (value->is_number_integer()) {
    amount = value->get<long long>();
  } else if (value->is_number_float()) {
    const double number = value->get<double>();
    // Only floats without a fraction count: 3.0 gives 3, while 2.5 leaves amount empty and pays 0.
    if (number == static_cast<double>(static_cast<long long>(number)) && number < 1e15 &&
        number > -1e15) {
      amount = static_cast<long long>(number);
    }
  } else if (value->is_string() && rules == PushRules::GameThrive) {
    amount = wholeNumberText(value->get<std::string>());
  }
  // Too large an amount is dropped, not cut down: 100 pays 100, 101 pays 0.
  if (!amount || *amount <= 0 || *amount > kMaxPushCoins) return 0;
  return static_cast<int>(*amount);
}

bool rateOf(const json& custom, PushRules rules) {
  if (platform::getBool(custom, "rate").value_or(false)) return true;
  // The text must be exactly "true"; "True" or "1" does not count.
  return rules == PushRules::GameThrive && platform::getString(custom, "rate") == "true";
}

bool videoOf(const json& custom, PushRules rules) {
  // Pushwoosh has the flag at the top level, GameThrive inside the nested object "a".
  if (rules == PushRules::Pushwoosh) return platform::getBool(custom, "vungle").value_or(false);
  const json* a = platform::getObject(custom, "a");
  return a != nullptr && platform::getBool(*a, "vungle").value_or(false);
}

}  // namespace

PushPayload readPushPayload(const json& custom, PushRules rules) {
  if (!custom.is_object()) return {};
  PushPayload payload{.rate = rateOf(custom, rules),
                      .coins = coinsOf(custom, rules),
                      .video = videoOf(custom, rules)};
  if (custom.contains("url")) {
    // Any value asks for the link; only a text can be one.
    payload.url = platform::getString(custom, "url").value_or("");
  }
  return payload;
}

}  // namespace glyphtale
