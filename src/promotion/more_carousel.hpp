#pragma once

#include <memory>
#include <optional>

#include "platform/display/group.hpp"
#include "platform/runtime/system_events.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "promotion/app_list_context.hpp"
#include "promotion/carousel_list.hpp"

namespace glyphtale {

// Where a carousel goes; every setting that is not given takes its default.
struct CarouselSettings {
  std::optional<double> wWidth{};   // the list's width: screen width minus 10
  std::optional<double> hHeight{};  // its visible window: 170
  std::optional<double> xPos{};     // the container's x: centred
  std::optional<double> yyPos{};    // the list's top in the container: 390
  std::optional<double> yPos{};     // the container's y: 0
};

// The carousel under the main menu: a scrolling column of the maker's apps from the carousel
// list. Every build goes into the container of the latest createCarousel call; a return to the
// app after a long enough absence checks the list again.
class MoreCarousel {
 public:
  static constexpr double kRowTop = 40.0;

  explicit MoreCarousel(AppListContext context);
  ~MoreCarousel();
  MoreCarousel(const MoreCarousel&) = delete;
  MoreCarousel& operator=(const MoreCarousel&) = delete;

  // The container, at once; the list is drawn into it when a list is in force.
  std::shared_ptr<platform::Group> createCarousel(const CarouselSettings& settings = {});
  void checkList() { list_.check(); }
  CarouselList& list() { return list_; }
  // The scrolling list of the latest build, while it is shown.
  std::shared_ptr<platform::ScrollView> shownList() const { return scroll_.lock(); }

 private:
  struct Placement {
    double wWidth = 0.0;
    double hHeight = 0.0;
    double yyPos = 0.0;
  };

  void build();
  void onSystemEvent(const platform::SystemEvent& event);

  AppListContext context_;
  CarouselList list_;
  std::weak_ptr<platform::Group> container_;
  std::weak_ptr<platform::Group> built_;
  std::weak_ptr<platform::ScrollView> scroll_;
  Placement placement_{};
  // The clock time of the last suspend; a resume without one does not count as a return.
  std::optional<double> suspendedAtMs_{};
  std::optional<platform::SystemListenerId> listener_{};
};

}  // namespace glyphtale
