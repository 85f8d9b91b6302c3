/*
 * Sets up a complete headless game in its constructor, then lets a benchmark advance it frame by
 * frame. A step runs the engine for a 60th of a second, and drawing renders the runtime's root
 * into the canvas. The App works on the engine's runtime and audio, so the engine is made before
 * it and destroyed after it. Check ready() before drawing, because the canvas may be missing.
 */
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "app/app.hpp"
#include "game/script/game_script.hpp"
#include "platform/backend/engine.hpp"
#include "platform/backend/headless/software_canvas.hpp"
#include "platform/backend/sdl/font_catalog.hpp"
#include "platform/backend/sdl/sdl_library.hpp"
#include "platform/text/font_table.hpp"

namespace glyphtale::bench {

// The released game running headless over a folder of its own, past its launch picture, with a
// software canvas that draws what the window would. `seed` writes what the run finds in its
// folders before the App starts; `configure` changes what the App is made with.
class HeadlessGameRun {
 public:
  static constexpr double kFrameMs = 1000.0 / 60.0;
  static constexpr double kEpochSeconds = 1'700'000'000.0;

  explicit HeadlessGameRun(const std::function<void(const platform::FolderRoots&)>& seed = {},
                           const std::function<void(AppConfig&)>& configure = {}) {
    std::string name = (std::filesystem::temp_directory_path() / "glyphtale-bench-XXXXXX").string();
    if (mkdtemp(name.data()) != nullptr) folder_ = name;
    const platform::FolderRoots roots{.resource = GLYPHTALE_RESOURCE_DIR,
                                      .documents = folder_ / "documents",
                                      .temporary = folder_ / "tmp"};
    // Nothing here has created the documents folder yet, so a seed that writes there makes it
    // first.
    if (seed) seed(roots);
    fonts_ = std::make_shared<platform::FontCatalog>(
        platform::FontTable::load(roots.resource / platform::FontTable::kFileName).resolver());
    platform::EngineSettings settings;
    settings.folders = roots;
    settings.epochSeconds = kEpochSeconds;
    // No transfer may hold a frame back: the figures are the game's own.
    settings.webWaitsRealTime = false;
    engine_ = std::make_unique<platform::Engine>(settings, platform::EngineParts{.fonts = fonts_});
    AppConfig config{.build = BuildKind::Release,
                     .host = {.runtime = &engine_->runtime(), .audio = &engine_->audio()},
                     .console = [](std::string_view) {}};
    // Runs after the defaults are filled in, so it can replace any of them, the host pointers
    // included.
    if (configure) configure(config);
    app_ = std::make_unique<App>(std::move(config));
    startGame(*app_);
    for (double t = 0; t < 1500; t += kFrameMs) engine_->step(kFrameMs);
    // 640 by 1136 pixels for 320 by 568 content units: two pixels a unit each way.
    canvas_ = platform::SoftwareCanvas::create(640, 1136, engine_->files(), fonts_);
  }
  HeadlessGameRun(const HeadlessGameRun&) = delete;
  HeadlessGameRun& operator=(const HeadlessGameRun&) = delete;
  ~HeadlessGameRun() {
    // The canvas was made from the engine's files and the App was given pointers into the engine,
    // so both go first; the folder is removed last.
    canvas_.reset();
    app_.reset();
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  bool ready() const { return canvas_ != nullptr; }
  App& app() const { return *app_; }
  platform::Engine& engine() const { return *engine_; }
  platform::SoftwareCanvas& canvas() const { return *canvas_; }
  void step() { engine_->step(kFrameMs); }
  void draw() { canvas_->render(*engine_->runtime().root(), 320, 568); }
  void frame() {
    step();
    draw();
  }
  std::size_t pictureBytes() const { return canvas_->pictureBytesHeld(); }

 private:
  std::filesystem::path folder_;
  // Members are initialised in this order and destroyed in reverse, so the library is opened
  // before the constructor body makes fonts, engine and canvas, and is released after them.
  std::unique_ptr<platform::SdlLibrary> library_ = platform::SdlLibrary::open(0);
  std::shared_ptr<platform::FontCatalog> fonts_;
  std::unique_ptr<platform::Engine> engine_;
  std::unique_ptr<App> app_;
  std::unique_ptr<platform::SoftwareCanvas> canvas_;
};

}  // namespace glyphtale::bench
