#include "ads/mediation/ad_pages.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "foundation/html_escape.hpp"
#include "platform/native/html_page.hpp"

namespace glyphtale {

std::string adFormEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n' || c == '\r') {
      out += "%0D%0A";
    } else if (c == ' ') {
      out += '+';
    } else if (std::isalnum(byte)) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

std::string imageAdPage(std::string_view viewportTag, std::string_view imageUrl,
                        std::string_view clickUrl) {
  if (!platform::isWebAddress(imageUrl) || !platform::isWebAddress(clickUrl)) return {};
  return "<html><head>" + std::string(viewportTag) +
         "</head><body style=\"margin:0; padding:0;\"><a href=\"" + escapeHtml(clickUrl) +
         "\"><img src=\"" + escapeHtml(imageUrl) + "\"/></a></body></html>";
}

std::string numberText(double value) {
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
    return std::to_string(static_cast<long long>(value));
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.14g", value);
  return text;
}

std::string viewportMetaTag(const ViewportInputs& in) {
  std::string content;
  if (in.isTablet) {
    double s = in.pixelsPerUnit > 4 ? in.pixelsPerUnit / 2 : in.pixelsPerUnit;
    double width = 320;
    if (in.automaticScalingOff) {
      s = 1;
      width = 160;
    }
    const std::string scale = numberText(s);
    content = "width=" + numberText(width) + "; initial-scale=" + scale +
              "; minimum-scale=" + scale + "; maximum-scale=" + scale + "; user-scalable=0;";
  } else if (in.isAndroid) {
    content = "width=320; initial-scale=1; minimum-scale=1; maximum-scale=2; user-scalable=0;";
  } else {
    content = "width=320; user-scalable=0;";
  }
  return "<meta name=\"viewport\" content=\"" + content + "\"/>";
}

std::string urlHost(std::string_view url) {
  const auto scheme = url.find("://");
  if (scheme == std::string_view::npos) return {};
  std::string_view rest = url.substr(scheme + 3);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const auto at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
  rest = rest.substr(0, rest.find(':'));
  std::string host(rest);
  std::transform(host.begin(), host.end(), host.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return host;
}

}  // namespace glyphtale
