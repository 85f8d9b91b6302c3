#include "game/menus/settings_menu.hpp"

#include <gtest/gtest.h>

#include "foundation/language_menu.hpp"
#include "foundation/save_store.hpp"
#include "game/menus/main_menu.hpp"
#include "game/top_bar/top_bar.hpp"
#include "game_fixture.hpp"
#include "platform/display/image.hpp"
#include "platform/files/file_io.hpp"

namespace glyphtale {
namespace {

class SettingsMenuTest : public test_support::GameFixture {
 protected:
  std::shared_ptr<SettingsMenu> openSettings() {
    EXPECT_TRUE(tapText("Settings"));
    wait(300);
    return std::dynamic_pointer_cast<SettingsMenu>(app->game->screens().find<SettingsMenu>());
  }
  // The flag of a language in the open flag menu.
  std::shared_ptr<platform::DisplayObject> flag(const platform::Group& group,
                                                const std::string& code) {
    for (const auto& child : group.children()) {
      if (const auto* image = dynamic_cast<const platform::Image*>(child.get())) {
        if (image->file() == "t_language/" + code + ".png") return child;
      }
      if (const auto* inner = dynamic_cast<const platform::Group*>(child.get())) {
        if (auto found = flag(*inner, code)) return found;
      }
    }
    return nullptr;
  }
};

TEST_F(SettingsMenuTest, OpensAsTheOneOverlayWithTheCloseButton) {
  App& app = startAtMainMenu();
  const auto menu = openSettings();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(app.game->screens().hasOverlay());
  EXPECT_EQ(app.game->screens().find<SettingsMenu>(), menu);
  EXPECT_EQ(menu->parent(), app.layers.sg);
  EXPECT_DOUBLE_EQ(menu->alpha(), 1.0);
  EXPECT_DOUBLE_EQ(mg().bar->cb->alpha(), 1.0);
  EXPECT_DOUBLE_EQ(mg().bar->backIcon->alpha(), 0.0);
  EXPECT_EQ(designEvents("Settings:Shown:en"), 1);
  EXPECT_EQ(playsOf("pop_effect"), 2);  // the button, then the overlay

  // A second one does not open over it.
  createSettingsMenu(app.gameContext());
  EXPECT_EQ(app.layers.sg->numChildren(), 2u);

  tapObject(*mg().bar->cb);
  EXPECT_FALSE(app.game->screens().hasOverlay());
  EXPECT_TRUE((app.game->screens().find<SettingsMenu>() == nullptr));
  EXPECT_TRUE((app.game->screens().find<SettingsMenu>() == nullptr));
  EXPECT_TRUE(menu->isRemoved());
  EXPECT_DOUBLE_EQ(mg().bar->cb->alpha(), 0.0);
  EXPECT_DOUBLE_EQ(mg().bar->backIcon->alpha(), 0.0);
}

TEST_F(SettingsMenuTest, StaysClosedWhileTheGetMoreHintsMenuIsOpen) {
  App& app = startAtMainMenu();
  // Any overlay, as the get-more-hints menu is one.
  struct OpenMenu : OverlayScreen {
    using OverlayScreen::OverlayScreen;
    void close() override {}
  };
  game().screens().push(std::make_shared<OpenMenu>(app.runtime));
  ASSERT_TRUE(tapText("Settings"));
  EXPECT_EQ(app.game->screens().find<SettingsMenu>(), nullptr);
  // The main group and the open menu.
  EXPECT_EQ(app.layers.sg->numChildren(), 2u);
}

// A fresh install has no saved choice and the switch shows on. Switching off is silent;
// switching on plays the confirmation. Every toggle is saved.
TEST_F(SettingsMenuTest, TheSoundSwitchFlipsAndKeepsTheChoice) {
  App& app = startAtMainMenu();
  auto menu = openSettings();
  EXPECT_EQ(app.sound->soundStatus(), true);
  EXPECT_EQ(menu->soundState->text(), "On");
  EXPECT_EQ(menu->soundPicture->file(), "images/settings_sound_on.png");

  const int before = playsOf("pop_effect");
  tapObject(*menu->soundPicture);
  EXPECT_EQ(app.sound->soundStatus(), false);
  EXPECT_EQ(menu->soundState->text(), "Off");
  EXPECT_EQ(menu->soundPicture->file(), "images/settings_sound_off.png");
  EXPECT_DOUBLE_EQ(menu->soundPicture->y(), 100.0);
  EXPECT_EQ(playsOf("pop_effect"), before);
  EXPECT_EQ(designEvents("Settings:SoundToggled:false"), 1);
  EXPECT_NE(platform::readWholeFile(documents() / "s.cfg").value_or("").find("sound=false\n"),
            std::string::npos);

  tapObject(*menu->soundPicture);
  EXPECT_EQ(app.sound->soundStatus(), true);
  EXPECT_EQ(playsOf("pop_effect"), before + 1);
  EXPECT_EQ(designEvents("Settings:SoundToggled:true"), 1);

  // Until the settings are built in a run, the switch is unset and sounds play; then it takes
  // the saved choice.
  tapObject(*menu->soundPicture);
  App& again = startAtMainMenu();
  EXPECT_FALSE(again.sound->soundStatus().has_value());
  menu = openSettings();
  EXPECT_EQ(again.sound->soundStatus(), false);
  EXPECT_EQ(menu->soundState->text(), "Off");
}

// A pick in the flag menu, even of the language in use, rebuilds the main menu in that language
// and brings the settings back at once.
TEST_F(SettingsMenuTest, APickOfALanguageRebuildsTheMenuAndReopensTheSettings) {
  App& app = startAtMainMenu();
  for (const std::string code : {"en", "fr"}) {
    SCOPED_TRACE(code);
    const std::weak_ptr<MainMenu> oldMenu = mg().main;
    const auto menu = openSettings();
    tapObject(*menu->languageButton->btn);
    wait(300);
    ASSERT_NE(menu->languageButton->menu, nullptr);
    const auto pick = flag(*menu->languageButton->menu, code);
    ASSERT_NE(pick, nullptr);
    tapObject(*pick);
    EXPECT_EQ(app.lang.language(), code);
    EXPECT_TRUE(oldMenu.expired());
    EXPECT_TRUE(menu->isRemoved());
    const auto reopened =
        std::dynamic_pointer_cast<SettingsMenu>(app.game->screens().find<SettingsMenu>());
    ASSERT_NE(reopened, nullptr);
    EXPECT_DOUBLE_EQ(reopened->alpha(), 1.0);
    EXPECT_TRUE(app.game->screens().hasOverlay());
    EXPECT_DOUBLE_EQ(mg().bar->cb->alpha(), 1.0);
    EXPECT_TRUE(shows(app.lang.get("settings_headline")));
    EXPECT_TRUE(shows(app.lang.get("main_btn_play")));
    tapObject(*mg().bar->cb);
  }
  EXPECT_TRUE(shows("Jouer"));
}

// The reset asks first; the first button sets the position of the current language to the start
// and leaves everything else as it was.
TEST_F(SettingsMenuTest, TheResetTouchesOnlyThePositionOfTheCurrentLanguage) {
  App& app = startAtMainMenu();
  SaveStore& db = *app.db;
  app.lang.set("fr");
  db.updateScore("arcade", 40, true);
  app.lang.set("en");
  db.updateScore("arcade", 151, true);
  db.updateCompletedScore("arcade", 151, true);
  db.updateBonusCompletedScore("arcade", 151, true);
  db.changeReveals(5, true);
  db.unlock("first_play");

  openSettings();
  ASSERT_TRUE(tapText("Restart game"));
  ASSERT_NE(app.alerts.shown(), nullptr);
  EXPECT_EQ(app.alerts.shown()->title, app.lang.get("restart_warning_headline"));
  EXPECT_EQ(app.alerts.shown()->buttons,
            (std::vector<std::string>{"Start over", app.lang.get("restart_warning_cancel")}));
  EXPECT_EQ(designEvents("Settings:ResetPressed:en"), 1);

  // Cancelling leaves everything unchanged.
  app.alerts.press(2);
  wait(100);
  EXPECT_EQ(db.getScore("arcade"), 151);

  ASSERT_TRUE(tapText("Restart game"));
  app.alerts.press(1);
  wait(100);
  EXPECT_EQ(db.getScore("arcade"), 1);
  EXPECT_EQ(db.getCompletedScore("arcade"), 151);
  EXPECT_EQ(db.getBonusCompletedScore("arcade"), 151);
  EXPECT_EQ(db.getReveals(), 8);
  EXPECT_TRUE(db.isUnlocked("first_play"));
  EXPECT_EQ(playsOf("photo_flick"), 1);
  EXPECT_EQ(designEvents("Settings:ResetReset:en"), 1);
  EXPECT_EQ(mg().main->playNumber->text(), "1");
  EXPECT_TRUE(app.game->screens().hasOverlay());
  app.lang.set("fr");
  EXPECT_EQ(db.getScore("arcade"), 40);
}

}  // namespace
}  // namespace glyphtale
