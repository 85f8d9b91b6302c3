#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "game/progression/category_screen.hpp"
#include "game/puzzle/keyboard_letters.hpp"
#include "game/puzzle/question_group.hpp"
#include "headless_game_run.hpp"
#include "platform/backend/headless/script_driver.hpp"
#include "platform/backend/headless/software_canvas.hpp"

// The puzzle screen in the running game, headless: the cost of one frame while a screen slides
// in and runs its entry animation (the busiest time of a screen: every tile, slot and the plate
// move), updated and drawn by the software renderer; and what a long run of solved puzzles,
// played through the script driver, leaves behind in memory.
namespace glyphtale {
namespace {

constexpr double kFrameMs = bench::HeadlessGameRun::kFrameMs;
// From the end of the build until the last keyboard tile has landed.
constexpr double kEntryMs = 3300.0;

// The released game at its first puzzle, played through the script driver.
class GameRun {
 public:
  GameRun()
      : game_({},
              [](AppConfig& config) {
                // No ad fills, so that no interstitial stands between a win and Next.
                config.desktopAds = {.fillRate = 0.0};
              }),
        driver_(std::make_unique<platform::ScriptDriver>(game_.engine(), nullptr)) {
    play("tapText \"" + game_.app().lang.get("main_btn_play") + "\"\nwait 100\n");
  }

  // Plays driver commands; false when one could not run.
  bool play(const std::string& script) {
    const auto commands = platform::parseScript(script, nullptr);
    return commands && driver_->run(*commands) == 0;
  }
  std::shared_ptr<QuestionGroup> screen() const {
    const auto& cat = game_.app().game->mg->cat;
    return cat ? std::dynamic_pointer_cast<QuestionGroup>(cat->q) : nullptr;
  }

  // The screen of the saved position slides in anew.
  void again() {
    game_.app().game->mg->cat->nextQuestion();
    elapsed_ = 0.0;
  }
  void step() {
    game_.step();
    elapsed_ += kFrameMs;
  }
  bool entryOver() const { return elapsed_ >= kEntryMs; }

  // Waits for the keyboard, taps the answer's letters, waits for the overlay and goes on.
  bool solve() {
    const auto shown = screen();
    if (!shown || !play("wait " + std::to_string(kEntryMs) + "\n")) return false;
    std::string script;
    std::vector<std::shared_ptr<KeyboardTile>> used;
    for (const std::string& letter : wordToArray(shown->wordNoSpace)) {
      for (const auto& tile : shown->kb->tiles) {
        if (tile->value != letter || std::find(used.begin(), used.end(), tile) != used.end()) {
          continue;
        }
        used.push_back(tile);
        const platform::Bounds box = tile->contentBounds();
        script += "tap " + std::to_string((box.xMin + box.xMax) / 2) + " " +
                  std::to_string((box.yMin + box.yMax) / 2) + "\n";
        break;
      }
    }
    // The Next button has popped in 40 ms a slot + 2400 ms after the last letter.
    script +=
        "wait 4000\ntapText \"" + game_.app().lang.get("win_nextwordbutton") + "\"\nwait 100\n";
    return play(script) && screen() != shown;
  }

  bench::HeadlessGameRun& game() { return game_; }

 private:
  bench::HeadlessGameRun game_;
  std::unique_ptr<platform::ScriptDriver> driver_;
  double elapsed_ = 0.0;
};

void BM_PuzzleEntryUpdate(benchmark::State& state) {
  GameRun run;
  run.again();
  for (auto _ : state) {
    run.step();
    if (run.entryOver()) {
      state.PauseTiming();
      run.again();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_PuzzleEntryUpdate)->Unit(benchmark::kMicrosecond);

// The same frames drawn: the whole game, or the puzzle screen alone without the layers around it.
void BM_PuzzleEntryRender(benchmark::State& state, bool screenOnly) {
  GameRun run;
  if (!run.game().ready()) {
    state.SkipWithError("no software canvas");
    return;
  }
  platform::SoftwareCanvas& canvas = run.game().canvas();
  run.again();
  for (auto _ : state) {
    state.PauseTiming();
    run.step();
    if (run.entryOver()) run.again();
    const auto screen = run.screen();
    state.ResumeTiming();
    if (screenOnly) {
      canvas.render(*screen, 320, 568);
    } else {
      run.game().draw();
    }
  }
}
BENCHMARK_CAPTURE(BM_PuzzleEntryRender, whole_frame, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PuzzleEntryRender, screen_only, true)->Unit(benchmark::kMicrosecond);

long peakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// All 300 puzzles, one after another: how much the peak memory grows after the first ten.
void BM_PuzzleSolveAll(benchmark::State& state) {
  for (auto _ : state) {
    GameRun run;
    long warm = 0;
    int solved = 0;
    while (run.screen() && run.solve()) {
      if (++solved == 10) warm = peakKilobytes();
    }
    state.counters["solved"] = solved;
    state.counters["peak_growth_kb"] = static_cast<double>(peakKilobytes() - warm);
  }
}
BENCHMARK(BM_PuzzleSolveAll)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glyphtale

BENCHMARK_MAIN();
