#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

  // Columns, margin and entry scale of the grid, and where it starts.
  struct Grid {
    int columns = 1;
    double margin = 10.0;
    double scale = 1.0;
    double top = 0.0;
  };

  MoreAppsScreen(const AppListContext& context, std::function<void(MoreAppsScreen&)> closed);
  ~MoreAppsScreen() override;

  // Builds the views of `list` as `reading` reads it.
  void build(const nlohmann::json& document, const MoreAppsReading& reading);
  void close() override;
  void onExit() override;
  bool isOpen() const { return *open_; }

  std::shared_ptr<platform::Rect> blocker{};
  std::shared_ptr<platform::Group> view{};
  std::shared_ptr<platform::ScrollView> list{};
  std::shared_ptr<platform::Group> banner{};
  // The entries built, by their place in the list: those near the part in view.
  std::map<std::size_t, std::shared_ptr<MoreAppsTile>> tiles{};
  const std::vector<MoreAppsEntry>& entries() const { return entries_; }

 private:
  double buildHeader(const nlohmann::json& document, const MoreAppsReading& reading);
  double buildBanner(const MoreAppsBanner& settings);
  void layOutGrid(const MoreAppsReading& reading, double top);
  std::pair<double, double> cellCentre(std::size_t index) const;
  void showTilesInView();
  std::shared_ptr<MoreAppsTile> buildTile(const MoreAppsEntry& entry);
  // `openLink`: the press of an entry or the banner; `mover` is what sinks while held.
  bool openLink(platform::TouchEvent& event, platform::DisplayObject& mover, double restY,
                const std::string& link);

  const AppListContext& context_;
  std::function<void(MoreAppsScreen&)> closed_;
  nlohmann::json document_{};
  std::vector<MoreAppsEntry> entries_{};
  Grid grid_{};
  std::optional<platform::PollerId> poller_{};
  // Shared with the downloads the screen started: they draw only while it is open.
  std::shared_ptr<bool> open_ = std::make_shared<bool>(true);
};

}  // namespace glyphtale
