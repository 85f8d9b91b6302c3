#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/app.hpp"
#include "game/script/game_script.hpp"
#include "more_apps_documents.hpp"
#include "platform/backend/engine.hpp"
#include "platform/backend/headless/software_canvas.hpp"
#include "platform/backend/sdl/font_catalog.hpp"
#include "platform/backend/sdl/sdl_library.hpp"
#include "platform/text/font_table.hpp"
#include "promotion/more_apps.hpp"

// The more-apps screen with 200 apps from a cached list, each with an icon file of its own, in
// the running game headless: the frame that opens it (building, one step, drawing), a frame of
// scrolling, and the picture memory held once the whole list has scrolled by.
namespace glyphtale {
namespace {

constexpr double kFrameMs = 1000.0 / 60.0;
class MoreAppsRun {
 public:
  MoreAppsRun() {
    std::string name = (std::filesystem::temp_directory_path() / "glyphtale-bench-XXXXXX").string();
    if (mkdtemp(name.data()) != nullptr) folder_ = name;
    const platform::FolderRoots roots{.resource = GLYPHTALE_RESOURCE_DIR,
                                      .documents = folder_ / "documents",
                                      .temporary = folder_ / "tmp"};
    writeMoreAppsDocuments(roots.resource, roots.documents, 1'700'000'000);
    fonts_ = std::make_shared<platform::FontCatalog>(
        platform::FontTable::load(roots.resource / platform::FontTable::kFileName).resolver());
    platform::EngineSettings settings;
    settings.folders = roots;
    settings.epochSeconds = 1'700'000'000.0;
    settings.webWaitsRealTime = false;
    engine_ = std::make_unique<platform::Engine>(settings, platform::EngineParts{.fonts = fonts_});
    app_ = std::make_unique<App>(
        AppConfig{.build = BuildKind::Release,
                  .host = {.runtime = &engine_->runtime(), .audio = &engine_->audio()},
                  .console = [](std::string_view) {}});
    startGame(*app_);
    for (double t = 0; t < 1500; t += kFrameMs) engine_->step(kFrameMs);
    canvas_ = platform::SoftwareCanvas::create(640, 1136, engine_->files(), fonts_);
  }
  ~MoreAppsRun() {
    canvas_.reset();
    app_.reset();
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  bool ready() const { return canvas_ != nullptr; }
  std::shared_ptr<MoreAppsScreen> screen() const { return app_->moreApps->openedScreen(); }
  bool open() { return app_->moreApps->openScreen(); }
  void close() {
    if (const auto shown = screen()) shown->close();
    engine_->step(kFrameMs);
  }
  void step() { engine_->step(kFrameMs); }
  void draw() { canvas_->render(*engine_->runtime().root(), 320, 568); }
  void frame() {
    step();
    draw();
  }
  std::size_t pictureBytes() const { return canvas_->pictureBytesHeld(); }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<platform::SdlLibrary> library_ = platform::SdlLibrary::open(0);
  std::shared_ptr<platform::FontCatalog> fonts_;
  std::unique_ptr<platform::Engine> engine_;
  std::unique_ptr<App> app_;
  std::unique_ptr<platform::SoftwareCanvas> canvas_;
};

void BM_MoreAppsFirstFrame(benchmark::State& state) {
  MoreAppsRun run;
  if (!run.ready()) {
    state.SkipWithError("no software canvas");
    return;
  }
  for (auto _ : state) {
    if (!run.open()) {
      state.SkipWithError("the screen did not open");
      return;
    }
    run.frame();
    state.PauseTiming();
    state.counters["entries"] =
        run.screen() ? static_cast<double>(run.screen()->entries().size()) : 0;
    state.counters["built"] = run.screen() ? static_cast<double>(run.screen()->tiles.size()) : 0;
    run.close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MoreAppsFirstFrame)->Unit(benchmark::kMillisecond);

// Each frame scrolls on by 7 units; the frame's time is also given as its two halves, the step
// (the game, with the screen building and removing entries) and the drawing into the software
// canvas. The picture memory is what the cache holds once the screen is open, and at the end,
// after the whole list has gone by: icons of entries far out of view are not kept.
void BM_MoreAppsScrollFrame(benchmark::State& state) {
  MoreAppsRun run;
  if (!run.ready() || !run.open()) {
    state.SkipWithError("the screen did not open");
    return;
  }
  for (int i = 0; i < 30; ++i) run.frame();
  const auto screen = run.screen();
  const double openedBytes = static_cast<double>(run.pictureBytes());
  double y = 0.0;
  std::chrono::duration<double, std::milli> stepping{};
  std::chrono::duration<double, std::milli> drawing{};
  for (auto _ : state) {
    y = y >= screen->list->maxScroll() ? 0.0 : y + 7.0;
    screen->list->scrollTo(y);
    const auto begin = std::chrono::steady_clock::now();
    run.step();
    const auto stepped = std::chrono::steady_clock::now();
    run.draw();
    stepping += stepped - begin;
    drawing += std::chrono::steady_clock::now() - stepped;
  }
  state.counters["step_ms"] =
      benchmark::Counter(stepping.count(), benchmark::Counter::kAvgIterations);
  state.counters["draw_ms"] =
      benchmark::Counter(drawing.count(), benchmark::Counter::kAvgIterations);
  for (y = 0.0; y < screen->list->maxScroll(); y += 50.0) {
    screen->list->scrollTo(y);
    run.frame();
  }
  constexpr double kMB = 1024.0 * 1024.0;
  state.counters["picture_MB_opened"] = openedBytes / kMB;
  state.counters["picture_MB_scrolled"] = static_cast<double>(run.pictureBytes()) / kMB;
}
BENCHMARK(BM_MoreAppsScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glyphtale

BENCHMARK_MAIN();
