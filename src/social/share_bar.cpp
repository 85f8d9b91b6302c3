/*
 * Builds a centred row of share icons just above the banner room and returns it as a group for the
 * caller to place on screen.
 */
#include "social/share_bar.hpp"

#include <array>

namespace glyphtale {

namespace {

constexpr double kIconSize = 50.0;
constexpr double kGap = 16.0;
constexpr double kAboveBanner = 12.0;

}  // namespace

std::shared_ptr<platform::Group> createShareBar(const UiContext& ui, ShareHelpers& helpers) {
  const ScreenMetrics& m = *ui.metrics;
  auto bar = platform::Group::create();
  constexpr std::array kServices{"email", "facebook"};
  // Two icons and one gap span 116, so the first centre is at cx - 33 and the second at cx + 33.
  const double span = kServices.size() * kIconSize + (kServices.size() - 1) * kGap;
  double x = m.cx - span / 2.0 + kIconSize / 2.0;
  for (const char* service : kServices) {
    auto icon = bar->insert(
        helpers.createShareImage({.service = service, .size = kIconSize, .source = "infoscreen"}));
    icon->message = helpers.defaultMessage();
    icon->setPosition(x, m.sh - ui.options->adHeight - kAboveBanner - kIconSize / 2.0);
    x += kIconSize + kGap;
  }
  return bar;
}

}  // namespace glyphtale
