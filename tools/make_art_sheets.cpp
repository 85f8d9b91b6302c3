// Draws the two sheets that show the art at a glance: every UI image with its name and size,
// and the picture set as a numbered grid.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "assetgen/canvas.hpp"
#include "assetgen/font_face.hpp"
#include "assetgen/manifest.hpp"
#include "assetgen/picture_table.hpp"

namespace fs = std::filesystem;
using namespace glyphtale::assetgen;

namespace {

// Lays images out on two captioned grid sheets and saves each sheet. main keeps the manifest's
// image entries apart from kPictureRowPath for contactSheet, and gives the picture table to
// pictureSheet. Both size their sheet from the entry count, then walk the entries in list order,
// drawing art with place and captions with label. An exception from any step ends the run in main.
constexpr const char* kLabelFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kTitleFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Shapes the text at the face's reference size, then scales it to size, or smaller when it would
// pass maxWidth. An advance of 1000 at reference size 100 and size 10 gives k = 0.1 and 100 units;
// with maxWidth 50, k drops to 0.05. A zero advance skips the division.
void label(cairo_t* cr, const FontFace& face, const std::string& text, double x, double y,
           double size, double maxWidth, bool centred) {
  GlyphRun run = face.shape(text);
  double k = size / face.referencePx();
  if (run.advance * k > maxWidth) k = maxWidth / run.advance;
  cairo_save(cr);
  // The translation comes before the scale, so x and y stay in sheet units, and centring uses the
  // k left after shrinking.
  cairo_translate(cr, centred ? x - run.advance * k / 2 : x, y);
  cairo_scale(cr, k, k);
  face.draw(cr, run);
  cairo_restore(cr);
}

void checker(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  // Mid tones, so that white art shows as well as dark art.
  cairo_set_source_rgb(cr, 0.85, 0.80, 0.74);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.78, 0.72, 0.65);
  // Odd rows start one square in, which staggers the pattern. The clip trims squares that overrun
  // a box whose sides are not multiples of 8.
  for (int j = 0; j * 8 < h; ++j)
    for (int i = (j % 2); i * 8 < w; i += 2) cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Draws an image into a box, at most at its content size (half its pixels), centred.
void place(cairo_t* cr, cairo_surface_t* img, double x, double y, double w, double h) {
  double iw = cairo_image_surface_get_width(img), ih = cairo_image_surface_get_height(img);
  // A 400 by 100 image in a 124 by 108 box gets min(0.5, 0.31, 1.08) = 0.31 and covers 124 by 31;
  // a 40-pixel square stops at 0.5 and covers 20.
  double k = std::min({0.5, w / iw, h / ih});
  cairo_save(cr);
  cairo_translate(cr, x + (w - iw * k) / 2, y + (h - ih * k) / 2);
  cairo_scale(cr, k, k);
  cairo_set_source_surface(cr, img, 0, 0);
  // The filter belongs to the current source pattern, so it has to follow the call that sets the
  // source.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

std::string sizeText(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, v == std::floor(v) ? "%.0f" : "%.1f", v);
  return buf;
}

void contactSheet(FontLibrary& fonts, const std::vector<ManifestEntry>& images,
                  const fs::path& resources, const fs::path& out) {
  const int cols = 10, cellW = 136, cellH = 156, pad = 8, top = 48;
  // Rounds up, so a part-filled last row counts: 23 images give (23 + 9) / 10 = 3 rows.
  int rows = static_cast<int>((images.size() + cols - 1) / cols);
  Surface sheet = makeSurface(cols * cellW + pad, top + rows * cellH + pad);
  Context cr = makeContext(sheet.get());
  cairo_set_source_rgb(cr.get(), 0.99, 0.96, 0.91);
  cairo_paint(cr.get());
  const FontFace& body = fonts.face(kLabelFont);
  const FontFace& title = fonts.face(kTitleFont);
  cairo_set_source_rgb(cr.get(), 0.36, 0.23, 0.12);
  label(cr.get(), title,
        "Glyphtale UI images (" + std::to_string(images.size()) + "), at content size or smaller",
        pad, 32, 20, cols * cellW, false);
  for (std::size_t i = 0; i < images.size(); ++i) {
    const ManifestEntry& e = images[i];
    // Integer division picks the row: index 23 lands in column 3, row 2, at x = 416 and y = 360.
    double x = pad + (i % cols) * cellW, y = top + (i / cols) * cellH;
    checker(cr.get(), x, y, cellW - pad, 112);
    place(cr.get(), loadImage(resources / e.path).get(), x + 2, y + 2, cellW - pad - 4, 108);
    cairo_set_source_rgb(cr.get(), 0.36, 0.23, 0.12);
    label(cr.get(), body, e.path, x + (cellW - pad) / 2.0, y + 126, 10, cellW - pad, true);
    cairo_set_source_rgb(cr.get(), 0.55, 0.45, 0.35);
    label(cr.get(), body, sizeText(e.width) + " x " + sizeText(e.height), x + (cellW - pad) / 2.0,
          y + 141, 10, cellW - pad, true);
  }
  saveImage(sheet.get(), out);
}

void pictureSheet(FontLibrary& fonts, const std::vector<PictureEntry>& pictures,
                  const fs::path& resources, const fs::path& out) {
  const int cols = 24, cellW = 56, cellH = 64, pad = 8, top = 48;
  int rows = static_cast<int>((pictures.size() + cols - 1) / cols);
  Surface sheet = makeSurface(cols * cellW + pad, top + rows * cellH + pad);
  Context cr = makeContext(sheet.get());
  cairo_set_source_rgb(cr.get(), 0.99, 0.96, 0.91);
  cairo_paint(cr.get());
  const FontFace& body = fonts.face(kLabelFont);
  cairo_set_source_rgb(cr.get(), 0.36, 0.23, 0.12);
  label(cr.get(), fonts.face(kTitleFont),
        "Glyphtale picture set (" + std::to_string(pictures.size()) + "), content/arcade/<n>.png",
        pad, 32, 20, cols * cellW, false);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    double x = pad + (i % cols) * cellW, y = top + (i / cols) * cellH;
    // The file name comes from the table's number, not from i, so gaps in the numbering leave no
    // holes in the grid.
    Surface img =
        loadImage(resources / "content/arcade" / (std::to_string(pictures[i].number) + ".png"));
    place(cr.get(), img.get(), x, y, 48, 48);
    cairo_set_source_rgb(cr.get(), 0.45, 0.33, 0.22);
    label(cr.get(), body, std::to_string(pictures[i].number), x + 24, y + 59, 10, 48, true);
  }
  saveImage(sheet.get(), out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr,
                 "usage: make_art_sheets MANIFEST PICTURES RESOURCES CONTACT_SHEET "
                 "PICTURE_SHEET\n");
    return 2;
  }
  try {
    FontLibrary fonts;
    std::vector<ManifestEntry> images;
    for (ManifestEntry& e : loadManifest(argv[1]))
      if (e.isImage() && e.path != kPictureRowPath) images.push_back(std::move(e));
    // This sheet is saved before the picture table is loaded, so it stays on disk if the second
    // one fails.
    contactSheet(fonts, images, argv[3], argv[4]);
    pictureSheet(fonts, loadPictureTable(argv[2]), argv[3], argv[5]);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_art_sheets: %s\n", e.what());
    return 1;
  }
}
