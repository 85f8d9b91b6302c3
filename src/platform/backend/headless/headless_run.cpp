#include "platform/backend/headless/headless_run.hpp"

#include <stdlib.h>

#include <exception>
#include <optional>
#include <string>
#include <system_error>

#include "platform/backend/headless/canvas_screenshot.hpp"
#include "platform/backend/headless/script_driver.hpp"
#include "platform/backend/photo_library.hpp"
#include "platform/backend/sdl/font_catalog.hpp"
#include "platform/backend/sdl/sdl_library.hpp"
#include "platform/backend/sdl/window_overlays.hpp"
#include "platform/files/file_io.hpp"
#include "platform/files/run_folder.hpp"
#include "platform/runtime/log.hpp"
#include "platform/text/font_table.hpp"

namespace glyphtale::platform {

namespace {

// The engine, the scene and the script, on folders that are there.
int play(const RunOptions& options, const FolderRoots& folders,
         const std::vector<ScriptCommand>& commands, const SceneFactory& makeScene) {
  const auto fonts = std::make_shared<FontCatalog>(
      FontTable::load(folders.resource / FontTable::kFileName).resolver());

  EngineSettings settings;
  settings.folders = folders;
  settings.device = deviceSettings(options);
  settings.epochSeconds = options.epochSeconds;
  settings.webWaitsRealTime = true;
  Engine engine(std::move(settings), {.fonts = fonts});
  const auto scene = makeScene(engine);
  engine.runtime().queueSystemEvent({SystemEventType::ApplicationStart});
  engine.step(0);

  const Stage& stage = engine.runtime().stage();
  AlertOverlay alert(engine.alerts(), engine.runtime().textMeasurer(), stage.contentWidth(),
                     stage.contentHeight());
  // Headless runs draw every notification as the banner, the same on every machine.
  NotificationBanner banner(engine.notifications(), engine.runtime().clock(),
                            engine.runtime().textMeasurer(), stage.contentWidth());
  WindowOverlays overlay(alert, &banner);
  const CanvasScreenshot screenshot = canvasScreenshot(engine, fonts, overlay);
  // Without a screen of the player's, captures go to the run's documents.
  engine.runtime().setScreenCapture(std::make_shared<PhotoLibrary>(
      engine.runtime().clock(), [&engine] { return engine.files().root(BaseFolder::Documents); },
      screenshot));
  ScriptDriver driver(engine, screenshot);
  const int code = driver.run(commands);
  // The capture draws with the overlay, which goes before the engine.
  engine.runtime().setScreenCapture(nullptr);
  return code;
}

}  // namespace

int runHeadless(const RunOptions& options, const SceneFactory& makeScene) {
  std::vector<ScriptCommand> commands;
  if (options.script) {
    const auto text = readWholeFile(*options.script);
    if (!text) {
      logLine("cannot read the script " + options.script->string());
      return 1;
    }
    std::string error;
    auto parsed = parseScript(*text, &error);
    if (!parsed) {
      logLine(error);
      return 1;
    }
    commands = std::move(*parsed);
  }

  std::string error;
  const auto library = SdlLibrary::open(0, &error);
  if (!library) {
    logLine("SDL: " + error);
    return 1;
  }
  // Made only when the run needs one of its own, and removed on every way out.
  std::optional<RunFolder> runFolder;
  FolderRoots folders = playerFolders(options);
  if (!options.documents) {
    runFolder.emplace();
    if (runFolder->path().empty()) {
      logLine("cannot make a temporary documents folder");
      return 1;
    }
    folders.documents = runFolder->path() / "documents";
    folders.temporary = runFolder->path() / "temporary";
  }
  // Without a documents folder nothing the run does could be kept: say so rather than play on.
  std::error_code made;
  std::filesystem::create_directories(folders.documents, made);
  if (!std::filesystem::is_directory(folders.documents)) {
    logLine("cannot make the documents folder " + folders.documents.string() +
            (made ? " (" + made.message() + ")" : std::string(" (a file is in its place)")));
    return 1;
  }
  try {
    return play(options, folders, commands, makeScene);
  } catch (const std::exception& e) {
    // Caught here so that the run's own folder goes with the stack on the way out.
    logLine(std::string("the run stopped: ") + e.what());
    return 1;
  }
}

}  // namespace glyphtale::platform
