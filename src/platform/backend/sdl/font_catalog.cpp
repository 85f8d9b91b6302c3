/*
 * Opens SDL_ttf fonts on demand and keeps them, one for each file and pixel size. text finds a
 * name's file through the resolver and falls back to the default font; emoji has a single fixed
 * size, which emojiScale relates to the wanted one. The catalog owns the fonts it returns.
 */
#include "platform/backend/sdl/font_catalog.hpp"

#include <algorithm>

#include "platform/runtime/log.hpp"

namespace glyphtale::platform {

namespace {

// Noto Color Emoji holds bitmaps drawn for this many pixels per em only.
constexpr int kEmojiStrikeSize = 109;

}  // namespace

FontResolver defaultFontResolver() {
  return [](std::string_view) { return std::filesystem::path(kDefaultTextFontFile); };
}

FontCatalog::FontCatalog(FontResolver resolve, std::filesystem::path emojiFile)
    : resolve_(resolve ? std::move(resolve) : defaultFontResolver()),
      emojiFile_(std::move(emojiFile)) {}

TTF_Font* FontCatalog::open(const std::filesystem::path& file, int pixelSize) const {
  auto key = std::make_pair(file.string(), pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  FontPtr font(TTF_OpenFont(key.first.c_str(), pixelSize));
  if (!font) {
    // A failed open is tried again on later calls, but logged once per file, whatever the size.
    if (reported_.insert(key.first).second) {
      logLine("font: cannot open " + key.first + ": " + TTF_GetError());
    }
    return nullptr;
  }
  return fonts_.emplace(std::move(key), std::move(font)).first->second.get();
}

TTF_Font* FontCatalog::text(std::string_view name, int pixelSize) const {
  pixelSize = std::max(1, pixelSize);
  auto it = fileOfName_.find(name);
  // The resolver is asked once per name; an empty answer is kept too and means the default font.
  if (it == fileOfName_.end()) it = fileOfName_.emplace(std::string(name), resolve_(name)).first;
  if (!it->second.empty()) {
    if (TTF_Font* f = open(it->second, pixelSize)) return f;
  }
  return open(kDefaultTextFontFile, pixelSize);
}

TTF_Font* FontCatalog::emoji() const {
  if (!emojiTried_) {
    // Set before opening, so a failure is neither retried nor logged again.
    emojiTried_ = true;
    emoji_.reset(TTF_OpenFont(emojiFile_.string().c_str(), kEmojiStrikeSize));
    if (!emoji_) {
      logLine("font: no colour emoji in " + emojiFile_.string() + ": " + TTF_GetError());
    }
  }
  return emoji_.get();
}

double FontCatalog::emojiScale(int pixelSize) const {
  // Size 218 gives 2.0.
  return static_cast<double>(pixelSize) / kEmojiStrikeSize;
}

}  // namespace glyphtale::platform
