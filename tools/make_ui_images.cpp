// Draws every UI image of the manifest from its recipe in assets/ui_recipes.json, at twice the
// content size. Fails when an image has no recipe or a recipe names no listed image.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <set>
#include <string>

#include "assetgen/canvas.hpp"
#include "assetgen/font_face.hpp"
#include "assetgen/manifest.hpp"
#include "assetgen/recipe_painter.hpp"
#include "assetgen/tsv_table.hpp"

namespace fs = std::filesystem;
using namespace glyphtale::assetgen;

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_ui_images MANIFEST RECIPES OUT_DIR\n");
    return 2;
  }
  try {
    FontLibrary fonts;
    // Comments are allowed in the recipe book: it is written by hand.
    RecipePainter painter(nlohmann::json::parse(readTextFile(argv[2]), nullptr, true, true), fonts);
    fs::path out = argv[3];
    int failures = 0;
    std::set<std::string> listed;
    for (const ManifestEntry& e : loadManifest(argv[1])) {
      if (!e.isImage() || e.path == kPictureRowPath) continue;
      listed.insert(e.path);
      if (!painter.hasRecipe(e.path)) {
        std::fprintf(stderr, "make_ui_images: no recipe for %s\n", e.path.c_str());
        ++failures;
        continue;
      }
      try {
        saveImage(painter.paint(e.path, e.width, e.height).get(), out / e.path);
      } catch (const std::exception& err) {
        std::fprintf(stderr, "make_ui_images: %s\n", err.what());
        ++failures;
      }
    }
    for (auto it = painter.images().begin(); it != painter.images().end(); ++it) {
      if (!listed.count(it.key())) {
        std::fprintf(stderr, "make_ui_images: recipe for %s, which the manifest lacks\n",
                     it.key().c_str());
        ++failures;
      }
    }
    return failures == 0 ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_ui_images: %s\n", e.what());
    return 1;
  }
}
