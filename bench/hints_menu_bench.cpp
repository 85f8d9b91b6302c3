#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/app.hpp"
#include "bonus_rows_document.hpp"
#include "game/script/game_script.hpp"
#include "platform/backend/engine.hpp"
#include "platform/backend/headless/software_canvas.hpp"
#include "platform/backend/sdl/font_catalog.hpp"
#include "platform/backend/sdl/sdl_library.hpp"
#include "platform/files/file_io.hpp"
#include "platform/text/font_table.hpp"
#include "promotion/hints_menu.hpp"

// The get-more-hints menu with every row it can hold, from a cached bonus-actions document, in the
// running game headless: the frame that opens it (building, one step, drawing) and a frame of
// scrolling.
namespace glyphtale {
namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

class MenuRun {
 public:
  MenuRun() {
    std::string name = (std::filesystem::temp_directory_path() / "glyphtale-bench-XXXXXX").string();
    if (mkdtemp(name.data()) != nullptr) folder_ = name;
    const platform::FolderRoots roots{.resource = GLYPHTALE_RESOURCE_DIR,
                                      .documents = folder_ / "documents",
                                      .temporary = folder_ / "tmp"};
    // The document is in the cache and not due again, so no request is made.
    std::filesystem::create_directories(roots.documents);
    platform::writeFileAtomically(roots.documents / "bc.cfg", everyBonusRowDocument());
    platform::writeFileAtomically(roots.documents / "s.cfg", "laststartxcns=1700000000\n");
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
  ~MenuRun() {
    canvas_.reset();
    app_.reset();
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  bool ready() const { return canvas_ != nullptr; }
  std::shared_ptr<HintsMenu> menu() const { return app_->game->screens().find<HintsMenu>(); }
  void open() { app_->calls.hintShop->showCoinsAlert("menubar"); }
  void close() {
    if (const auto open = menu()) open->close();
    engine_->step(kFrameMs);
  }
  void frame() {
    engine_->step(kFrameMs);
    canvas_->render(*engine_->runtime().root(), 320, 568);
  }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<platform::SdlLibrary> library_ = platform::SdlLibrary::open(0);
  std::shared_ptr<platform::FontCatalog> fonts_;
  std::unique_ptr<platform::Engine> engine_;
  std::unique_ptr<App> app_;
  std::unique_ptr<platform::SoftwareCanvas> canvas_;
};

void BM_HintsMenuFirstFrame(benchmark::State& state) {
  MenuRun run;
  if (!run.ready()) {
    state.SkipWithError("no software canvas");
    return;
  }
  for (auto _ : state) {
    run.open();
    run.frame();
    state.PauseTiming();
    state.counters["rows"] = run.menu() ? static_cast<double>(run.menu()->rows.size()) : 0.0;
    run.close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HintsMenuFirstFrame)->Unit(benchmark::kMillisecond);

void BM_HintsMenuScrollFrame(benchmark::State& state) {
  MenuRun run;
  if (!run.ready()) {
    state.SkipWithError("no software canvas");
    return;
  }
  run.open();
  for (int i = 0; i < 30; ++i) run.frame();
  const auto menu = run.menu();
  if (!menu) {
    state.SkipWithError("the menu did not open");
    return;
  }
  double y = 0.0;
  for (auto _ : state) {
    y = y >= menu->list->maxScroll() ? 0.0 : y + 7.0;
    menu->list->scrollTo(y);
    run.frame();
  }
}
BENCHMARK(BM_HintsMenuScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glyphtale

BENCHMARK_MAIN();
