#include "platform/net/request_check.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/net/curl_handles.hpp"

namespace glyphtale::platform {

namespace {

std::optional<std::string> urlProblem(std::string_view url) {
  ensureCurlReady();
  const CurlUrl parsed(curl_url());
  if (!parsed) return "out of memory";
  const std::string text(url);
  if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
    return "not a valid address";
  }
  char* scheme = nullptr;
  if (curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) {
    return "address without a scheme";
  }
  std::string lower(scheme);
  curl_free(scheme);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower != "http" && lower != "https") return "scheme not allowed: " + lower;
  return std::nullopt;
}

bool isKnownMethod(std::string_view method) {
  static constexpr std::array<std::string_view, 6> kMethods = {"GET",    "POST", "PUT",
                                                               "DELETE", "HEAD", "PATCH"};
  return std::find(kMethods.begin(), kMethods.end(), method) != kMethods.end();
}

bool hasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

std::optional<std::string> requestProblem(std::string_view url, std::string_view method,
                                          const WebHeaders& headers) {
  if (auto problem = urlProblem(url)) return problem;
  if (!isKnownMethod(method)) return "method not supported: " + std::string(method);
  for (const auto& [name, value] : headers) {
    if (name.empty() || name.find(':') != std::string::npos || hasLineBreak(name) ||
        hasLineBreak(value)) {
      return "invalid header: " + name;
    }
  }
  return std::nullopt;
}

}  // namespace glyphtale::platform
