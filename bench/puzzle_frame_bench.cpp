#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/app.hpp"
#include "foundation/save_store.hpp"
#include "game/puzzle/keyboard_letters.hpp"
#include "game/puzzle/question_group.hpp"
#include "game/puzzle/win_overlay.hpp"
#include "platform/backend/engine.hpp"
#include "platform/backend/headless/software_canvas.hpp"
#include "platform/backend/sdl/sdl_library.hpp"
#include "platform/text/font_table.hpp"

// The puzzle screen, headless: the cost of one frame while its entry animation runs (the busiest
// time of a screen: every tile, slot and the plate move), updated and drawn by the software
// renderer; and the memory a long run of solved puzzles leaves behind.
namespace glyphtale {
namespace {

constexpr double kFrameMs = 1000.0 / 60.0;
// From the end of the build until the last keyboard tile has landed.
constexpr double kEntryMs = 3300.0;

class PuzzleRun {
 public:
  PuzzleRun() {
    std::string name = (std::filesystem::temp_directory_path() / "glyphtale-bench-XXXXXX").string();
    if (mkdtemp(name.data()) != nullptr) folder_ = name;
    const platform::FolderRoots roots{.resource = GLYPHTALE_RESOURCE_DIR,
                                      .documents = folder_ / "documents",
                                      .temporary = folder_ / "tmp"};
    fonts_ = std::make_shared<platform::FontCatalog>(
        platform::FontTable::load(roots.resource / platform::FontTable::kFileName).resolver());
    platform::EngineSettings settings;
    settings.folders = roots;
    settings.epochSeconds = 1'700'000'000.0;
    engine_ = std::make_unique<platform::Engine>(settings, platform::EngineParts{.fonts = fonts_});
    app_ = std::make_unique<App>(
        AppConfig{.build = BuildKind::Release,
                  .host = {.runtime = &engine_->runtime(), .audio = &engine_->audio()},
                  .console = [](std::string_view) {}});
    app_->options.levelsNeeded = 5;
    for (int p = 15; p <= 300; p += 15) app_->options.levels["arcade"].push_back(p);
  }
  ~PuzzleRun() {
    screen_.reset();
    app_.reset();
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  void open(int number) {
    if (screen_) screen_->removeSelf();
    screen_ = newQuestionGroup(*app_, {.number = number,
                                       .word = number % 2 ? "rock'n'roll" : "sunflower",
                                       .icons = {1 + number % 50, 60, 120, 7},
                                       .letters = "uhttattbosanstsaueta",
                                       .category = "arcade",
                                       .categoryLength = 300,
                                       .level = number});
    engine_->runtime().root()->insert(screen_);
    elapsed_ = 0.0;
  }
  void step() {
    engine_->step(kFrameMs);
    elapsed_ += kFrameMs;
  }
  bool entryOver() const { return elapsed_ >= kEntryMs; }

  // Types the answer on the keyboard, lets the overlay come in and goes on.
  void solve() {
    for (const std::string& letter : wordToArray(screen_->wordNoSpace)) {
      for (const auto& tile : screen_->kb->tiles) {
        if (tile->value == letter && !tile->isHidden) {
          screen_->inputLetter(letter, tile);
          break;
        }
      }
    }
    for (double t = 0; t < 3000.0; t += kFrameMs) engine_->step(kFrameMs);
  }

  platform::Engine& engine() { return *engine_; }
  const std::shared_ptr<platform::FontCatalog>& fonts() const { return fonts_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<platform::SdlLibrary> library_ = platform::SdlLibrary::open(0);
  std::shared_ptr<platform::FontCatalog> fonts_;
  std::unique_ptr<platform::Engine> engine_;
  std::unique_ptr<App> app_;
  std::shared_ptr<QuestionGroup> screen_;
  double elapsed_ = 0.0;
};

void BM_PuzzleEntryUpdate(benchmark::State& state) {
  PuzzleRun run;
  int number = 1;
  run.open(number);
  for (auto _ : state) {
    run.step();
    if (run.entryOver()) {
      state.PauseTiming();
      run.open(++number);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_PuzzleEntryUpdate)->Unit(benchmark::kMicrosecond);

void BM_PuzzleEntryRender(benchmark::State& state) {
  PuzzleRun run;
  auto canvas = platform::SoftwareCanvas::create(640, 1136, run.engine().files(), run.fonts());
  if (!canvas) {
    state.SkipWithError("no software canvas");
    return;
  }
  int number = 1;
  run.open(number);
  for (auto _ : state) {
    state.PauseTiming();
    run.step();
    if (run.entryOver()) run.open(++number);
    state.ResumeTiming();
    canvas->render(*run.engine().runtime().root(), 320, 568);
  }
}
BENCHMARK(BM_PuzzleEntryRender)->Unit(benchmark::kMicrosecond);

long peakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// 300 puzzles solved one after another: how much the peak memory grows after the first ten.
void BM_PuzzleSolveThreeHundred(benchmark::State& state) {
  for (auto _ : state) {
    PuzzleRun run;
    long warm = 0;
    for (int number = 1; number <= 300; ++number) {
      run.open(number);
      for (int i = 0; i < 200; ++i) run.step();
      run.solve();
      if (number == 10) warm = peakKilobytes();
    }
    state.counters["peak_growth_kb"] = static_cast<double>(peakKilobytes() - warm);
  }
}
BENCHMARK(BM_PuzzleSolveThreeHundred)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glyphtale

BENCHMARK_MAIN();
