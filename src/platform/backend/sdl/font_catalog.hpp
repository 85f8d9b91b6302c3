#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/backend/sdl/sdl_handles.hpp"

namespace glyphtale::platform {

// Maps a font name of the game ("Avenir-Light", "t_appfont") to a font file; an empty path
// means the default text font.
using FontResolver = std::function<std::filesystem::path(std::string_view name)>;

inline constexpr const char* kDefaultTextFontFile =
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kEmojiFontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// Every name maps to the default text font.
FontResolver defaultFontResolver();

// Open SDL_ttf fonts, one per file and pixel size, opened on first use and kept. A file that
// does not open falls back to the default text font, with one console line per file. Needs a
// live SdlLibrary.
class FontCatalog {
 public:
  explicit FontCatalog(FontResolver resolve = defaultFontResolver(),
                       std::filesystem::path emojiFile = kEmojiFontFile);
  FontCatalog(const FontCatalog&) = delete;
  FontCatalog& operator=(const FontCatalog&) = delete;

  // nullptr only when not even the default font opens.
  TTF_Font* text(std::string_view name, int pixelSize) const;
  // The colour emoji font at its one bitmap size; nullptr without it.
  TTF_Font* emoji() const;
  // How much an emoji drawn by emoji() must be scaled to sit in text of `pixelSize`.
  double emojiScale(int pixelSize) const;

 private:
  TTF_Font* open(const std::filesystem::path& file, int pixelSize) const;

  FontResolver resolve_;
  std::filesystem::path emojiFile_;
  // Caches: logically const.
  mutable std::map<std::pair<std::string, int>, FontPtr> fonts_;
  mutable std::map<std::string, std::filesystem::path, std::less<>> fileOfName_;
  mutable std::set<std::string> reported_;
  mutable FontPtr emoji_;
  mutable bool emojiTried_ = false;
};

}  // namespace glyphtale::platform
