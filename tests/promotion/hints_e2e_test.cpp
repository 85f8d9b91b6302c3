/*
 * Plays two promotion flows through a fully assembled engine and app: earning a reveal, and
 * answering the rating prompt before the how-to overlay. Each test calls startGame, which builds
 * fonts, engine, app and driver in that order, then mixes short text scripts with direct looks at
 * the app's state. The waits inside the scripts move the game on, so a check holds for the moment
 * the script before it reached. TearDown lets the chain go in reverse.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/app.hpp"
#include "foundation/save_store.hpp"
#include "game/menus/info_menu.hpp"
#include "game/progression/category_screen.hpp"
#include "game/puzzle/hint_bar.hpp"
#include "game/puzzle/question_group.hpp"
#include "game/script/game_script.hpp"
#include "platform/backend/engine.hpp"
#include "platform/backend/headless/script_driver.hpp"
#include "platform/backend/sdl/font_catalog.hpp"
#include "platform/backend/sdl/sdl_library.hpp"
#include "platform/files/file_io.hpp"
#include "platform/text/font_table.hpp"
#include "promotion/rating_prompt.hpp"
#include "support/kept_screens.hpp"
#include "support/local_http_server.hpp"
#include "support/temp_folder.hpp"

// A player out of reveals earns one by watching a video, in the game on the engine, played by
// the script driver against the desktop ads and a local content server. With
// GLYPHTALE_KEEP_SCREENS set, the screenshots are kept there.
namespace glyphtale {
namespace {

class HintsEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GE(server.port(), 0);
    // The pattern matches a path of one segment whatever its name, so the test need not know which
    // file the game asks for.
    server.server().Get(R"(/([^/]+))", [](const httplib::Request&, httplib::Response& out) {
      out.set_content(R"({"bonusActions":["vungle","newsletter","fblike","twitter","rate"]})",
                      "text/plain");
    });
    server.start();
  }
  void TearDown() override {
    // The driver was built on the engine and the app was handed pointers to its runtime and audio,
    // so both must go before the engine does.
    driver.reset();
    app.reset();
    engine.reset();
  }

  void startGame() {
    const platform::FolderRoots roots{.resource = GLYPHTALE_RESOURCE_DIR,
                                      .documents = folder.path() / "documents",
                                      .temporary = folder.path() / "tmp"};
    fonts = std::make_shared<platform::FontCatalog>(
        platform::FontTable::load(roots.resource / platform::FontTable::kFileName).resolver());
    platform::EngineSettings settings;
    settings.folders = roots;
    settings.epochSeconds = 1'700'000'000.0;
    engine = std::make_unique<platform::Engine>(settings, platform::EngineParts{.fonts = fonts});
    app = std::make_unique<App>(
        AppConfig{.build = BuildKind::Release,
                  .host = {.runtime = &engine->runtime(), .audio = &engine->audio()},
                  .settings = {.contentHost = server.url("")},
                  .console = [](std::string_view) {}});
    glyphtale::startGame(*app);
    driver = std::make_unique<platform::ScriptDriver>(
        *engine, [this](const std::filesystem::path& file) { return screenshot(file); });
  }
  bool screenshot(const std::filesystem::path& file) {
    return test_support::drawScreenshot(*engine->runtime().root(), engine->files(), fonts, file);
  }
  bool play(const std::string& script) {
    // False covers two outcomes: a script that does not parse, and a run that returns something
    // other than 0.
    const auto commands = platform::parseScript(script, nullptr);
    return commands && driver->run(*commands) == 0;
  }
  void keep(const std::string& name) {
    const std::filesystem::path shot = folder.path() / (name + ".png");
    ASSERT_TRUE(screenshot(shot));
    test_support::keepScreenshot(shot);
  }
  // Aims at the middle of the object's box: 100 to 140 across and 200 to 220 down gives a tap at
  // 120, 210. The place is read when the string is built, not when the tap runs. The closing
  // newline lets several results be joined into one script.
  std::string tapAt(const platform::DisplayObject& object) const {
    const platform::Bounds box = object.contentBounds();
    return "tap " + std::to_string((box.xMin + box.xMax) / 2) + " " +
           std::to_string((box.yMin + box.yMax) / 2) + "\nwait 200\n";
  }
  // Null both when cat is unset and when its q is of another type, so a test asserts the result
  // before using it.
  std::shared_ptr<QuestionGroup> screen() const {
    const auto& cat = app->game->mg->cat;
    return cat ? std::dynamic_pointer_cast<QuestionGroup>(cat->q) : nullptr;
  }

  test_support::TempFolder folder;
  // Opened with the fixture, before SetUp, and destroyed after the fonts and engine, which are
  // declared below it.
  std::unique_ptr<platform::SdlLibrary> library = platform::SdlLibrary::open(0);
  std::shared_ptr<platform::FontCatalog> fonts;
  std::unique_ptr<platform::Engine> engine;
  std::unique_ptr<App> app;
  std::unique_ptr<platform::ScriptDriver> driver;
  test_support::LocalHttpServer server;
};

TEST_F(HintsEndToEnd, OutOfRevealsThePlayerWatchesAVideoAndEarnsOne) {
  startGame();
  ASSERT_TRUE(play("wait 1500\ntapText \"Play\"\nwait 4000\n"));
  ASSERT_TRUE(screen());
  const auto reveal = screen()->hg->button("reveal");
  // The three reveals of a first start, then the empty count opens the menu.
  ASSERT_TRUE(play(tapAt(*reveal->img) + tapAt(*reveal->img) + tapAt(*reveal->img)));
  ASSERT_EQ(app->db->getReveals(), 0);
  ASSERT_EQ(reveal->label->text(), "Get more");
  // Marked before the menu opens, so that this action's row is built as already done.
  app->db->unlock("bonus_fblike");
  ASSERT_TRUE(play(tapAt(*reveal->img) + "wait 300\n"));
  ASSERT_TRUE(play("tapText \"Watch a video\"\nwait 1500\n"));
  // The card counts down and only then can be closed.
  ASSERT_FALSE(play("tapText \"X\"\n"));
  // The failed tap came 1500 after the video was chosen; this one comes about 4000 later, when the
  // countdown is over.
  ASSERT_TRUE(play("wait 4000\ntapText \"X\"\nwait 100\n"));
  // The stored count changes first and the label follows: right after closing, the store says 1
  // while the button still reads "Get more".
  EXPECT_EQ(app->db->getReveals(), 1);
  EXPECT_EQ(reveal->label->text(), "Get more");
  ASSERT_TRUE(play("wait 1000\n"));
  EXPECT_EQ(reveal->label->text(), "1");
  EXPECT_TRUE(app->db->isUnlocked("bonus_vungle"));
  keep("hints-menu");
}

TEST_F(HintsEndToEnd, TheRatingPromptAndTheHowToOverlay) {
  // The seventh start asks.
  std::filesystem::create_directories(folder.path() / "documents");
  ASSERT_TRUE(
      platform::writeFileAtomically(folder.path() / "documents" / RatingPrompt::kCounterFile, "6"));
  startGame();
  ASSERT_TRUE(play("wait 1500\n"));
  ASSERT_TRUE(app->rating->prompt());
  keep("rating-prompt");
  ASSERT_TRUE(play("tapText \"NOT NOW\"\nwait 100\n"));

  createInfoMenu(app->gameContext());
  ASSERT_TRUE(play("wait 400\n"));
  keep("how-to");
}

}  // namespace
}  // namespace glyphtale
