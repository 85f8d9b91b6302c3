// Renders the numbered picture set (assets/pictures.tsv) from the colour emoji font into
// content/arcade/<n>.png: square, transparent, twice the 64-unit size the game shows.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "assetgen/canvas.hpp"
#include "assetgen/font_face.hpp"
#include "assetgen/picture_table.hpp"

namespace fs = std::filesystem;
using namespace glyphtale::assetgen;

namespace {

// Turns the rows of the picture table into PNG files of one fixed size. main loads the font face
// once and calls renderPicture per entry, which shapes the text, fits its ink box into the square
// and returns the surface for main to save under the entry's number.
constexpr int kPixels = 128;
constexpr double kMargin = 2;  // keeps the glyph's edge pixels off the border when scaled

Surface renderPicture(const FontFace& face, const PictureEntry& entry) {
  GlyphRun run = face.shape(entry.utf8);
  // Glyph index 0 is the font's missing-glyph mark; throwing here keeps that mark from being saved
  // as a picture.
  for (const cairo_glyph_t& g : run.glyphs)
    if (g.index == 0) throw std::runtime_error("the emoji font has no glyph for it");
  if (run.glyphs.size() != 1)
    std::fprintf(stderr, "make_pictures: picture %d (%s) draws as %zu glyphs\n", entry.number,
                 entry.name.c_str(), run.glyphs.size());
  Surface surface = makeSurface(kPixels, kPixels);
  Context cr = makeContext(surface.get());
  double room = kPixels - 2 * kMargin;
  // Ink of 100 by 80 gets min(124 / 100, 124 / 80) = 1.24, so the longer side meets the margin.
  double k = std::min(room / run.ink.width, room / run.ink.height);
  // Centres the ink box, not the glyph origin: with ink.x = 5 at scale 1.24 the shift is 2 - 6.2 =
  // -4.2, which puts the left ink edge at 2.
  cairo_translate(cr.get(), (kPixels - run.ink.width * k) / 2 - run.ink.x * k,
                  (kPixels - run.ink.height * k) / 2 - run.ink.y * k);
  cairo_scale(cr.get(), k, k);
  face.draw(cr.get(), run);
  return surface;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_pictures TABLE EMOJI_FONT OUT_DIR\n");
    return 2;
  }
  try {
    FontLibrary fonts;
    const FontFace& face = fonts.face(argv[2]);
    fs::path out = argv[3];
    int failures = 0;
    for (const PictureEntry& entry : loadPictureTable(argv[1])) {
      // Caught per entry, so one bad picture is counted and the rest are still tried.
      try {
        saveImage(renderPicture(face, entry).get(), out / (std::to_string(entry.number) + ".png"));
      } catch (const std::exception& e) {
        std::fprintf(stderr, "make_pictures: picture %d (%s): %s\n", entry.number,
                     entry.name.c_str(), e.what());
        ++failures;
      }
    }
    return failures == 0 ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_pictures: %s\n", e.what());
    return 1;
  }
}
