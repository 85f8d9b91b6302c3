#pragma once

#include <cairo.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace glyphtale::assetgen {

// Ink bounds of shaped text, in pixels at the face's reference size.
struct InkBox {
  double x = 0, y = 0, width = 0, height = 0;
};

// Text shaped with HarfBuzz (ligatures, kerning, emoji ZWJ sequences), ready for cairo.
struct GlyphRun {
  std::vector<cairo_glyph_t> glyphs;
  InkBox ink;
  double advance = 0;
};

// One font file opened with FreeType, drawable by cairo and shapable by HarfBuzz. Bitmap-only
// colour fonts are used at their one strike and scaled by the caller's transform.
class FontFace {
 public:
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // Pixel size that glyph runs are measured in; draw at size s with a scale of s / referencePx.
  double referencePx() const { return referencePx_; }
  GlyphRun shape(const std::string& utf8) const;
  // Draws the run with its origin at the current point's transform: call inside a cairo
  // transform that maps reference pixels to the wanted size.
  void draw(cairo_t* cr, const GlyphRun& run) const;
  void appendPath(cairo_t* cr, const GlyphRun& run) const;

 private:
  friend class FontLibrary;
  FontFace() = default;
  struct Handles;
  std::unique_ptr<Handles> h_;
  double referencePx_ = 64;
};

// Owns FreeType and every face opened through it; faces live as long as the library.
class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Opens (once) and returns the face of a font file; throws when it cannot be opened.
  const FontFace& face(const std::filesystem::path& file);

 private:
  struct Library;
  std::unique_ptr<Library> lib_;
  std::map<std::filesystem::path, std::unique_ptr<FontFace>> faces_;
};

}  // namespace glyphtale::assetgen
