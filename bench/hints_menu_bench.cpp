#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bonus_rows_document.hpp"
#include "headless_game_run.hpp"
#include "platform/files/file_io.hpp"
#include "promotion/hints_menu.hpp"

// The get-more-hints menu with every row it can hold, from a cached bonus-actions document, in the
// running game headless: the frame that opens it (building, one step, drawing) and a frame of
// scrolling.
namespace glyphtale {
namespace {

class MenuRun {
 public:
  MenuRun()
      : game_([](const platform::FolderRoots& roots) {
          // The document is in the cache and not due again, so no request is made.
          std::filesystem::create_directories(roots.documents);
          platform::writeFileAtomically(roots.documents / "bc.cfg", everyBonusRowDocument());
          platform::writeFileAtomically(roots.documents / "s.cfg", "laststartxcns=1700000000\n");
        }) {}

  bool ready() const { return game_.ready(); }
  std::shared_ptr<HintsMenu> menu() const { return game_.app().game->screens().find<HintsMenu>(); }
  void open() { game_.app().calls.hintShop->showCoinsAlert("menubar"); }
  void close() {
    if (const auto open = menu()) open->close();
    game_.step();
  }
  void frame() { game_.frame(); }

 private:
  bench::HeadlessGameRun game_;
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
