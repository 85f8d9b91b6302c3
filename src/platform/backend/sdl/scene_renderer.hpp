#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/backend/sdl/damage_region.hpp"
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
//
// A window draws with drawChanges: over the last frame (in a canvas, or on an output that keeps
// it), again only where the tree shows something else than it did, so that a small animation
// over a still screen costs its own pixels and not the whole window's. What lies under the first
// thing that moves, once it stood still for a few frames, is kept drawn in a texture of its own,
// so that a rectangle drawn again copies it and draws only what lies above.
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

  // As drawFrame, into the canvas and again only where the leaves differ from the last call's
  // (where one moved, changed, came, went or changed places), or everywhere with `whole`; then
  // copies the canvas to the output. With `outputKeeps` (an output that keeps its pixels from
  // frame to frame) it draws there and needs no canvas. Reads what each object says changed, so
  // the tree's changes are taken after it. Where the renderer has no canvas to give, draws the
  // whole frame. Returns the output rectangles drawn again.
  const std::vector<SDL_Rect>& drawChanges(const DisplayObject& root, const Affine& contentToOutput,
                                           const DisplayObject* overlay, bool whole,
                                           bool outputKeeps = false);
  // Output pixels that the last drawChanges drew again.
  std::size_t pixelsRedrawn() const { return redrawn_; }

  // Whether a picture of the last frame was rewritten since (that frame is out of date).
  bool picturesChanged() const { return images_.filesChanged(); }

  // Textures made since this renderer started (pictures and texts).
  std::size_t texturesCreated() const {
    return images_.texturesCreated() + texts_.texturesCreated();
  }
  // Pixel bytes of the pictures held, decoded or as textures.
  std::size_t pictureBytesHeld() const { return images_.bytesHeld(); }
  // Objects the last frame drew (once a rectangle drawn again, after drawChanges), and those it
  // left out as covered.
  std::size_t objectsDrawn() const { return drawn_; }
  std::size_t objectsCovered() const {
    return static_cast<std::size_t>(
        std::count_if(leaves_.begin(), leaves_.end(), [](const Leaf& l) { return l.covered; }));
  }
  const ImageCache& images() const { return images_; }
  ImageCache& images() { return images_; }

 private:
  // Something the frame may draw, as the tree is walked: where it lands on the output.
  struct Leaf {
    const DisplayObject* object;
    Affine m;
    double alpha;
    std::optional<SDL_Rect> clip;
    Bounds reach;  // output pixels it may touch
    bool changed;  // the object says it shows something new
    bool covered = false;
    std::optional<SDL_Rect> cover{};  // output pixels it surely paints opaque
    std::uint32_t stillFrames = 0;    // frames in a row it drew as in the last one
  };

  // Walks the tree into the leaves and decides what is covered.
  void prepare(const DisplayObject& root, const Affine& contentToOutput,
               const DisplayObject* overlay);
  // Draws the leaves from `first` up to `end` that are not covered, each clipped to `area` as
  // well, when given.
  void drawLeaves(const std::optional<SDL_Rect>& area, std::size_t first = 0,
                  std::size_t end = static_cast<std::size_t>(-1));
  // Whether a leaf draws as `old` did: nothing new in it, in the same place, light and clip.
  static bool drawsAs(const Leaf& old, const Leaf& leaf);
  // Finds each leaf among the last frame's and counts how long it has drawn the same.
  void matchLast();
  // Adds where this frame's leaves show something else than the last frame's showed.
  void damageSinceLast(DamageRegion& damage) const;
  // Brings the still texture up to date with the leaves that stood still longest at the bottom:
  // those that came to rest on what it holds are drawn onto it, and all of it again when one it
  // holds changed (or with `whole`); then draws to `target` again. False when it holds nothing.
  bool updateStill(SDL_Point size, SDL_Texture* target, bool whole);
  // Copies the still texture into `area`, but not where an opaque picture above it paints over.
  void copyStill(const SDL_Rect& area);
  // Keeps the textures of what shows and is not drawn again, so that they are not released.
  void keepShown(const DamageRegion& damage);
  double textScale(const Affine& m) const;

  void collect(const DisplayObject& object, const Affine& parent, double parentAlpha,
               const std::optional<SDL_Rect>& clip);
  // Marks each leaf that an opaque picture above it hides.
  void cullCovered();
  // The output pixels an opaque picture surely paints over, if the leaf is one.
  std::optional<SDL_Rect> coverOf(const Leaf& leaf, const Picture& picture) const;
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
  std::vector<Leaf> lastLeaves_;
  std::vector<std::size_t> lastIndex_;  // of each leaf among lastLeaves_, or none
  // The bottom leaves as the still texture holds them drawn (empty when it holds nothing).
  std::vector<Leaf> still_;
  TexturePtr stillTexture_;
  SDL_Point stillSize_{};
  TexturePtr canvas_;
  SDL_Point canvasSize_{};
  std::size_t redrawn_ = 0;
  DamageRegion damage_{0, 0};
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
