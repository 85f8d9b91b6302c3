#include "ads/mediation/admob_adapter.hpp"

#include <cmath>
#include <map>
#include <utility>

#include "ads/mediation/ad_pages.hpp"
#include "platform/runtime/log.hpp"

namespace glyphtale {
namespace {

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%XX" to its byte; "+" stays as it is.
std::string percentBytes(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
        hexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string textOf(const nlohmann::json& params, const char* key) {
  const auto it = params.find(key);
  return it != params.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::string hardwareArchitecture() {
#if defined(__x86_64__)
  return "x86_64";
#elif defined(__aarch64__)
  return "arm64";
#else
  return "unknown";
#endif
}

std::string admobPage(std::string page, const std::string& viewportTag) {
  page = replaceAll(std::move(page), "<meta name=\"viewport", "<meta name=\"viewport_disabled");
  if (const auto head = page.find("<head>"); head != std::string::npos) {
    page.insert(head + 6, viewportTag + "<meta charset='utf-8'>");
  }
  return page;
}

AdmobAdapter::AdmobAdapter(const AdapterContext& context)
    : context_(context), userAgent_(context.host->getUserAgentString()) {}

void AdmobAdapter::init(const nlohmann::json& params) {
  publisherId_ = textOf(params, "publisherId");
  const auto test = params.find("test");
  testMode_ = test != params.end() && test->is_boolean() && test->get<bool>();
  if (const auto app = textOf(params, "appIdentifier"); !app.empty()) appIdentifier_ = app;
  platform_ = adFormEncode(context_.device->model);
  submodel_ = adFormEncode(hardwareArchitecture());
}

void AdmobAdapter::requestAd(AdResponseListener answer) {
  lastClick_.clear();
  lastOpen_.clear();
  if (testMode_) publisherId_ = context_.servers.admobTestPublisherId;
  const double now = std::floor(context_.runtime->wallSeconds());
  if (++requestCount_ == 1) firstRequestTime_ = now;
  skipCounter_ = (skipCounter_ + 1) % 5;
  std::string extra;
  if (requestCount_ > 1) {
    extra = "&prl=" + std::to_string(context_.runtime->randomInt(500, 600)) + "&net=wi";
    elapsed_ = (now - firstRequestTime_) * 1000;
  }
  const std::string url =
      context_.servers.admobServer +
      "/mads/gma?u_audio=1&hl=en&preqs=" + std::to_string(requestCount_) +
      "&app_name=" + appIdentifier_ +
      "&u_h=480&cap_bs=1&u_so=p&u_w=320&ptime=" + numberText(elapsed_) +
      "&js=afma-sdk-i-v5.0.5&slotname=" + publisherId_ + "&platform=" + platform_ +
      "&submodel=" + submodel_ +
      "&u_sd=2&format=320x50_mb&output=html&region=mobile_app&u_tz=-120&ex=1&client_sdk=1"
      "&askip=" +
      std::to_string(skipCounter_) + "&caps=SdkAdmobApiForAds&jsv=3" + extra +
      (testMode_ ? "&adtest=on" : "");
  platform::WebRequestOptions options;
  options.headers["User-Agent"] = userAgent_;
  context_.runtime->request(
      url, "GET",
      [alive = std::weak_ptr<int>(alive_), host = context_.host,
       answer = std::move(answer)](const platform::WebResponse& response) {
        if (alive.expired()) return;
        AdResponse ad;
        ad.available = !response.isError && response.status >= 200 && response.status < 300 &&
                       response.response.find("<html>") != std::string::npos;
        if (ad.available)
          ad.htmlContent = admobPage(response.response, host->viewportMetaTagForPlatform());
        answer(ad);
      },
      std::move(options));
}

std::optional<platform::WebAddressHandler> AdmobAdapter::customWebPopupListener() {
  return [this, alive = std::weak_ptr<int>(alive_)](const std::string& url) {
    return !alive.expired() && handleAddress(url);
  };
}

bool AdmobAdapter::handleAddress(const std::string& url) {
  if (url.find("file://") != std::string::npos) return true;
  if (url.find("gmsg://") != std::string::npos) {
    handleAdMessage(url);
    return false;
  }
  if (url.find("http://") != std::string::npos || url.find("https://") != std::string::npos) {
    const std::string host = urlHost(url);
    if (!host.empty() && (host == urlHost(context_.servers.admobServer) ||
                          host == urlHost(context_.servers.admobAdServices))) {
      return true;
    }
    context_.host->openOutside(url);
    return false;
  }
  platform::logLine("vendrix_admob: loading " + url);
  return true;
}

void AdmobAdapter::handleAdMessage(const std::string& url) {
  const auto scheme = url.find("gmsg://");
  std::string rest = url.substr(scheme + 7);
  const auto queryAt = rest.find('?');
  std::string path = rest.substr(0, queryAt);
  if (const auto slash = path.find('/'); slash != std::string::npos) path = path.substr(slash);
  std::string query = queryAt == std::string::npos ? "" : rest.substr(queryAt + 1);
  query = replaceAll(replaceAll(replaceAll(query, "&amp;", "&"), "&lt;", "<"), "&gt;", ">");
  std::string target;
  for (std::size_t start = 0; start <= query.size();) {
    const auto end = std::min(query.find('&', start), query.size());
    const std::string pair = query.substr(start, end - start);
    const auto eq = pair.find('=');
    if (eq != std::string::npos && pair.substr(0, eq) == "u")
      target = percentBytes(pair.substr(eq + 1));
    start = end + 1;
  }
  if (path == "/click") {
    if (target == lastClick_) return;
    lastClick_ = target;
    context_.runtime->request(target, "GET", [](const platform::WebResponse&) {});
  } else if (path == "/open") {
    if (target == lastOpen_) return;
    lastOpen_ = target;
    context_.host->openOutside(target);
  }
}

}  // namespace glyphtale
