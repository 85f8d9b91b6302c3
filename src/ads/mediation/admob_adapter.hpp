#pragma once

#include <memory>
#include <string>

#include "ads/mediation/adapter_registry.hpp"
#include "ads/mediation/mediation_network.hpp"

namespace glyphtale {

// `vendrix_admob`: banner pages straight from the AdMob ad server's web interface.
class AdmobAdapter : public MediationNetwork {
 public:
  explicit AdmobAdapter(const AdapterContext& context);

  void init(const nlohmann::json& networkParams) override;
  void requestAd(AdResponseListener answer) override;
  std::optional<platform::WebAddressHandler> customWebPopupListener() override;

  // The address handler's decision for one address: true loads it in the popup.
  bool handleAddress(const std::string& url);
  int requestCount() const { return requestCount_; }

 private:
  void handleAdMessage(const std::string& url);

  AdapterContext context_;
  std::string userAgent_;
  std::string publisherId_;
  bool testMode_ = false;
  std::string appIdentifier_ = "com.yourcompany.yourapp";
  std::string platform_, submodel_;
  int requestCount_ = 0;
  double firstRequestTime_ = 0.0;
  int skipCounter_ = 0;
  double elapsed_ = 1.0;
  std::string lastClick_, lastOpen_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The hardware architecture the requests name as the submodel.
std::string hardwareArchitecture();

// The page of an AdMob answer made ready for the popup: the page's own viewport tags are
// disabled and ours put in after "<head>".
std::string admobPage(std::string page, const std::string& viewportTag);

}  // namespace glyphtale
