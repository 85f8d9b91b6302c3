#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "game/overlay_screen.hpp"
#include "platform/display/shapes.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "promotion/app_list_context.hpp"
#include "promotion/more_apps_list.hpp"

namespace glyphtale {

// One app of the more-apps screen: its plate, icon and name; the touch area over it opens the
// link.
class MoreAppsTile : public platform::Group {
 public:
  static constexpr double kWidth = 300.0;
  static constexpr double kHeight = 100.0;

  std::string key{};
  std::string link{};
  double homeY = 0.0;
};

// The full-screen list of the maker's apps over everything: the header with headline, logo and
// close button, the optional banner and the grid of entries. A tap on an entry or the banner
// closes it and opens the link.
class MoreAppsScreen : public OverlayScreen {
 public:
  static constexpr double kPressDepth = 4.0;
  static constexpr double kDragThreshold = 16.0;
  static constexpr double kSlideMs = 300.0;

  MoreAppsScreen(const AppListContext& context, std::function<void(MoreAppsScreen&)> closed);

  // Builds the views of `list` as `reading` reads it.
  void build(const nlohmann::json& document, const MoreAppsReading& reading);
  void close() override;
  bool isOpen() const { return *open_; }

  std::shared_ptr<platform::Rect> blocker{};
  std::shared_ptr<platform::Group> view{};
  std::shared_ptr<platform::ScrollView> list{};
  std::shared_ptr<platform::Group> banner{};
  std::vector<std::shared_ptr<MoreAppsTile>> tiles{};

 private:
  double buildHeader(const nlohmann::json& document, const MoreAppsReading& reading);
  double buildBanner(const MoreAppsBanner& settings);
  void buildTiles(const std::vector<MoreAppsEntry>& entries, const MoreAppsReading& reading,
                  double top);
  std::shared_ptr<MoreAppsTile> buildTile(const MoreAppsEntry& entry);
  // `openLink`: the press of an entry or the banner; `mover` is what sinks while held.
  bool openLink(platform::TouchEvent& event, platform::DisplayObject& mover, double restY,
                const std::string& link);

  const AppListContext& context_;
  std::function<void(MoreAppsScreen&)> closed_;
  // Shared with the downloads the screen started: they draw only while it is open.
  std::shared_ptr<bool> open_ = std::make_shared<bool>(true);
};

}  // namespace glyphtale
