// Feeds the mediation what its outside ends could send: the bytes as its configuration document
// (decoded, and its weights made into ranges as start does), and as the answers of the two ad
// servers made into pages.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ads/mediation/admob_adapter.hpp"
#include "ads/mediation/inmobi_adapter.hpp"
#include "ads/mediation/mediation_config.hpp"
#include "ads/mediation/mediation_weights.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glyphtale;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (const auto config = decodeMediationConfig(text)) {
    std::vector<int> weights;
    for (const NetworkRecord& network : config->networks) weights.push_back(network.weight);
    const auto ranges = weightRanges(toppedUpWeights(weights));
    if (ranges.size() != weights.size()) __builtin_trap();
  }
  const std::string tag = R"(<meta name="viewport" content="width=320; user-scalable=0;"/>)";
  const std::string page = inmobiPage(text, tag);
  // A page is only ever built around web addresses, which cannot end the attribute they sit in.
  if (!page.empty() && page.find("<script") != std::string::npos) __builtin_trap();
  admobPage(text, tag);
  return 0;
}
