#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/native/web_popup.hpp"

namespace glyphtale {

// The answer of a network to one ad request (`vendrix_adResponse`): a page to show, or an image
// ad with its click address.
struct AdResponse {
  bool available = false;
  std::string htmlContent{};
  std::string imageUrl{};
  std::string adUrl{};
};

using AdResponseListener = std::function<void(const AdResponse&)>;

// One ad network of the mediation. The listener of a request is called once, from a step; it
// belongs to that request, so an answer that comes late is still credited to the network asked.
class MediationNetwork {
 public:
  virtual ~MediationNetwork() = default;
  virtual void init(const nlohmann::json& networkParams) = 0;
  virtual void requestAd(AdResponseListener answer) = 0;
  // The address handler of the web popup while this network's page is shown; none: the
  // mediation's own.
  virtual std::optional<platform::WebAddressHandler> customWebPopupListener() {
    return std::nullopt;
  }
};

// What the adapters read from the mediation.
class MediationHost {
 public:
  virtual ~MediationHost() = default;
  virtual std::string getUserAgentString() const = 0;
  virtual std::string viewportMetaTagForPlatform() const = 0;
  // Opens a web address outside the app a moment later and closes the web popup.
  virtual void openOutside(const std::string& url) = 0;
};

}  // namespace glyphtale
