#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/language_menu.hpp"
#include "platform/display/group.hpp"
#include "platform/runtime/system_events.hpp"
#include "platform/runtime/timers.hpp"
#include "promotion/app_list_context.hpp"
#include "promotion/carousel_list.hpp"
#include "promotion/carousel_row.hpp"

namespace glyphtale {

struct SingleAppSettings {
  std::optional<double> xPos{};          // the row's centre: the screen's centre
  std::optional<double> yPos{};          // 400
  std::optional<double> aniSpeed{};      // one cross-fade, ms: 300
  std::optional<double> carouselTime{};  // from one step to the next, ms: 4000
};

// The other form of the carousel: one app of the carousel list at a time in a single row,
// cross-fading to the next every few seconds. It can stand in for the scrolling form; an app
// loads one of the two.
class SingleAppCarousel {
 public:
  static constexpr const char* kLanguageHook = "carouselFixer";

  SingleAppCarousel(AppListContext context, LanguageMenu* language);
  ~SingleAppCarousel();
  SingleAppCarousel(const SingleAppCarousel&) = delete;
  SingleAppCarousel& operator=(const SingleAppCarousel&) = delete;

  std::shared_ptr<platform::Group> createCarousel(const SingleAppSettings& settings = {});
  CarouselList& list() { return list_; }
  // The rows of the latest build, in order, while it is shown; and the one on show.
  std::vector<std::shared_ptr<CarouselRow>> rows() const;
  std::optional<std::size_t> shownIndex() const { return shown_; }

 private:
  struct Timing {
    double aniSpeed = 300.0;
    double carouselTime = 4000.0;
  };

  void build();
  // `showApp`: fades the next row in over the one on show.
  void showApp();

  AppListContext context_;
  LanguageMenu* language_;
  CarouselList list_;
  std::weak_ptr<platform::Group> container_;
  std::weak_ptr<platform::Group> rotating_;
  std::vector<std::weak_ptr<CarouselRow>> rows_;
  std::optional<std::size_t> shown_{};
  platform::TimerHandle carouselTimer_{};
  Timing timing_{};
  std::optional<platform::SystemListenerId> listener_{};
};

}  // namespace glyphtale
