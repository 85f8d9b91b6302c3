/*
 * Turns the mediation's JSON text into a MediationConfig, one key at a time. Small typed readers
 * look a key up and give nullopt when it is absent or of another type, so a bad value costs that
 * one setting and not the whole document. decodeMediationConfig fills the plain settings first,
 * then hands each entry of the networks array to decodeNetworkRecord, which puts its own defaults
 * in place of what is missing.
 */
#include "ads/mediation/mediation_config.hpp"

#include <cmath>
#include <limits>

namespace glyphtale {
namespace {

// The pointer leads into `object` itself, so it is valid only as long as that value lives
// unchanged. An explicit null is found too and comes back as a JSON null, not as nullptr.
const nlohmann::json* member(const nlohmann::json& object, const char* key) {
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

std::optional<double> number(const nlohmann::json& object, const char* key) {
  const auto* value = member(object, key);
  if (!value || !value->is_number()) return std::nullopt;
  const double d = value->get<double>();
  if (!std::isfinite(d)) return std::nullopt;
  return d;
}

// Rounds down, so 2.9 gives 2 and -2.5 gives -3. The limit is tested on the double because
// converting one that int cannot hold is undefined.
std::optional<int> wholeNumber(const nlohmann::json& object, const char* key) {
  const auto d = number(object, key);
  constexpr double kLimit = std::numeric_limits<int>::max();
  if (!d || std::fabs(*d) > kLimit) return std::nullopt;
  return static_cast<int>(std::floor(*d));
}

std::optional<bool> boolean(const nlohmann::json& object, const char* key) {
  const auto* value = member(object, key);
  if (!value || !value->is_boolean()) return std::nullopt;
  return value->get<bool>();
}

std::optional<std::string> text(const nlohmann::json& object, const char* key) {
  const auto* value = member(object, key);
  if (!value || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

}  // namespace

// An entry that is not an object becomes a default record: no name, enabled, weight 0.
NetworkRecord decodeNetworkRecord(const nlohmann::json& record) {
  NetworkRecord network;
  if (!record.is_object()) return network;
  network.name = text(record, "name").value_or("");
  network.enabled = boolean(record, "enabled").value_or(true);
  // A negative share would make the ranges run backwards.
  network.weight = std::max(0, wholeNumber(record, "weight").value_or(0));
  network.backfillpriority = number(record, "backfillpriority").value_or(0.0);
  if (const auto* params = member(record, "networkParams"); params && params->is_object()) {
    network.networkParams = *params;
  }
  return network;
}

std::optional<MediationConfig> decodeMediationConfig(std::string_view text_) {
  // With exceptions turned off, a syntax error yields a discarded value, which is not an object,
  // so one test covers broken text and other JSON types.
  const auto document = nlohmann::json::parse(text_, nullptr, false);
  if (!document.is_object()) return std::nullopt;
  MediationConfig config;
  if (const auto* animation = member(document, "animation"); animation && animation->is_object()) {
    if (boolean(*animation, "enabled").value_or(false)) {
      config.animation = SlideAnimation{.targetx = number(*animation, "targetx").value_or(0.0),
                                        .targety = number(*animation, "targety").value_or(0.0),
                                        .duration = number(*animation, "duration").value_or(0.0)};
    }
  }
  config.isRevMobFullscreen = boolean(document, "isRevMobFullscreen").value_or(false);
  config.isRevMobAds = boolean(document, "isRevMobAds").value_or(false);
  // A 0 or a string under this key therefore gives true, false stays false, and null leaves it
  // unset.
  if (const auto* front = member(document, "isRevMobFullscreenOnFront");
      front && !front->is_null()) {
    config.isRevMobFullscreenOnFront = front->is_boolean() ? front->get<bool>() : true;
  }
  config.revMobIdiOS = text(document, "revMobIdiOS");
  config.revMobIdAndroid = text(document, "revMobIdAndroid");
  config.revMobnagScreenAmount = wholeNumber(document, "revMobnagScreenAmount");
  config.revMobnagScreenAmountFront = wholeNumber(document, "revMobnagScreenAmountFront");
  config.x = number(document, "x");
  config.y = number(document, "y");
  config.adDelay = number(document, "adDelay");
  config.useWebView = boolean(document, "useWebView").value_or(false);
  config.dontScaleOnIPAD = boolean(document, "dontScaleOnIPAD");
  config.xscale = number(document, "xscale");
  config.yscale = number(document, "yscale");
  if (const auto* networks = member(document, "networks"); networks && networks->is_array()) {
    for (const auto& record : *networks) config.networks.push_back(decodeNetworkRecord(record));
  }
  return config;
}

}  // namespace glyphtale
