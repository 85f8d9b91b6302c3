/*
 * Draws each text into a texture once and hands it out again while its key stays the same. get()
 * renders on a miss and stamps the entry with the current frame; endFrame() advances that frame
 * and sweeps out entries with old stamps. render() breaks the text with breakText(), sets the
 * lines with setLine() at the output size, composes the runs on one surface and uploads it. A
 * reference from get() holds only until endFrame() drops its entry.
 */
#include "platform/backend/sdl/text_cache.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/backend/sdl/text_layout.hpp"

namespace glyphtale::platform {

namespace {

// Frames a text may go undrawn before its texture is released.
constexpr std::uint64_t kKeepFrames = 120;

Uint8 channel(double v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

// Colours enter as the same 8-bit values the drawing uses, so shades that would draw alike share a
// texture. Sizes count to four decimals.
std::string keyOf(const Text& text, double scale) {
  const Color& c = text.fillColor();
  char numbers[160];
  std::snprintf(numbers, sizeof numbers, "|%.4f|%.4f|%.4f|%d|%02x%02x%02x|%.4f", text.fontSize(),
                text.wrapWidth(), text.lineHeight(), static_cast<int>(text.align()), channel(c.r),
                channel(c.g), channel(c.b), scale);
  std::string key;
  key.reserve(text.text().size() + text.font().size() + 64);
  key.append(text.text()).append(1, '\x1f').append(text.font()).append(numbers);
  return key;
}

SurfacePtr newSurface(int w, int h) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

// Copies (does not blend) `src` onto `dst` at (x, y), scaled to w x h.
void place(SDL_Surface* src, SDL_Surface* dst, int x, int y, int w, int h) {
  if (src == nullptr || w <= 0 || h <= 0) return;
  // Without blending, the glyphs' own alpha lands on the transparent canvas unchanged, and the
  // texture is blended just once, when drawn.
  SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
  SDL_Rect to{x, y, w, h};
  if (src->w == w && src->h == h) {
    SDL_BlitSurface(src, nullptr, dst, &to);
    return;
  }
  SurfacePtr scaled = newSurface(w, h);
  // SDL's linear stretch needs both surfaces in the same 32-bit format.
  SurfacePtr converted(SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!scaled || !converted) return;
  if (SDL_SoftStretchLinear(converted.get(), nullptr, scaled.get(), nullptr) != 0) return;
  SDL_SetSurfaceBlendMode(scaled.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(scaled.get(), nullptr, dst, &to);
}

}  // namespace

const TextTexture& TextCache::get(const Text& text, double scale) {
  std::string key = keyOf(text, scale);
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    // An empty result is stored too, so a text with nothing to draw is not rendered again every
    // frame; only real textures are counted.
    it = entries_.emplace(std::move(key), Entry{render(text, scale), 0}).first;
    if (it->second.texture.texture) ++created_;
  }
  it->second.lastFrame = frame_;
  return it->second.texture;
}

void TextCache::endFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  // Sweeping on every 60th frame means an entry goes 121 to 180 frames after its last use: one
  // stamped 0 survives the sweep at 120 and goes at 180.
  std::erase_if(entries_, [&](const auto& e) { return e.second.lastFrame + kKeepFrames < frame_; });
}

TextTexture TextCache::render(const Text& text, double scale) const {
  const TextLines lines = breakText(
      *fonts_, text.text(), {text.font(), text.fontSize(), text.wrapWidth(), text.lineHeight()});
  const Bounds box = text.localBox();
  const int px = pixelSizeFor(text.fontSize(), scale);
  TTF_Font* font = fonts_->text(text.font(), px);
  TTF_Font* emojiFont = fonts_->emoji();
  if (font == nullptr) return {};

  std::vector<SetLine> set;
  // The 0.01 absorbs rounding noise: 50.004 pixels give 50, not 51.
  int width = static_cast<int>(std::ceil(box.width() * scale - 0.01));
  for (std::string_view line : lines.lines) {
    set.push_back(setLine(*fonts_, line, text.font(), px));
    // Lines were broken at the measuring size and may come out wider at this one, so the canvas
    // grows rather than cutting them off.
    width = std::max(width, set.back().width);
  }
  const int height = static_cast<int>(std::ceil(box.height() * scale - 0.01));
  if (width <= 0 || height <= 0) return {};
  SurfacePtr canvas = newSurface(width, height);
  if (!canvas) return {};

  const Color& c = text.fillColor();
  const SDL_Color color{channel(c.r), channel(c.g), channel(c.b), 255};
  const double lineBox = lines.lineHeight * scale;
  const int fontHeight = TTF_FontHeight(font);
  bool drewSomething = false;
  for (std::size_t i = 0; i < set.size(); ++i) {
    const SetLine& line = set[i];
    int x = 0;
    if (text.align() == TextAlign::Center) x = (width - line.width) / 2;
    if (text.align() == TextAlign::Right) x = width - line.width;
    const int top = static_cast<int>(
        std::lround(static_cast<double>(i) * lineBox + (lineBox - fontHeight) / 2.0));
    const int baseline = top + TTF_FontAscent(font);
    for (const SetRun& run : line.runs) {
      if (run.width <= 0) continue;
      if (run.emoji) {
        SurfacePtr s(
            TTF_RenderUTF8_Blended(emojiFont, run.text.c_str(), SDL_Color{255, 255, 255, 255}));
        if (!s) continue;
        const double k = fonts_->emojiScale(px);
        const int h = std::max(1, static_cast<int>(std::lround(s->h * k)));
        // Scaled like the glyph, the ascent puts emoji on the text's baseline: ascent 100 at k
        // 0.25 with baseline 40 gives a top of 15.
        const int rise = static_cast<int>(std::lround(TTF_FontAscent(emojiFont) * k));
        place(s.get(), canvas.get(), x + run.x, baseline - rise, run.width, h);
      } else {
        SurfacePtr s(TTF_RenderUTF8_Blended(font, run.text.c_str(), color));
        if (!s) continue;
        place(s.get(), canvas.get(), x + run.x, top, s->w, s->h);
      }
      drewSomething = true;
    }
  }
  if (!drewSomething) return {};

  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, canvas.get()));
  if (!texture) return {};
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return {std::move(texture), width, height};
}

}  // namespace glyphtale::platform
