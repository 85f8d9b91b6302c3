#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/display/group.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "promotion/app_list_context.hpp"

namespace glyphtale {

// One app of the carousel list: its icon, name, description, button and "new" badge; the whole
// row opens its store link.
class CarouselRow : public platform::Group {
 public:
  static constexpr double kWidth = 310.0;
  static constexpr double kHeight = 80.0;
  static constexpr double kPressDepth = 4.0;
  // A finger that moves further than this hands the touch to the list.
  static constexpr double kDragThreshold = 16.0;

  std::string key{};
  std::string link{};
  double homeY = 0.0;
};

// What a row shows, with every fallback already taken.
struct CarouselApp {
  std::string key = "t01";
  std::string name{};
  std::string description{};
  std::string caption{};
  std::optional<std::string> badge{};
  std::string link{};
};

// The row texts of an entry in the current language.
CarouselApp carouselApp(const AppListContext& context, const std::string& key,
                        const nlohmann::json& entry);

// `createApp`: builds the row of one app; a tap opens its link, a drag scrolls `list`.
std::shared_ptr<CarouselRow> createCarouselRow(const AppListContext& context,
                                               const CarouselApp& app, const nlohmann::json* entry,
                                               const std::weak_ptr<platform::ScrollView>& list);

// The "new" badge in the top right corner of a row of width `rowWidth`.
void addNewBadge(const AppListContext& context, platform::Group& row, const std::string& text,
                 double rowWidth, double rowHeight);

}  // namespace glyphtale
