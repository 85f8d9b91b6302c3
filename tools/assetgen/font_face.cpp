/*
 * Opens font files with FreeType, shapes text with HarfBuzz and draws the result through cairo.
 * FontLibrary::face() opens and caches a face, shape() turns UTF-8 into positioned glyphs with
 * their ink bounds, and draw() or appendPath() replays those glyphs at the same reference size. A
 * run holds glyph numbers of the face that shaped it, so it must go back to that same face.
 */
#include "assetgen/font_face.hpp"

#include <cairo-ft.h>
#include <ft2build.h>
#include <hb-ft.h>
#include <hb.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace glyphtale::assetgen {

struct FontLibrary::Library {
  FT_Library ft = nullptr;
  ~Library() {
    if (ft) FT_Done_FreeType(ft);
  }
};

struct FontFace::Handles {
  FT_Face ft = nullptr;
  FT_Face ftShape = nullptr;  // its own face: cairo resizes the one it draws with
  cairo_font_face_t* cairo = nullptr;
  hb_font_t* hb = nullptr;
  cairo_font_options_t* options = nullptr;
  // HarfBuzz and cairo objects go before the FreeType faces they were built on. The null tests let
  // a face that failed halfway through opening release just the parts it got.
  ~Handles() {
    if (hb) hb_font_destroy(hb);
    if (cairo) cairo_font_face_destroy(cairo);
    if (options) cairo_font_options_destroy(options);
    if (ftShape) FT_Done_Face(ftShape);
    if (ft) FT_Done_Face(ft);
  }
};

// Defined here because deleting h_ needs the complete Handles type.
FontFace::~FontFace() = default;

namespace {

// Shared by measuring, drawing and outlining so that all three agree on size and hinting. It
// changes the font state of the caller's context and does not restore it.
void useRun(cairo_t* cr, const FontFace& face, cairo_font_face_t* cf,
            const cairo_font_options_t* options) {
  cairo_set_font_face(cr, cf);
  cairo_set_font_size(cr, face.referencePx());
  cairo_set_font_options(cr, options);
}

}  // namespace

GlyphRun FontFace::shape(const std::string& utf8) const {
  GlyphRun run;
  hb_buffer_t* buf = hb_buffer_create();
  hb_buffer_add_utf8(buf, utf8.c_str(), static_cast<int>(utf8.size()), 0, -1);
  // HarfBuzz needs a direction and script before shaping; they are worked out from the text
  // itself.
  hb_buffer_guess_segment_properties(buf);
  hb_shape(h_->hb, buf, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
  double x = 0;
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, codepoint holds a glyph index, not a character. Positions come in 64ths of a
    // pixel, so an advance of 1408 is 22 pixels, and y is negated because HarfBuzz counts it
    // upwards and cairo downwards.
    run.glyphs.push_back({info[i].codepoint, x + pos[i].x_offset / 64.0, -pos[i].y_offset / 64.0});
    x += pos[i].x_advance / 64.0;
  }
  hb_buffer_destroy(buf);
  run.advance = x;

  // Ink extents need a cairo context; a tiny scratch surface is enough.
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(scratch);
  useRun(cr, *this, h_->cairo, h_->options);
  cairo_text_extents_t ext;
  cairo_glyph_extents(cr, run.glyphs.data(), static_cast<int>(run.glyphs.size()), &ext);
  run.ink = {ext.x_bearing, ext.y_bearing, ext.width, ext.height};
  cairo_destroy(cr);
  cairo_surface_destroy(scratch);
  return run;
}

void FontFace::draw(cairo_t* cr, const GlyphRun& run) const {
  useRun(cr, *this, h_->cairo, h_->options);
  cairo_show_glyphs(cr, run.glyphs.data(), static_cast<int>(run.glyphs.size()));
}

// Adds the outlines to the current path without painting, so the caller decides how to fill or
// stroke them.
void FontFace::appendPath(cairo_t* cr, const GlyphRun& run) const {
  useRun(cr, *this, h_->cairo, h_->options);
  cairo_glyph_path(cr, run.glyphs.data(), static_cast<int>(run.glyphs.size()));
}

FontLibrary::FontLibrary() : lib_(std::make_unique<Library>()) {
  if (FT_Init_FreeType(&lib_->ft)) throw std::runtime_error("FreeType did not start");
}

FontLibrary::~FontLibrary() {
  faces_.clear();  // faces before the library that made them
}

const FontFace& FontLibrary::face(const std::filesystem::path& file) {
  // The key is the path as given, so two spellings of one file are opened separately.
  auto found = faces_.find(file);
  if (found != faces_.end()) return *found->second;

  // The constructor is private and open only to this friend class, which rules out
  // std::make_unique.
  std::unique_ptr<FontFace> face(new FontFace());
  face->h_ = std::make_unique<FontFace::Handles>();
  FontFace::Handles& h = *face->h_;
  if (FT_New_Face(lib_->ft, file.c_str(), 0, &h.ft) ||
      FT_New_Face(lib_->ft, file.c_str(), 0, &h.ftShape))
    throw std::runtime_error("cannot open font " + file.string());
  int loadFlags = 0;
  if (FT_IS_SCALABLE(h.ftShape)) {
    FT_Set_Pixel_Sizes(h.ftShape, 0, 64);
    face->referencePx_ = 64;
  } else {
    if (h.ftShape->num_fixed_sizes < 1)
      throw std::runtime_error("font without sizes " + file.string());
    FT_Select_Size(h.ftShape, 0);
    // y_ppem is in 64ths of a pixel as well: 6976 means a strike of 109 pixels.
    face->referencePx_ = h.ftShape->available_sizes[0].y_ppem / 64.0;
    loadFlags = FT_LOAD_COLOR;
  }
  // The size must already be set on ftShape, because HarfBuzz takes its scale from the face when
  // the font is created.
  h.hb = hb_ft_font_create_referenced(h.ftShape);
  h.cairo = cairo_ft_font_face_create_for_ft_face(h.ft, loadFlags);
  // cairo may keep the face in its caches after we let go of it: give it a reference of its own.
  static const cairo_user_data_key_t ownerKey{};
  FT_Reference_Face(h.ft);
  cairo_font_face_set_user_data(h.cairo, &ownerKey, h.ft,
                                [](void* ft) { FT_Done_Face(static_cast<FT_Face>(ft)); });
  // Art is drawn at many scales: outlines stay unhinted so shapes do not snap to the grid.
  h.options = cairo_font_options_create();
  cairo_font_options_set_hint_style(h.options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(h.options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(h.options, CAIRO_ANTIALIAS_GRAY);
  // Stored only once everything has succeeded, so a file that failed is tried afresh next time.
  // The map holds pointers, so references handed out earlier stay valid as it grows.
  return *faces_.emplace(file, std::move(face)).first->second;
}

}  // namespace glyphtale::assetgen
