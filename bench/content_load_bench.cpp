/*
 * Times three things: loading the built-in content catalogue, loading one from generated full-size
 * tables, and validating the built-in one. The generated tables are made once, before the timed
 * loop, and reach the loader as string views through a callback keyed by language, so no timing
 * includes the making of input.
 */
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "game/content/content_catalogue.hpp"
#include "game/content/content_validator.hpp"

namespace {

using namespace glyphtale;

// Six full tables of the shipped size, so the figure holds before every language is written.
const std::map<std::string, std::string>& fullSizeTables() {
  static const std::map<std::string, std::string> tables = [] {
    std::map<std::string, std::string> out;
    for (std::string_view language : contentLanguages) {
      std::string text = "id\ticons\tword\tletters\n";
      for (int n = 1; n <= contentPuzzleCount; ++n) {
        // Row 1 has the fields no1, then 1,2,17, then sun flower 1, then the letters.
        text += "no" + std::to_string(n) + "\t" + std::to_string(n) + "," + std::to_string(n + 1) +
                ",17\tsun flower " + std::to_string(n) + "\ttthaswoibcmdflptsahi\n";
      }
      out[std::string(language)] = std::move(text);
    }
    return out;
  }();
  return tables;
}

void BM_LoadBuiltInContent(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(loadContentCatalogue());
}
BENCHMARK(BM_LoadBuiltInContent)->Unit(benchmark::kMicrosecond);

void BM_LoadSixFullTables(benchmark::State& state) {
  const auto& tables = fullSizeTables();
  // The views stay valid because the static map is neither changed nor destroyed during the run.
  const ContentSource source = [&](std::string_view stem) {
    return std::string_view(tables.at(std::string(stem)));
  };
  for (auto _ : state) benchmark::DoNotOptimize(loadContentCatalogue(source));
}
BENCHMARK(BM_LoadSixFullTables)->Unit(benchmark::kMicrosecond);

void BM_ValidateBuiltInContent(benchmark::State& state) {
  const LoadedContent loaded = loadContentCatalogue();
  const PictureSet pictures = PictureSet::builtIn();
  for (auto _ : state) benchmark::DoNotOptimize(validateContent(loaded.catalogue, pictures));
}
BENCHMARK(BM_ValidateBuiltInContent)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
