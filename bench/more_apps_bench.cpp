#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "headless_game_run.hpp"
#include "more_apps_documents.hpp"
#include "promotion/more_apps.hpp"

// The more-apps screen with 200 apps from a cached list, each with an icon file of its own, in
// the running game headless: the frame that opens it (building, one step, drawing), a frame of
// scrolling, and the picture memory held once the whole list has scrolled by.
namespace glyphtale {
namespace {

class MoreAppsRun {
 public:
  MoreAppsRun()
      : game_([](const platform::FolderRoots& roots) {
          writeMoreAppsDocuments(roots.resource, roots.documents, 1'700'000'000);
        }) {}

  bool ready() const { return game_.ready(); }
  std::shared_ptr<MoreAppsScreen> screen() const { return game_.app().moreApps->openedScreen(); }
  bool open() { return game_.app().moreApps->openScreen(); }
  void close() {
    if (const auto shown = screen()) shown->close();
    game_.step();
  }
  void step() { game_.step(); }
  void draw() { game_.draw(); }
  void frame() { game_.frame(); }
  std::size_t pictureBytes() const { return game_.pictureBytes(); }

 private:
  bench::HeadlessGameRun game_;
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
