#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace glyphtale::assetgen {

// A resource the game loads, with the size it is shown at in content units (0 for sounds).
// Image files hold twice that many pixels.
struct ManifestEntry {
  std::string path;
  double width = 0;
  double height = 0;

  bool isImage() const;
  bool isSound() const;
  int pixelWidth() const;
  int pixelHeight() const;
};

// The templated row for the numbered picture set.
inline constexpr const char* kPictureRowPath = "content/arcade/<n>.png";

// Reads assets/manifest.tsv (path, width, height; "-" for sizes that do not apply). The picture
// set's row stays templated; expand it with the picture table. Throws on malformed rows.
std::vector<ManifestEntry> loadManifest(const std::filesystem::path& file);

}  // namespace glyphtale::assetgen
