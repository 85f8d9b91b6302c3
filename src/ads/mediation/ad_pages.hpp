#pragma once

#include <string>
#include <string_view>

namespace glyphtale {

// The form encoding of the ad servers: line breaks as CR LF, blanks as "+", every other byte
// that is not a letter or digit as "%XX".
std::string adFormEncode(std::string_view text);

// The page of an image ad: the picture as a link to the click address. Empty when either
// address is not http or https, since the page would then open or load something else.
std::string imageAdPage(std::string_view viewportTag, std::string_view imageUrl,
                        std::string_view clickUrl);

// What the viewport tag of an ad page depends on.
struct ViewportInputs {
  bool isAndroid = false;
  bool isTablet = false;
  bool automaticScalingOff = false;
  // Device pixels per content unit.
  double pixelsPerUnit = 2.0;
};
std::string viewportMetaTag(const ViewportInputs& inputs);

// A number as the ad pages and requests write it: whole numbers without a fraction.
std::string numberText(double value);

// The host of a web address ("a.b" of "https://a.b:80/x"), lower-case; empty when none.
std::string urlHost(std::string_view url);

}  // namespace glyphtale
