// The generated resources: every file the manifest lists exists after the build, decodes, and
// has twice its content size; every sound plays through the mixer.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "assetgen/manifest.hpp"
#include "assetgen/picture_table.hpp"

namespace fs = std::filesystem;
using glyphtale::assetgen::ManifestEntry;

namespace {

// The first path holds the built resources, the second the source tables they are checked against.
const fs::path kResources = GLYPHTALE_RESOURCE_DIR;
const fs::path kAssets = fs::path(GLYPHTALE_SOURCE_DIR) / "assets";

// Reads the table anew on each call and returns it by value, so a loop over the result keeps it
// alive until the loop ends.
std::vector<ManifestEntry> manifest() {
  return glyphtale::assetgen::loadManifest(kAssets / "manifest.tsv");
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Image = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The image as 32-bit RGBA, or null when it does not decode.
Image loadRgba(const fs::path& file) {
  // The conversion makes a new surface, and the decoded one is freed on return. If the conversion
  // itself fails, the result is null as well.
  Image loaded(IMG_Load(file.c_str()));
  if (!loaded) return nullptr;
  return Image(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

TEST(ResourceFiles, ManifestCoversEveryFolderTheGameLoadsFrom) {
  std::map<std::string, int> kinds;
  // Counts by the first part of the path: "images/tile_red.png" counts under "images". A path
  // without a slash gives npos, so the whole name is the key, which is why "Default.png" can stand
  // among the folders below.
  for (const ManifestEntry& e : manifest()) ++kinds[e.path.substr(0, e.path.find('/'))];
  for (const char* folder : {"images", "content", "sound", "t_ads", "t_infoscreen", "t_language",
                             "t_morecarousel", "t_moreapps", "t_options", "t_promo", "t_shareclass",
                             "Default.png", "Default-568h@2x.png", "sound.mp3"})
    EXPECT_GT(kinds[folder], 0) << folder;
}

TEST(ResourceFiles, EveryImageDecodesAtTwiceItsContentSize) {
  // Faults are collected instead of stopping at the first, so one run names every bad file.
  std::vector<std::string> faults;
  int checked = 0;
  for (const ManifestEntry& e : manifest()) {
    if (!e.isImage() || e.path == glyphtale::assetgen::kPictureRowPath) continue;
    ++checked;
    Image img = loadRgba(kResources / e.path);
    if (!img) {
      faults.push_back(e.path + ": missing or does not decode");
    } else if (img->w != e.pixelWidth() || img->h != e.pixelHeight()) {
      faults.push_back(e.path + ": " + std::to_string(img->w) + "x" + std::to_string(img->h) +
                       ", expected " + std::to_string(e.pixelWidth()) + "x" +
                       std::to_string(e.pixelHeight()));
    }
  }
  // An empty or badly shortened manifest would pass the loop without a fault; this floor catches
  // it.
  EXPECT_GT(checked, 100);
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST(ResourceFiles, EveryPictureIsSquareAndNotBlank) {
  std::vector<std::string> faults;
  auto pictures = glyphtale::assetgen::loadPictureTable(kAssets / "pictures.tsv");
  ASSERT_FALSE(pictures.empty());
  for (const auto& p : pictures) {
    std::string name = "content/arcade/" + std::to_string(p.number) + ".png";
    Image img = loadRgba(kResources / name);
    // The size is checked before the pixels are read, and a picture that fails is skipped, since
    // there may be no surface to read.
    if (!img || img->w != 128 || img->h != 128) {
      faults.push_back(name + ": missing or not 128x128");
      continue;
    }
    const auto* px = static_cast<const std::uint8_t*>(img->pixels);
    int opaque = 0, clear = 0;
    for (int y = 0; y < img->h; ++y)
      for (int x = 0; x < img->w; ++x) {
        // Rows are pitch bytes apart, which can be more than four times the width. In RGBA32 the
        // bytes of a pixel lie in the order r, g, b, a, so alpha is at offset 3.
        std::uint8_t a = px[y * img->pitch + x * 4 + 3];
        opaque += a >= 250;
        clear += a == 0;
      }
    // For 128x128 this is 16384, so a picture needs at least 163 nearly opaque pixels and 819
    // fully clear ones.
    int total = img->w * img->h;
    // An emoji leaves the corners free; some (a comet, bubbles) are mostly see-through, but
    // none is without a solid part.
    if (opaque < total / 100 || clear < total / 20)
      faults.push_back(name + " (" + p.name + "): " + std::to_string(opaque) + " opaque, " +
                       std::to_string(clear) + " clear pixels");
  }
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// Mean colour of the pixels that are mostly opaque, and the mean alpha of the whole image.
struct Look {
  // Colours run from 0 to 255, alpha from 0 to 1.
  double r = 0, g = 0, b = 0, alpha = 0;
};

Look lookOf(const fs::path& file) {
  Image img = loadRgba(file);
  Look look;
  // A file that does not load gives all zeros, which none of the roles below accepts, so a missing
  // tile fails its case.
  if (!img) return look;
  const auto* px = static_cast<const std::uint8_t*>(img->pixels);
  double n = 0;
  for (int y = 0; y < img->h; ++y)
    for (int x = 0; x < img->w; ++x) {
      const std::uint8_t* p = px + y * img->pitch + x * 4;
      look.alpha += p[3] / 255.0;
      // Faint pixels count towards the mean alpha but not the colour, so soft edges and shadows do
      // not shift the tile's hue.
      if (p[3] < 200) continue;
      look.r += p[0], look.g += p[1], look.b += p[2], n += 1;
    }
  // An image without a mostly opaque pixel keeps colour 0 and avoids a division by zero.
  if (n > 0) look.r /= n, look.g /= n, look.b /= n;
  look.alpha /= img->w * img->h;
  return look;
}

TEST(TileArt, EachTileShowsItsRole) {
  // The limits compare channels and leave the exact shade open. A mean of 60, 180, 70 passes as
  // green, since 180 is above both 110 and 120; a mean of 140, 180, 70 does not, since 180 is
  // below 190.
  struct Case {
    const char* file;
    const char* role;
    std::function<bool(const Look&)> holds;
  } cases[] = {
      {"images/tile_white.png", "white keyboard tile",
       [](const Look& l) {
         return std::min({l.r, l.g, l.b}) > 215;
       }},
      {"images/tile_white2.png", "white keyboard tile",
       [](const Look& l) {
         return std::min({l.r, l.g, l.b}) > 210;
       }},
      {"images/tile_white3.png", "white typed tile",
       [](const Look& l) {
         return std::min({l.r, l.g, l.b}) > 215;
       }},
      {"images/tile_green.png", "green locked tile",
       [](const Look& l) { return l.g > l.r + 50 && l.g > l.b + 50; }},
      {"images/tile_red.png", "red flash",
       [](const Look& l) { return l.r > l.g + 80 && l.r > l.b + 80; }},
      {"images/tile_empty.png", "empty slot: a faint hollow, no solid face",
       [](const Look& l) { return l.alpha > 0.05 && l.alpha < 0.4; }},
  };
  for (const Case& c : cases) {
    Look l = lookOf(kResources / c.file);
    EXPECT_TRUE(c.holds(l)) << c.file << " should read as a " << c.role << ": rgb " << l.r << " "
                            << l.g << " " << l.b << ", alpha " << l.alpha;
  }
}

// The audio device of one test: SDL's dummy driver, so no sound card is needed.
class DummyMixer {
 public:
  DummyMixer() {
    // The hint has to come before SDL_Init(), which is where the audio driver is chosen.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    ready_ = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
  }
  // Taken down in the reverse of the order it was set up: the device, then the mixer, then SDL.
  ~DummyMixer() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
  }
  // A copy would shut SDL down a second time, under the object still using it.
  DummyMixer(const DummyMixer&) = delete;
  DummyMixer& operator=(const DummyMixer&) = delete;
  bool ready() const { return ready_; }

 private:
  bool ready_ = false;
};

TEST(Sounds, EverySoundLoadsPlaysAndDiffersFromTheOthers) {
  DummyMixer mixer;
  ASSERT_TRUE(mixer.ready()) << SDL_GetError();
  int freq = 0, channels = 0;
  Uint16 format = 0;
  // Asks for the rate and channel count really in use, which the length calculation below depends
  // on.
  Mix_QuerySpec(&freq, &format, &channels);
  std::vector<std::string> faults;
  std::map<std::size_t, std::string> seen;
  int checked = 0;
  for (const ManifestEntry& e : manifest()) {
    if (!e.isSound()) continue;
    ++checked;
    Mix_Chunk* chunk = Mix_LoadWAV((kResources / e.path).c_str());
    if (!chunk) {
      faults.push_back(e.path + ": " + Mix_GetError());
      continue;
    }
    // The mixer converts a sound to the device's format as it loads, so the buffer holds signed
    // 16-bit samples with the channels interleaved.
    const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
    std::size_t count = chunk->alen / sizeof(Sint16);
    // For example, 176400 samples over 2 channels at 44100 Hz last 2 seconds.
    double seconds = static_cast<double>(count) / channels / freq;
    int peak = 0;
    // Widened to int first, because the absolute value of -32768 does not fit in 16 bits.
    for (std::size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(int(samples[i])));
    // Hashes the raw bytes through a view into the chunk, so it must be done before the chunk is
    // freed.
    std::size_t hash = std::hash<std::string_view>()(
        std::string_view(reinterpret_cast<const char*>(chunk->abuf), chunk->alen));
    Mix_FreeChunk(chunk);

    bool loop = e.path.rfind("sound/bg", 0) == 0;  // music and the hum loop
    if (peak < 3000) faults.push_back(e.path + ": nearly silent");
    // Loops must last at least 4 seconds and other sounds at most 3.
    if (loop ? seconds < 4 : seconds > 3)
      faults.push_back(e.path + ": lasts " + std::to_string(seconds) + " s");
    // emplace() leaves an existing entry alone, so on a repeat the map still names the earlier
    // file with the same content.
    if (!seen.emplace(hash, e.path).second) faults.push_back(e.path + ": same as " + seen[hash]);
  }
  EXPECT_GT(checked, 30);
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

}  // namespace
