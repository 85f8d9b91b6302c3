/*
 * Measures what one 16 ms runtime step, one hit test and one tap cost on a crowded stage. Each
 * benchmark builds its own BusyScreen, whose constructor fills the runtime. The transitions are
 * too long to end and the timers repeat, so late iterations meet the same load as early ones.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/display/group.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale::platform {
namespace {

// A busy screen: 500 objects in nested groups, 200 transitions running and 100 timers repeating.
struct BusyScreen {
  Runtime rt{{.epochSeconds = 0}};
  int fired = 0;

  BusyScreen() {
    int made = 0;
    int moving = 0;
    // A full row is one group and 24 children, 25 objects, so 20 rows make exactly 500. Twelve
    // children a row qualify to move, and the cap of 200 is reached in the 17th row.
    for (int row = 0; made < 500; ++row) {
      auto g = rt.root()->insert(Group::create());
      ++made;
      g->setPosition(10, 20.0 * row);
      for (int i = 0; i < 24 && made < 500; ++i, ++made) {
        std::shared_ptr<DisplayObject> o;
        if (i % 6 == 5) {
          o = g->insert(Text::create(rt.textMeasurer(), {.text = "Tile", .size = 14}));
        } else {
          o = g->insert(Rect::create(12, 12));
        }
        o->setPosition(13.0 * i, 0);
        o->setTouchHandler([](TouchEvent&) { return false; });
        if (i % 2 == 0 && moving < 200) {
          ++moving;
          rt.transitions().to(o, {.time = 1e12,
                                  .easing = easing::outElastic,
                                  .x = 300.0,
                                  .alpha = 0.5,
                                  .xScale = 2.0});
        }
      }
    }
    for (int i = 0; i < 100; ++i) {
      // Intervals run from 16 to 160 ms, ten timers at each, so steps differ in how many fire. The
      // callback holds this, so a BusyScreen must not be moved.
      rt.timers().after(16.0 * (1 + i % 10), [this] { ++fired; }, {.iterations = 0});
    }
  }
};

void BM_StepBusyScreen(benchmark::State& state) {
  BusyScreen screen;
  for (auto _ : state) screen.rt.step(16);
  benchmark::DoNotOptimize(screen.fired);
  state.counters["transitions"] = static_cast<double>(screen.rt.transitions().activeCount());
  state.counters["timers"] = static_cast<double>(screen.rt.timers().activeCount());
}
BENCHMARK(BM_StepBusyScreen)->Unit(benchmark::kMicrosecond);

void BM_HitTestBusyScreen(benchmark::State& state) {
  BusyScreen screen;
  screen.rt.step(16);
  for (auto _ : state) {
    auto hits = screen.rt.stage().hitTest({60, 200});
    benchmark::DoNotOptimize(hits.data());
  }
}
BENCHMARK(BM_HitTestBusyScreen)->Unit(benchmark::kMicrosecond);

void BM_TapBusyScreen(benchmark::State& state) {
  BusyScreen screen;
  for (auto _ : state) {
    // Both phases are queued before the step, so each iteration carries a whole tap.
    screen.rt.queueTouch({.phase = TouchPhase::Began, .x = 60, .y = 200});
    screen.rt.queueTouch({.phase = TouchPhase::Ended, .x = 60, .y = 200});
    screen.rt.step(16);
  }
}
BENCHMARK(BM_TapBusyScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glyphtale::platform

BENCHMARK_MAIN();
