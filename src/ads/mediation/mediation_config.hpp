#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glyphtale {

// One network of the configuration; `name` names its adapter.
struct NetworkRecord {
  std::string name{};
  bool enabled = true;
  int weight = 0;
  // Lower is tried first when the picked network has no ad.
  double backfillpriority = 0.0;
  nlohmann::json networkParams = nlohmann::json::object();
};

struct SlideAnimation {
  double targetx = 0.0;
  double targety = 0.0;
  // Milliseconds.
  double duration = 0.0;
};

// The mediation's configuration document. Absent keys are unset, and a key of the wrong type
// counts as absent.
struct MediationConfig {
  std::optional<SlideAnimation> animation{};
  bool isRevMobFullscreen = false;
  bool isRevMobAds = false;
  // Any value but null counts as present; a boolean keeps its own value.
  std::optional<bool> isRevMobFullscreenOnFront{};
  std::optional<std::string> revMobIdiOS{}, revMobIdAndroid{};
  std::optional<int> revMobnagScreenAmount{}, revMobnagScreenAmountFront{};
  std::optional<double> x{}, y{};
  std::optional<double> adDelay{};
  bool useWebView = false;
  std::optional<bool> dontScaleOnIPAD{};
  std::optional<double> xscale{}, yscale{};
  std::vector<NetworkRecord> networks{};
};

// Nothing when the text is not a JSON object.
std::optional<MediationConfig> decodeMediationConfig(std::string_view text);
NetworkRecord decodeNetworkRecord(const nlohmann::json& record);

}  // namespace glyphtale
