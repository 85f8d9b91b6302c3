#pragma once

#include <memory>
#include <string>

#include "ads/mediation/adapter_registry.hpp"
#include "ads/mediation/mediation_network.hpp"

namespace glyphtale {

// `vendrix_inmobi`: image banners from the InMobi ad server, shown as a page of one linked
// picture.
class InmobiAdapter : public MediationNetwork {
 public:
  static constexpr int kBannerSize = 9;

  explicit InmobiAdapter(const AdapterContext& context);

  void init(const nlohmann::json& networkParams) override;
  void requestAd(AdResponseListener answer) override;

 private:
  AdapterContext context_;
  std::string userAgent_;
  std::string viewportTag_;
  std::string siteId_;
  bool testMode_ = false;
  std::string sdkUserAgent_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The page of an InMobi answer, or empty when it lacks an image or a click address (or either
// is not a web address).
std::string inmobiPage(const std::string& answer, const std::string& viewportTag);

}  // namespace glyphtale
