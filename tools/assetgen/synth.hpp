#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace glyphtale::assetgen {

// Renders one sound recipe of assets/sounds.json to mono samples in [-1, 1].
//
// A recipe holds "voices" (each a tone or noise with pitch glide, envelope, filters and
// optional partials) and "seqs" (note strings such as "C5 E5 G5:2 -" that expand into voices
// from a template), optional "echo", "length" and "peak". Rendering is deterministic.
std::vector<float> synthesize(const nlohmann::json& recipe, int sampleRate);

// The frequency of a note name such as "A4" (440 Hz), "C#5" or "Bb3"; throws on bad names.
double noteFrequency(const std::string& name);

}  // namespace glyphtale::assetgen
