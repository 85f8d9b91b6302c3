#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/texts.hpp"
#include "foundation/ui_context.hpp"
#include "foundation/usage_events.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"

namespace glyphtale {

class LanguageMenu;

struct LanguageButtonSettings {
  double xWidth = 56.0;
  double yHeight = 56.0;
  std::optional<double> xPos{};  // unset: the screen width
  double yPos = 0.0;
  double objAlpha = 1.0;
  double ipadScale = 0.5;  // on an iPad both sizes of button and flags, rounded down
  RefPoint refPoint = RefPoint::TopRight;  // the corner of the button at xPos, yPos
  std::function<void()> func{};            // runs after every pick
  int flagsonrow = 4;
  double flagWidth = 50.0;
  double flagHeight = 50.0;
  bool useCorner = false;
};

// The flag of the current language; a tap opens a grid of every language's flag, and a tap on
// a flag switches to that language and tells everyone who registered for it.
class LanguageButton : public platform::Group {
 public:
  LanguageButton(LanguageMenu& owner, LanguageButtonSettings settings);

  std::shared_ptr<platform::Image> btn;
  std::vector<std::string> languages;
  std::shared_ptr<platform::Group> menu;  // none while closed

  void open();
  void close();
  // The pick, also of the language in force: switch, report, run every hook, show the flag.
  void changer(const std::string& code);

 private:
  friend class LanguageMenu;

  void showFlag();
  bool onButtonTouch(platform::TouchEvent& event);
  void addFlag(platform::Group& grid, const std::string& code, double x, double y);

  LanguageMenu& owner_;
  LanguageButtonSettings settings_;
  double restY_ = 0.0;
};

// The language menu module: builds language buttons and keeps the hooks that run after every
// pick of a language.
class LanguageMenu {
 public:
  LanguageMenu(const UiContext& ui, Texts& lang, const UsageEvents& events)
      : ui_(ui), lang_(lang), events_(events) {}

  std::shared_ptr<LanguageButton> createLanguageButton(LanguageButtonSettings settings = {});

  // Named hooks, run in no set order after every pick; a hook may change this table.
  std::map<std::string, std::function<void()>> languageChangeFunctions;
  std::function<void()> onLanguageTouchExtraFunction{};
  // Run after every pick, before the named hooks, once the more-apps list registers it.
  std::function<void()> ma_changeLang{};
  // While true the language button ignores touches.
  bool disableButtons = false;

 private:
  friend class LanguageButton;

  UiContext ui_;
  Texts& lang_;
  const UsageEvents& events_;
};

}  // namespace glyphtale
