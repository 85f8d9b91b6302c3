#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/mediation_area.hpp"
#include "foundation/language_menu.hpp"
#include "foundation/ui_context.hpp"
#include "game/screens/screen_stack.hpp"
#include "platform/display/group.hpp"
#include "platform/runtime/system_events.hpp"
#include "promotion/app_list_context.hpp"
#include "promotion/more_apps_list.hpp"
#include "promotion/more_apps_screen.hpp"

namespace glyphtale {

// What the more-apps button and screen work with besides the app lists' context.
struct MoreAppsContext {
  AppListContext apps{};
  LanguageMenu* language = nullptr;
  // The game's screens, while the game runs.
  std::function<ScreenStack*()> screens{};
  // The ad mediation's area; none (or no function) when the run has no mediation.
  std::function<std::shared_ptr<MediationArea>()> mediation{};
};

// Where the button goes and how it comes in; every setting that is not given takes its default.
struct MoreAppsButtonSettings {
  std::string image = "t_moreapps/img/moreappsicon.png";
  double xWidth = 70.0;
  double yHeight = 80.0;
  std::optional<double> xPos{};  // screen width minus 2
  std::optional<double> yPos{};  // screen height
  RefPoint refPoint = RefPoint::BottomRight;
  double ipadScale = 0.5;
  std::string aniType = "y";  // "alpha": fade in; else slide up and fade in
  double aniSpeed = 500.0;
  double aniDelay = 0.0;
};

// The corner button with one featured app of the maker and the full-screen list it opens, both
// from the more-apps list. Every return to the app checks the list again.
class MoreApps {
 public:
  static constexpr double kIconSize = 54.0;
  static constexpr double kPressDepth = 2.0;

  explicit MoreApps(MoreAppsContext context);
  ~MoreApps();
  MoreApps(const MoreApps&) = delete;
  MoreApps& operator=(const MoreApps&) = delete;

  // The button's container, at once; it stays invisible until a list is in force.
  std::shared_ptr<platform::Group> createMoreAppsButton(
      const MoreAppsButtonSettings& settings = {});
  // Opens the screen over everything; false without a list in force or the game's screens.
  bool openScreen();
  void checkList() { list_.check(); }
  MoreAppsList& list() { return list_; }
  // The screen while it is open.
  std::shared_ptr<MoreAppsScreen> openedScreen() const {
    auto screen = screen_.lock();
    return screen && screen->isOpen() ? screen : nullptr;
  }
  // The button's face (its icon and caption) of the latest fill.
  std::shared_ptr<platform::Group> buttonFace() const { return face_.lock(); }

 private:
  MoreAppsReading reading() const;
  void fill();
  void renewCaption();
  void mediation(void (MediationArea::*call)());

  MoreAppsContext context_;
  MoreAppsList list_;
  MoreAppsButtonSettings settings_{};
  std::weak_ptr<platform::Group> container_;
  std::weak_ptr<platform::Group> inner_;
  std::weak_ptr<platform::Group> face_;
  std::weak_ptr<platform::Group> caption_;
  std::weak_ptr<MoreAppsScreen> screen_;
  std::string featured_{};
  // No fill before the first button; a fill after its container went is reported.
  bool madeButton_ = false;
  std::optional<platform::SystemListenerId> listener_{};
};

}  // namespace glyphtale
