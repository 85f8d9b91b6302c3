#include "ads/mediation/inmobi_adapter.hpp"

#include <utility>

#include "ads/mediation/ad_pages.hpp"

namespace glyphtale {
namespace {

constexpr const char* kAndroidSdkAgent = "InMobi_AndroidSDK=1.1 (Specs)";
constexpr const char* kIosSdkAgent = "inmobi_iossdk=3.0.2 (iPhone; iPhone OS 4.2; HW iPhone3,1)";

// From the first opening tag to the last closing one; nothing when either is missing.
std::optional<std::string> between(const std::string& text, std::string_view open,
                                   std::string_view close) {
  const auto start = text.find(open);
  const auto end = text.rfind(close);
  if (start == std::string::npos || end == std::string::npos || end < start + open.size()) {
    return std::nullopt;
  }
  return text.substr(start + open.size(), end - start - open.size());
}

}  // namespace

std::string inmobiPage(const std::string& answer, const std::string& viewportTag) {
  const auto image = between(answer, "<ImageURL>", "</ImageURL>");
  const auto click = between(answer, "<AdURL>", "</AdURL>");
  if (!image || !click) return {};
  return imageAdPage(viewportTag, *image, *click);
}

InmobiAdapter::InmobiAdapter(const AdapterContext& context)
    : context_(context),
      userAgent_(context.host->getUserAgentString()),
      viewportTag_(context.host->viewportMetaTagForPlatform()) {}

void InmobiAdapter::init(const nlohmann::json& params) {
  const auto key = params.find("clientKey");
  siteId_ = key != params.end() && key->is_string() ? key->get<std::string>() : "";
  const auto test = params.find("test");
  testMode_ = test != params.end() && test->is_boolean() && test->get<bool>();
  sdkUserAgent_ = context_.isAndroid ? kAndroidSdkAgent : kIosSdkAgent;
}

void InmobiAdapter::requestAd(AdResponseListener answer) {
  const std::string& url = testMode_ ? context_.servers.inmobiSandbox : context_.servers.inmobiLive;
  const std::string& siteId = testMode_ ? context_.servers.inmobiTestSiteId : siteId_;
  platform::WebRequestOptions options;
  options.headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                     {"X-Mkhoj-SiteID", siteId},
                     {"User-Agent", sdkUserAgent_},
                     {"X-Inmobi-Phone-Useragent", userAgent_},
                     {"Mk-Banner-Size", std::to_string(kBannerSize)}};
  options.body =
      "mk-siteid=" + siteId + "&u-id=" + context_.device->deviceId +
      "&mk-carrier=&mk-version=pr-SPEC-ATATA-20090521&h-user-agent=" + adFormEncode(sdkUserAgent_) +
      "&d-localization=en_US&d-netType=wifi&mk-ad-slot=" + std::to_string(kBannerSize);
  context_.runtime->request(
      url, "POST",
      [alive = std::weak_ptr<int>(alive_), tag = viewportTag_,
       answer = std::move(answer)](const platform::WebResponse& response) {
        if (alive.expired()) return;
        AdResponse ad;
        if (!response.isError) ad.htmlContent = inmobiPage(response.response, tag);
        ad.available = !ad.htmlContent.empty();
        answer(ad);
      },
      std::move(options));
}

}  // namespace glyphtale
