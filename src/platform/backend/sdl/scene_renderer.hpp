#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/backend/sdl/font_catalog.hpp"
#include "platform/backend/sdl/image_cache.hpp"
#include "platform/backend/sdl/text_cache.hpp"
#include "platform/display/display_object.hpp"
#include "platform/files/files.hpp"

namespace glyphtale::platform {

class Group;
class Image;
class Text;

// Draws a display tree through one SDL renderer: a window's, or a software renderer on a
// surface for headless screenshots, so both show the same pixels. Holds that renderer's
// picture and text textures. What lies wholly under an opaque picture drawn later is not drawn
// (nor its picture decoded then, but ahead with `decodeAhead`).
class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, const Files& files,
                std::shared_ptr<const FontCatalog> fonts, bool decodeAhead = false);
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Clears the output to black and draws `root` with everything in it, then `overlay` (a tree of
  // its own, such as an alert) when given; content coordinates map to output pixels through
  // `contentToOutput`. Does not present.
  void drawFrame(const DisplayObject& root, const Affine& contentToOutput,
                 const DisplayObject* overlay = nullptr);

  // Whether a picture of the last frame was rewritten since (that frame is out of date).
  bool picturesChanged() const { return images_.filesChanged(); }

  // Textures made since this renderer started (pictures and texts).
  std::size_t texturesCreated() const {
    return images_.texturesCreated() + texts_.texturesCreated();
  }
  // Objects the last frame drew, and those it left out as covered.
  std::size_t objectsDrawn() const { return drawn_; }
  std::size_t objectsCovered() const { return leaves_.size() - drawn_; }
  const ImageCache& images() const { return images_; }

 private:
  // Something the frame may draw, as the tree is walked: where it lands on the output.
  struct Leaf {
    const DisplayObject* object;
    Affine m;
    double alpha;
    std::optional<SDL_Rect> clip;
    Bounds reach;  // output pixels it may touch
    bool covered = false;
  };

  void collect(const DisplayObject& object, const Affine& parent, double parentAlpha,
               const std::optional<SDL_Rect>& clip);
  // Marks each leaf that an opaque picture above it hides.
  void cullCovered();
  // The output box an opaque picture surely paints over, if the leaf is one.
  std::optional<Bounds> coverOf(const Leaf& leaf, const Picture& picture) const;
  void drawLeaf(const Leaf& leaf);
  void drawShape(const DisplayObject& object, const Affine& m, double alpha);
  void drawImage(const Image& image, const Affine& m, double alpha);
  void drawText(const Text& text, const Affine& m, double alpha);
  // An opaque texture drawn at full alpha and not turned is copied without blending.
  void drawTexture(SDL_Texture* texture, double width, double height, const Affine& m,
                   SDL_Color tint, bool opaque = false);
  void fillConvex(const std::vector<Point>& outline, const Affine& m, SDL_Color color);
  void strokeOutline(const std::vector<Point>& outline, double width, const Affine& m,
                     SDL_Color color);
  bool offScreen(const Bounds& local, const Affine& m) const;

  SDL_Renderer* renderer_;
  std::vector<Leaf> leaves_;
  std::size_t drawn_ = 0;
  ImageCache images_;
  TextCache texts_;
  Affine output_;
  double outputScale_ = 1.0;
  double outputWidth_ = 0.0;
  double outputHeight_ = 0.0;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace glyphtale::platform
