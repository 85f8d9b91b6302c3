// Start of the App headless through the foundation (texts, preferences, save store, analytics),
// against creating an empty runtime in the same run; and one save-store change.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "foundation/save_store.hpp"

namespace {

using glyphtale::App;
using glyphtale::AppConfig;
using glyphtale::BuildKind;

// Owns a temporary folder for one benchmark and deletes it with its contents at the end. Declare
// it before any App that uses it, so the App is destroyed first.
class BenchFolder {
 public:
  BenchFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "glyphtale-bench-XXXXXX").string();
    // mkdtemp replaces the six X characters in the string itself, hence the writable data(); if it
    // fails, path_ stays empty.
    if (mkdtemp(name.data()) != nullptr) path_ = name;
  }
  ~BenchFolder() {
    std::error_code error;
    // This overload reports file errors through its argument instead of throwing, as a destructor
    // must not let an exception out.
    std::filesystem::remove_all(path_, error);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// All three roots lie under the one folder, so runs given different folders share no files.
glyphtale::platform::RuntimeOptions runtimeIn(const std::filesystem::path& folder) {
  return {.epochSeconds = 1'700'000'000.0,
          .folders = {.resource = folder / "resources",
                      .documents = folder / "documents",
                      .temporary = folder / "tmp"}};
}

AppConfig configIn(const std::filesystem::path& folder) {
  // Every lookup through the environment hook comes back empty, so variables set on the machine do
  // not reach the App this way; console text is dropped.
  return {.build = BuildKind::Release,
          .runtime = runtimeIn(folder),
          .environment = [](std::string_view) { return std::optional<std::string>(); },
          .console = [](std::string_view) {}};
}

// Takes a copy to sort, so the caller's samples keep their order. An even count gives the upper of
// the two middle values: 50 samples give index 25, the 26th smallest. At least one sample is
// needed.
double medianMicroseconds(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

// The clock is read after make returns, so objects local to it are destroyed within the measured
// time: an App sample covers start and shutdown.
template <class Make>
double timeMicroseconds(Make make) {
  const auto begin = std::chrono::steady_clock::now();
  make();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin)
      .count();
}

double emptyRuntimeMicroseconds(const std::filesystem::path& folder) {
  std::vector<double> samples;
  for (int i = 0; i < 51; ++i) {
    samples.push_back(timeMicroseconds([&] {
      glyphtale::platform::Runtime runtime(runtimeIn(folder));
      benchmark::DoNotOptimize(runtime.nowMs());
    }));
  }
  return medianMicroseconds(samples);
}

// A start over documents that an earlier start left (the everyday case).
void BM_AppStartAgain(benchmark::State& state) {
  BenchFolder folder;
  { App first(configIn(folder.path())); }
  const double baseline = emptyRuntimeMicroseconds(folder.path());
  std::vector<double> samples;
  for (auto _ : state) {
    samples.push_back(timeMicroseconds([&] {
      App app(configIn(folder.path()));
      benchmark::DoNotOptimize(app.db.get());
    }));
  }
  state.counters["median_ms"] = medianMicroseconds(samples) / 1000.0;
  state.counters["empty_runtime_ms"] = baseline / 1000.0;
  state.counters["ratio"] = medianMicroseconds(samples) / baseline;
}
BENCHMARK(BM_AppStartAgain)->Unit(benchmark::kMillisecond)->Iterations(50);

// A first start: every file is written for the first time.
void BM_AppFirstStart(benchmark::State& state) {
  BenchFolder folder;
  const double baseline = emptyRuntimeMicroseconds(folder.path());
  std::vector<double> samples;
  int run = 0;
  for (auto _ : state) {
    // Each iteration gets a new subfolder, 0, 1, 2 and so on, so no App finds documents of an
    // earlier one.
    const auto documents = folder.path() / std::to_string(run++);
    samples.push_back(timeMicroseconds([&] {
      App app(configIn(documents));
      benchmark::DoNotOptimize(app.db.get());
    }));
  }
  state.counters["median_ms"] = medianMicroseconds(samples) / 1000.0;
  state.counters["ratio"] = medianMicroseconds(samples) / baseline;
}
BENCHMARK(BM_AppFirstStart)->Unit(benchmark::kMillisecond)->Iterations(30);

// One change of a count: a hidden number written and the box saved atomically.
void BM_SaveStoreChange(benchmark::State& state) {
  BenchFolder folder;
  App app(configIn(folder.path()));
  std::vector<double> samples;
  for (auto _ : state) {
    // The App is made once before the loop, so a sample holds only the change.
    samples.push_back(timeMicroseconds([&] { app.db->changeReveals(1, true); }));
  }
  state.counters["median_ms"] = medianMicroseconds(samples) / 1000.0;
}
BENCHMARK(BM_SaveStoreChange)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
