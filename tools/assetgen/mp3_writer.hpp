#pragma once

#include <filesystem>
#include <vector>

namespace glyphtale::assetgen {

// Encodes mono samples in [-1, 1] as an MP3 file (LAME, variable bit rate, with the gapless
// header), written through a temporary name. Throws on failure.
void writeMp3(const std::vector<float>& samples, int sampleRate, const std::filesystem::path& file);

}  // namespace glyphtale::assetgen
