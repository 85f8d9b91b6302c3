// Synthesises every sound of the manifest from its recipe in assets/sounds.json and encodes it
// as MP3. A recipe may also be another sound played higher or lower ("base" and "pitch").
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include "assetgen/manifest.hpp"
#include "assetgen/mp3_writer.hpp"
#include "assetgen/synth.hpp"
#include "assetgen/tsv_table.hpp"

namespace fs = std::filesystem;
using namespace glyphtale::assetgen;
using nlohmann::json;

namespace {

// Turns sound recipes into samples and writes them as MP3 files. main walks the manifest's sounds
// and calls render for each, which synthesises a plain recipe directly, or renders the base first
// and resamples it. Failures are counted per sound, so the others are still tried and the exit
// code tells of them at the end.
std::vector<float> render(const json& sounds, const std::string& path, int rate, int depth = 0) {
  const json& recipe = sounds.at(path);
  if (!recipe.contains("base")) return synthesize(recipe, rate);
  // Plain recipes have returned by now, so a chain of five bases still passes; a recipe that leads
  // back to itself stops here at depth 5.
  if (depth > 4) throw std::runtime_error(path + ": bases go round in a circle");
  std::vector<float> base = render(sounds, recipe["base"].get<std::string>(), rate, depth + 1);
  // Played faster by the pitch ratio: higher and shorter, the way a tape would.
  double ratio = std::pow(2.0, recipe.value("pitch", 0.0) / 12);
  // A pitch of 12 gives ratio 2, so 1000 samples become 500; a pitch of -12 gives 2000.
  std::vector<float> out(static_cast<std::size_t>(base.size() / ratio));
  for (std::size_t i = 0; i < out.size(); ++i) {
    double at = i * ratio;
    auto j = static_cast<std::size_t>(at);
    double frac = at - j;
    // Blends the two nearest base samples: i = 3 at ratio 1.5 reads position 4.5, halfway between
    // samples 4 and 5. Past the last sample, silence stands in.
    float next = j + 1 < base.size() ? base[j + 1] : 0.0f;
    out[i] = static_cast<float>(base[j] * (1 - frac) + next * frac);
  }
  float gain = recipe.value("gain", 1.0f);
  for (float& s : out) s *= gain;
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_sounds MANIFEST SOUNDS OUT_DIR\n");
    return 2;
  }
  try {
    json book = json::parse(readTextFile(argv[2]), nullptr, true, true);  // written by hand
    const json& sounds = book.at("sounds");
    int rate = book.value("sample_rate", 44100);
    fs::path out = argv[3];
    int failures = 0;
    std::set<std::string> listed;
    for (const ManifestEntry& e : loadManifest(argv[1])) {
      if (!e.isSound()) continue;
      // Listed before rendering, so a sound that fails is not reported again below as missing from
      // the manifest.
      listed.insert(e.path);
      try {
        if (!sounds.contains(e.path)) throw std::runtime_error("no recipe");
        writeMp3(render(sounds, e.path, rate), rate, out / e.path);
      } catch (const std::exception& err) {
        std::fprintf(stderr, "make_sounds: %s: %s\n", e.path.c_str(), err.what());
        ++failures;
      }
    }
    // The reverse check: a recipe that serves only as a base for others must be in the manifest
    // too, or it counts as a failure.
    for (auto it = sounds.begin(); it != sounds.end(); ++it) {
      if (!listed.count(it.key())) {
        std::fprintf(stderr, "make_sounds: recipe for %s, which the manifest lacks\n",
                     it.key().c_str());
        ++failures;
      }
    }
    return failures == 0 ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_sounds: %s\n", e.what());
    return 1;
  }
}
