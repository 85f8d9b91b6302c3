/*
 * Flattens a display tree into a list of leaves from bottom to top, each with its full transform,
 * alpha, clip and the output box it may touch, and draws them with SDL. drawFrame draws the whole
 * list; drawChanges compares it with the last one and draws again only the rectangles where
 * something differs. Bottom leaves that have stood still for a while are kept in a texture: still_
 * lists them as they were drawn there, and leaves_ from index still_.size() on go over it. Both
 * ways begin with prepare and finish with endFrame on the two caches.
 */
#include "platform/backend/sdl/scene_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/backend/sdl/shape_outline.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"

namespace glyphtale::platform {

namespace {

// Half the width of the soft edge that curved and turned shapes get, in output pixels.
constexpr double kFeather = 0.5;

Uint8 byte(double v) {
  // The clamp keeps the value inside a byte: 0.5 gives 128, and 1.2 gives 255.
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

SDL_Color colorOf(const Color& c, double alpha) {
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)};
}

// Pixels per local unit along the larger axis.
double scaleOf(const Affine& m) {
  // The lengths of the unit x and y vectors after the transform: twice as wide and three times as
  // tall gives 3.
  return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

bool axisAligned(const Affine& m) {
  // True for mirrored transforms too, but not for a quarter turn, which takes the path for turned
  // shapes. The margin forgives rounding left by multiplied transforms.
  return std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9;
}

// What is drawn lands a hair below where it is worked out to: GL gives an edge that lies on a
// row of pixel centres to one side on the window and to the other in a texture (the still one),
// and would draw it a row apart in the two. What covers what is worked out without it.
constexpr float kOffRowCentres = 1.0f / 64;

SDL_Vertex vertex(Point p, SDL_Color c, float u = 0.0f, float v = 0.0f) {
  return {{static_cast<float>(p.x), static_cast<float>(p.y) + kOffRowCentres}, c, {u, v}};
}

SDL_FRect outputRect(const Bounds& out) {
  return {static_cast<float>(out.xMin), static_cast<float>(out.yMin) + kOffRowCentres,
          static_cast<float>(out.width()), static_cast<float>(out.height())};
}

bool sameAffine(const Affine& a, const Affine& b) {
  // Compared exactly on purpose: the smallest difference counts as a change and costs no more than
  // a redraw.
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

bool sameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
  // Once both are known to be set or unset alike, testing `a` alone makes both dereferences valid.
  return a.has_value() == b.has_value() && (!a || SDL_RectEquals(&*a, &*b));
}

bool overlaps(const Bounds& box, const SDL_Rect& r) {
  // Strict, so boxes that merely touch do not overlap: one that ends at x = 10 leaves a rectangle
  // starting at 10 alone.
  return !box.isEmpty() && box.xMin < r.x + r.w && box.xMax > r.x && box.yMin < r.y + r.h &&
         box.yMax > r.y;
}

bool isSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // A renderer that cannot be asked counts as not software.
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Frames a bottom leaf draws the same before the still texture takes it in: what changes now
// and then is not drawn there again and again.
constexpr std::uint32_t kStillFrames = 8;

// Marks in lastIndex_ a leaf that the last frame did not have.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const Files& files,
                             std::shared_ptr<const FontCatalog> fonts, bool decodeAhead)
    : renderer_(renderer),
      images_(renderer, files, {.keepSizes = isSoftware(renderer), .decodeAhead = decodeAhead}),
      texts_(renderer, std::move(fonts)) {}

void SceneRenderer::prepare(const DisplayObject& root, const Affine& contentToOutput,
                            const DisplayObject* overlay) {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // The output size and scale are set before collecting, since collect cuts each reach to the
  // output.
  outputWidth_ = w;
  outputHeight_ = h;
  output_ = contentToOutput;
  outputScale_ = scaleOf(contentToOutput);
  leaves_.clear();
  collect(root, contentToOutput, 1.0, std::nullopt);
  // Collected last, so that the overlay lies on top of the root.
  if (overlay != nullptr) collect(*overlay, contentToOutput, 1.0, std::nullopt);
  // Needs the finished list, as it walks from the top leaf down.
  cullCovered();
}

void SceneRenderer::drawLeaves(const std::optional<SDL_Rect>& area, std::size_t first,
                               std::size_t end) {
  // Stands for the clip the renderer has now. It starts out as none, so a caller that gives no
  // area must have cleared the renderer's clip before.
  std::optional<SDL_Rect> clip;
  for (std::size_t i = first; i < std::min(end, leaves_.size()); ++i) {
    const Leaf& leaf = leaves_[i];
    if (leaf.covered) continue;
    std::optional<SDL_Rect> want = leaf.clip;
    if (area) {
      SDL_Rect inside = *area;
      // A leaf whose clip misses the area has nothing to draw in it.
      if (leaf.clip && !SDL_IntersectRect(&*leaf.clip, &*area, &inside)) continue;
      if (!overlaps(leaf.reach, inside)) continue;
      want = inside;
    }
    if (!sameClip(clip, want)) {
      // Set only on a change, as neighbouring leaves often share a clip.
      clip = want;
      SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr);
    }
    drawLeaf(leaf);
    ++drawn_;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneRenderer::drawFrame(const DisplayObject& root, const Affine& contentToOutput,
                              const DisplayObject* overlay) {
  prepare(root, contentToOutput, overlay);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  drawn_ = 0;
  drawLeaves(std::nullopt);
  images_.endFrame();
  texts_.endFrame();
}

const std::vector<SDL_Rect>& SceneRenderer::drawChanges(const DisplayObject& root,
                                                        const Affine& contentToOutput,
                                                        const DisplayObject* overlay, bool whole,
                                                        bool outputKeeps) {
  // prepare clears leaves_, so the last frame's list is moved aside first. The swap also lets both
  // lists keep their memory.
  lastLeaves_.swap(leaves_);
  prepare(root, contentToOutput, overlay);
  const SDL_Point size{static_cast<int>(outputWidth_), static_cast<int>(outputHeight_)};
  bool onCanvas = false;
  // Where the output loses its pixels between frames, the frame is built in canvas_, which keeps
  // them, and copied over whole at the end. Where it keeps them, drawing goes straight to it.
  if (!outputKeeps) {
    if (!canvas_ || canvasSize_.x != size.x || canvasSize_.y != size.y) {
      canvas_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      size.x, size.y));
      canvasSize_ = size;
      // A new canvas holds no last frame to build on.
      whole = true;
    }
    onCanvas = canvas_ && SDL_SetRenderTarget(renderer_, canvas_.get()) == 0;
    // Without a canvas the output does not keep the last frame: all of it is drawn.
    if (!onCanvas) canvas_.reset();
    whole = whole || !onCanvas;
  } else if (canvas_ || size.x != canvasSize_.x || size.y != canvasSize_.y) {
    // Coming from the canvas, or after a change of size, the output does not hold the last frame.
    // canvasSize_ remembers the output's size here although there is no canvas.
    canvas_.reset();
    canvasSize_ = size;
    whole = true;
  }
  // Goes before the damage and the still texture, as they read lastIndex_ and stillFrames.
  matchLast();
  damage_ = DamageRegion(size.x, size.y);
  if (whole) {
    damage_.addAll();
  } else {
    damageSinceLast(damage_);
  }
  drawn_ = 0;
  redrawn_ = 0;
  // May draw into its own texture, so it gets the target to set again and runs before the first
  // rectangle. Without damage nothing is drawn and it is skipped.
  const bool fromStill =
      !damage_.rects().empty() && updateStill(size, onCanvas ? canvas_.get() : nullptr, whole);
  for (const SDL_Rect& rect : damage_.rects()) {
    // What the still texture holds, or black first, as a whole frame starts.
    SDL_RenderSetClipRect(renderer_, &rect);
    if (fromStill) {
      copyStill(rect);
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      SDL_RenderFillRect(renderer_, &rect);
    }
    // Leaves below still_.size() came with the copy. When updateStill gives false, still_ is empty
    // and drawing starts at the bottom leaf.
    drawLeaves(rect, still_.size());
    redrawn_ += static_cast<std::size_t>(rect.w) * static_cast<std::size_t>(rect.h);
  }
  // Before endFrame, so that the pictures it marks carry this frame's number.
  keepShown(damage_);
  if (onCanvas) {
    SDL_SetRenderTarget(renderer_, nullptr);
    // The canvas replaces what the output holds and must not blend with it.
    SDL_SetTextureBlendMode(canvas_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, canvas_.get(), nullptr, nullptr);
  }
  images_.endFrame();
  texts_.endFrame();
  return damage_.rects();
}

void SceneRenderer::copyStill(const SDL_Rect& area) {
  // What an opaque picture above paints over needs nothing under it: the largest one here.
  std::optional<SDL_Rect> hole;
  int holeArea = 0;
  for (std::size_t i = still_.size(); i < leaves_.size(); ++i) {
    const Leaf& leaf = leaves_[i];
    SDL_Rect in;
    // Only leaves above the still texture count, and of those the part known to be opaque.
    if (leaf.covered || !leaf.cover || !SDL_IntersectRect(&area, &*leaf.cover, &in)) continue;
    if (in.w * in.h > holeArea) {
      hole = in;
      holeArea = in.w * in.h;
    }
  }
  for (const SDL_Rect& part : hole ? rectsOutside(area, *hole) : std::vector<SDL_Rect>{area}) {
    // The texture has the output's size, so source and target are the same rectangle. With a hole
    // of 60 x 100 at the left of a 100 x 100 area, what is left to copy is a strip of 40 x 100.
    SDL_RenderCopy(renderer_, stillTexture_.get(), &part, &part);
  }
}

bool SceneRenderer::drawsAs(const Leaf& old, const Leaf& leaf) {
  // Does not compare the objects: callers pair the leaves first. `covered` counts because a leaf
  // that comes out from under a picture has to be drawn although nothing about itself changed.
  return !leaf.changed && sameAffine(old.m, leaf.m) && old.alpha == leaf.alpha &&
         sameClip(old.clip, leaf.clip) && old.reach == leaf.reach && old.covered == leaf.covered;
}

// Pairs leaves by the address of their object. Objects of the last list may be gone by now, so
// those pointers are compared and never followed; what is needed of an old leaf is stored in it.
void SceneRenderer::matchLast() {
  std::unordered_map<const DisplayObject*, std::size_t> before;
  before.reserve(lastLeaves_.size());
  // emplace keeps the first index if an object is in the list twice.
  for (std::size_t i = 0; i < lastLeaves_.size(); ++i) before.emplace(lastLeaves_[i].object, i);
  lastIndex_.assign(leaves_.size(), kNone);
  for (std::size_t i = 0; i < leaves_.size(); ++i) {
    Leaf& leaf = leaves_[i];
    const auto it = before.find(leaf.object);
    if (it == before.end()) continue;
    lastIndex_[i] = it->second;
    const Leaf& old = lastLeaves_[it->second];
    // Goes up by one for each frame drawn alike; a new or changed leaf starts over.
    if (drawsAs(old, leaf)) leaf.stillFrames = old.stillFrames + 1;
  }
}

void SceneRenderer::damageSinceLast(DamageRegion& damage) const {
  std::vector<bool> matched(lastLeaves_.size(), false);
  const auto add = [&damage](const Leaf& leaf) {
    if (!leaf.covered) damage.add(leaf.reach);
  };
  // Leaves that kept their order among each other and their state draw as they did; one that
  // moved past others in the order is drawn again where it was and where it is.
  std::size_t next = 0;
  for (std::size_t i = 0; i < leaves_.size(); ++i) {
    const Leaf& leaf = leaves_[i];
    const std::size_t at = lastIndex_[i];
    if (at == kNone) {
      add(leaf);
      continue;
    }
    const Leaf& old = lastLeaves_[at];
    matched[at] = true;
    // Seen in neither frame, so its place in the order does not matter either and `next` stays.
    if (old.covered && leaf.covered) continue;
    // With A B C before and B C A now, B and C are found at 1 and 2 and `next` becomes 3; A at 0
    // lies below that, so its place is drawn again. A changed leaf needs both boxes: the old one
    // to uncover what was under it, the new one to show it.
    if (at < next || !drawsAs(old, leaf)) {
      add(old);
      add(leaf);
      continue;
    }
    next = at + 1;
  }
  for (std::size_t i = 0; i < lastLeaves_.size(); ++i) {
    // Leaves that are gone leave their place to be drawn again.
    if (!matched[i]) add(lastLeaves_[i]);
  }
}

bool SceneRenderer::updateStill(SDL_Point size, SDL_Texture* target, bool whole) {
  // What it holds stays good while those bottom leaves draw as they did then; a whole frame
  // (a picture file rewritten, say) draws it again too.
  bool good = !whole && stillTexture_ && stillSize_.x == size.x && stillSize_.y == size.y &&
              still_.size() <= leaves_.size();
  for (std::size_t i = 0; good && i < still_.size(); ++i) {
    // Compared with the leaves as they were when drawn into the texture, not with the last frame.
    // A leaf covered at that time is not in the texture; when it is uncovered, drawsAs fails here
    // and the texture starts over.
    good = still_[i].object == leaves_[i].object && drawsAs(still_[i], leaves_[i]);
  }
  if (!good) still_.clear();
  // A picture of the documents or temporary folders can be rewritten under the same object: it
  // is drawn each time, so that the cache sees the new file.
  const auto keeps = [](const Leaf& leaf) {
    // The object behind a current leaf is alive, so its kind and folder can be asked.
    return leaf.stillFrames >= kStillFrames &&
           (leaf.object->kind() != DisplayKind::Image ||
            static_cast<const Image&>(*leaf.object).baseFolder() == BaseFolder::Resource);
  };
  // Counts from the bottom and stops at the first leaf that does not qualify, since whatever lies
  // over that one has to be drawn after it. Counts of 9, 12, 3 and 20 still frames give 2.
  std::size_t standing = 0;
  while (standing < leaves_.size() && keeps(leaves_[standing])) ++standing;
  if (standing > still_.size()) {
    // If the size differs, the test above has already emptied still_, so the new texture is filled
    // from the bottom leaf.
    if (!stillTexture_ || stillSize_.x != size.x || stillSize_.y != size.y) {
      stillTexture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, size.x, size.y));
      stillSize_ = size;
      if (stillTexture_) {
        SDL_SetTextureBlendMode(stillTexture_.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(stillTexture_.get(), SDL_ScaleModeNearest);
      }
    }
    if (!stillTexture_ || SDL_SetRenderTarget(renderer_, stillTexture_.get()) != 0) {
      // Without the texture there is nothing to copy; the empty list makes the caller draw every
      // leaf itself.
      still_.clear();
      return false;
    }
    // What it holds is those leaves drawn in order: the ones that joined them are drawn over it.
    if (still_.empty()) {
      // The first leaves go onto opaque black, the same ground that a frame without this texture
      // starts from.
      SDL_RenderSetClipRect(renderer_, nullptr);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      SDL_RenderClear(renderer_);
    }
    // drawn_ tells what goes into the frame itself, so the leaves drawn into the texture are taken
    // out of it again.
    const std::size_t drawn = drawn_;
    drawLeaves(std::nullopt, still_.size(), standing);
    drawn_ = drawn;
    still_.assign(leaves_.begin(), leaves_.begin() + static_cast<std::ptrdiff_t>(standing));
    // The caller goes on drawing right after this and counts on its own target being set.
    SDL_SetRenderTarget(renderer_, target);
  }
  return !still_.empty();
}

// Asks the caches for what shows in this frame but was not drawn in it, because it lies outside
// the damage or in the still texture. Otherwise a still scene would look unused to them.
void SceneRenderer::keepShown(const DamageRegion& damage) {
  for (std::size_t i = 0; i < leaves_.size(); ++i) {
    const Leaf& leaf = leaves_[i];
    if (leaf.covered) continue;
    const bool drawn = i >= still_.size() &&
                       std::any_of(damage.rects().begin(), damage.rects().end(),
                                   [&](const SDL_Rect& r) { return overlaps(leaf.reach, r); });
    if (drawn) continue;
    if (leaf.object->kind() == DisplayKind::Text) {
      // The scale has to be worked out as in drawText, or this would ask for a different texture
      // from the one on show.
      texts_.get(static_cast<const Text&>(*leaf.object), textScale(leaf.m));
    } else if (leaf.object->kind() == DisplayKind::Image) {
      const auto& image = static_cast<const Image&>(*leaf.object);
      images_.keep(image.file(), image.baseFolder());
    }
  }
}

bool SceneRenderer::offScreen(const Bounds& local, const Affine& m) const {
  // The box around the transformed box, so a turned shape may count as on screen although only a
  // corner of its box reaches in. One that just touches the edge counts as on screen too.
  const Bounds out = m.applyBox(local);
  return out.isEmpty() || out.xMax < 0 || out.yMax < 0 || out.xMin > outputWidth_ ||
         out.yMin > outputHeight_;
}

void SceneRenderer::collect(const DisplayObject& object, const Affine& parent, double parentAlpha,
                            const std::optional<SDL_Rect>& clip) {
  if (!object.isVisible()) return;
  // Alpha multiplies on the way down: 0.5 inside 0.5 gives 0.25. At 0 the whole subtree is left
  // out.
  const double alpha = parentAlpha * object.alpha();
  if (alpha <= 0.0) return;
  // The object's own transform applies first, then its parents'.
  const Affine m = parent * object.localTransform();
  if (object.kind() == DisplayKind::Group) {
    const auto& group = static_cast<const Group&>(object);
    if (!group.clip()) {
      for (const auto& child : group.children()) collect(*child, m, alpha, clip);
      return;
    }
    // The clip is the output box of the group's clip box, inside any clip already set.
    const Bounds box = m.applyBox(*group.clip());
    const SDL_Rect outer = clip.value_or(
        SDL_Rect{0, 0, static_cast<int>(outputWidth_), static_cast<int>(outputHeight_)});
    // Rounded to whole pixels and cut to the outer clip: edges at 10.4 and 50.6 become 10 and 51,
    // a width of 41.
    const int x0 = std::max(outer.x, static_cast<int>(std::lround(box.xMin)));
    const int y0 = std::max(outer.y, static_cast<int>(std::lround(box.yMin)));
    const int x1 = std::min(outer.x + outer.w, static_cast<int>(std::lround(box.xMax)));
    const int y1 = std::min(outer.y + outer.h, static_cast<int>(std::lround(box.yMax)));
    // An empty clip shows nothing, so the children need no leaves.
    if (x1 <= x0 || y1 <= y0) return;
    const std::optional<SDL_Rect> inner = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    for (const auto& child : group.children()) collect(*child, m, alpha, inner);
    return;
  }
  // Generous about what a leaf may touch: soft edges, rounding, a text a little wider than its box.
  Bounds local = object.localBox();
  const double stroke = std::max(0.0, object.strokeWidth());
  // A text 200 wide gets 50 more on either side.
  const double slack = object.kind() == DisplayKind::Text ? local.width() / 4 : 0.0;
  local = Bounds::of(local.xMin - stroke - slack, local.yMin - stroke, local.xMax + stroke + slack,
                     local.yMax + stroke);
  const Bounds out = m.applyBox(local);
  Bounds reach;
  if (!out.isEmpty()) {
    const double x0 = clip ? clip->x : 0.0;
    const double y0 = clip ? clip->y : 0.0;
    const double x1 = clip ? clip->x + clip->w : outputWidth_;
    const double y1 = clip ? clip->y + clip->h : outputHeight_;
    // Two pixels outside the box take in the soft edge and the shift of kOffRowCentres.
    const double xMin = std::max(x0, out.xMin - 2);
    const double yMin = std::max(y0, out.yMin - 2);
    const double xMax = std::min(x1, out.xMax + 2);
    const double yMax = std::min(y1, out.yMax + 2);
    if (xMin < xMax && yMin < yMax) reach = Bounds::of(xMin, yMin, xMax, yMax);
  }
  // Goes into the list even when its reach is empty, so that the next frame can pair it;
  // cullCovered marks it covered, and it is not drawn.
  leaves_.push_back({&object, m, alpha, clip, reach, object.hasChanges()});
}

std::optional<SDL_Rect> SceneRenderer::coverOf(const Leaf& leaf, const Picture& picture) const {
  // Tested after rounding to bytes, so an alpha of 0.999 still counts as full.
  const SDL_Color tint = colorOf(leaf.object->fillColor(), leaf.alpha);
  if (picture.texture == nullptr || picture.opaqueBottom <= picture.opaqueTop ||
      !axisAligned(leaf.m) || tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255) {
    return std::nullopt;
  }
  const Bounds box = leaf.object->localBox();
  const Bounds out =
      leaf.m.applyBox(Bounds::of(box.xMin, box.yMin + picture.opaqueTop * box.height(), box.xMax,
                                 box.yMin + picture.opaqueBottom * box.height()));
  // Whole pixels well inside its edges, or up to the output's edge where it reaches past it.
  double x0 = out.xMin <= 0 ? 0.0 : std::ceil(out.xMin) + 1;
  // Edges at 10.3 and 200.7 give a start at 12 and an end at 198: pixels that scaling or rounding
  // may leave half covered are not promised as opaque.
  double y0 = out.yMin <= 0 ? 0.0 : std::ceil(out.yMin) + 1;
  double x1 = out.xMax >= outputWidth_ ? outputWidth_ : std::floor(out.xMax) - 2;
  double y1 = out.yMax >= outputHeight_ ? outputHeight_ : std::floor(out.yMax) - 2;
  if (leaf.clip) {
    x0 = std::max(x0, static_cast<double>(leaf.clip->x));
    y0 = std::max(y0, static_cast<double>(leaf.clip->y));
    x1 = std::min(x1, static_cast<double>(leaf.clip->x + leaf.clip->w));
    y1 = std::min(y1, static_cast<double>(leaf.clip->y + leaf.clip->h));
  }
  // Small ones hide little and would only make every test longer.
  if (x1 - x0 < outputWidth_ / 8 || y1 - y0 < outputHeight_ / 32) return std::nullopt;
  // On an output of 800 by 1280, a cover that gets here is at least 100 wide and 40 tall.
  return SDL_Rect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                  static_cast<int>(y1 - y0)};
}

void SceneRenderer::cullCovered() {
  std::vector<SDL_Rect> covers;
  // From the top down, so that `covers` holds only pictures lying above the leaf in hand.
  for (auto leaf = leaves_.rbegin(); leaf != leaves_.rend(); ++leaf) {
    // One cover has to hold the whole reach: two that hide a leaf only together do not count.
    // Leaves off the screen have an empty reach and count as covered too.
    leaf->covered =
        leaf->reach.isEmpty() || std::any_of(covers.begin(), covers.end(), [&](const SDL_Rect& c) {
          return c.x <= leaf->reach.xMin && c.y <= leaf->reach.yMin &&
                 c.x + c.w >= leaf->reach.xMax && c.y + c.h >= leaf->reach.yMax;
        });
    if (leaf->object->kind() != DisplayKind::Image) continue;
    const auto& image = static_cast<const Image&>(*leaf->object);
    if (leaf->covered) {
      // Keeps the picture in use and, with decodeAhead, has a resource decoded on the other
      // thread, so it can be ready when it comes into view.
      images_.keep(image.file(), image.baseFolder());
      continue;
    }
    // Loads the picture if need be, as its opaque rows are known only after decoding. Its cover is
    // added after its own test, so it hides only what lies below.
    leaf->cover = coverOf(*leaf, images_.get(image.file(), image.baseFolder()));
    if (leaf->cover) covers.push_back(*leaf->cover);
  }
}

void SceneRenderer::drawLeaf(const Leaf& leaf) {
  switch (leaf.object->kind()) {
    // collect puts the children of a group into the list and not the group itself.
    case DisplayKind::Group:
      break;
    case DisplayKind::Rect:
    case DisplayKind::RoundedRect:
    case DisplayKind::Circle:
      drawShape(*leaf.object, leaf.m, leaf.alpha);
      break;
    case DisplayKind::Image:
      drawImage(static_cast<const Image&>(*leaf.object), leaf.m, leaf.alpha);
      break;
    case DisplayKind::Text:
      drawText(static_cast<const Text&>(*leaf.object), leaf.m, leaf.alpha);
      break;
  }
}

void SceneRenderer::drawShape(const DisplayObject& object, const Affine& m, double alpha) {
  const Bounds box = object.localBox();
  const double stroke = object.strokeWidth();
  Bounds reach = box;
  if (stroke > 0) {
    // The box to test takes in the stroke, so a shape just outside the output with its stroke
    // reaching in is still drawn.
    reach.include({box.xMin - stroke, box.yMin - stroke});
    reach.include({box.xMax + stroke, box.yMax + stroke});
  }
  if (offScreen(reach, m)) return;
  const SDL_Color fill = colorOf(object.fillColor(), alpha);
  const SDL_Color line = colorOf(object.strokeColor(), alpha);

  // An upright rectangle needs no soft edge: its fill goes out as one plain rectangle. Turned ones
  // go on to the outline below.
  if (object.kind() == DisplayKind::Rect && axisAligned(m)) {
    const Bounds out = m.applyBox(box);
    const SDL_FRect r = outputRect(out);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (fill.a > 0) {
      SDL_SetRenderDrawColor(renderer_, fill.r, fill.g, fill.b, fill.a);
      SDL_RenderFillRectF(renderer_, &r);
    }
    if (stroke > 0 && line.a > 0)
      strokeOutline(rectOutline(box.width(), box.height()), stroke, m, line);
    return;
  }

  // Pixels per local unit, handed to the curved outlines together with their sizes.
  const double detail = scaleOf(m);
  std::vector<Point> outline;
  switch (object.kind()) {
    case DisplayKind::RoundedRect: {
      const auto& r = static_cast<const RoundedRect&>(object);
      outline = roundedRectOutline(r.width(), r.height(), r.cornerRadius(), detail);
      break;
    }
    case DisplayKind::Circle:
      outline = circleOutline(static_cast<const Circle&>(object).radius(), detail);
      break;
    default:
      outline = rectOutline(box.width(), box.height());
      break;
  }
  if (fill.a > 0) fillConvex(outline, m, fill);
  if (stroke > 0 && line.a > 0) strokeOutline(outline, stroke, m, line);
}

void SceneRenderer::fillConvex(const std::vector<Point>& outline, const Affine& m,
                               SDL_Color color) {
  const std::size_t n = outline.size();
  if (n < 3) return;
  std::vector<Point> out(n);
  Point centre;
  for (std::size_t i = 0; i < n; ++i) {
    out[i] = m.apply(outline[i]);
    // The average of the corners lies inside a convex outline, so the triangles from it fill the
    // shape without overlapping.
    centre.x += out[i].x / static_cast<double>(n);
    centre.y += out[i].y / static_cast<double>(n);
  }
  // Taken from the output points, so the soft edge is half a pixel to either side whatever the
  // scale of the shape.
  const std::vector<Point> normals = outwardNormals(out);
  SDL_Color clear = color;
  clear.a = 0;

  // A solid core and a thin ring that fades out across the edge: smooth edges without
  // multisampling, which the software renderer lacks.
  vertices_.clear();
  indices_.clear();
  // Vertex 0 is the centre; corner i has its inner point at 1 + 2i and its outer one right after.
  vertices_.push_back(vertex(centre, color));
  for (std::size_t i = 0; i < n; ++i) {
    const Point& p = out[i];
    const Point& d = normals[i];
    vertices_.push_back(vertex({p.x - d.x * kFeather, p.y - d.y * kFeather}, color));
    vertices_.push_back(vertex({p.x + d.x * kFeather, p.y + d.y * kFeather}, clear));
  }
  for (std::size_t i = 0; i < n; ++i) {
    const int inner = static_cast<int>(1 + 2 * i);
    const int outer = inner + 1;
    // The last corner joins the first: with 4 corners, i = 3 links 7 and 8 to 1 and 2. Each edge
    // gets one triangle of the core and two of the ring.
    const int nextInner = static_cast<int>(1 + 2 * ((i + 1) % n));
    const int nextOuter = nextInner + 1;
    indices_.insert(indices_.end(),
                    {0, inner, nextInner, inner, outer, nextOuter, inner, nextOuter, nextInner});
  }
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
}

void SceneRenderer::strokeOutline(const std::vector<Point>& outline, double width, const Affine& m,
                                  SDL_Color color) {
  const std::size_t n = outline.size();
  if (n < 3) return;
  // Centred on the edge, in local units, so it scales with the shape.
  const std::vector<Point> normals = outwardNormals(outline);
  const double half = width / 2;
  // Shared with fillConvex, so each call starts by emptying both buffers.
  vertices_.clear();
  indices_.clear();
  for (std::size_t i = 0; i < n; ++i) {
    const Point& p = outline[i];
    const Point& d = normals[i];
    // Moved apart in local units and transformed afterwards: a stroke of 2 at a scale of 3 comes
    // out 6 pixels wide.
    vertices_.push_back(vertex(m.apply({p.x - d.x * half, p.y - d.y * half}), color));
    vertices_.push_back(vertex(m.apply({p.x + d.x * half, p.y + d.y * half}), color));
  }
  for (std::size_t i = 0; i < n; ++i) {
    const int inner = static_cast<int>(2 * i);
    // Corner i has its points at 2i and 2i + 1, with no centre before them; with 4 corners the
    // last pair, 6 and 7, joins 0 and 1.
    const int nextInner = static_cast<int>(2 * ((i + 1) % n));
    indices_.insert(indices_.end(),
                    {inner, inner + 1, nextInner + 1, inner, nextInner + 1, nextInner});
  }
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
}

void SceneRenderer::drawTexture(SDL_Texture* texture, double width, double height, const Affine& m,
                                SDL_Color tint, bool opaque) {
  const bool upright = axisAligned(m);
  // Set for every draw because the texture keeps its mode, and the same picture may be drawn
  // opaque once and faded the next time. A plain copy is right only if no pixel ends up
  // translucent.
  SDL_SetTextureBlendMode(
      texture, opaque && upright && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (upright) {
    const Bounds out = m.applyBox(Bounds::of(0, 0, width, height));
    const SDL_FRect dst = outputRect(out);
    // applyBox gives a box without direction, so mirroring is lost there and has to be put back as
    // a flip.
    int flip = SDL_FLIP_NONE;
    if (m.a < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (m.d < 0) flip |= SDL_FLIP_VERTICAL;
    // These stay on the texture as well, so white and full alpha have to be set again after a
    // tinted draw.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    // The software renderer's turning path is far slower than its plain copy.
    if (flip == SDL_FLIP_NONE) {
      SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    } else {
      SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, 0.0, nullptr,
                        static_cast<SDL_RendererFlip>(flip));
    }
    return;
  }
  // The tint goes into the vertices, as SDL_RenderGeometry does not use the texture's colour and
  // alpha mods.
  const SDL_Vertex quad[4] = {
      vertex(m.apply({0, 0}), tint, 0, 0), vertex(m.apply({width, 0}), tint, 1, 0),
      vertex(m.apply({width, height}), tint, 1, 1), vertex(m.apply({0, height}), tint, 0, 1)};
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, quad, 4, kQuad, 6);
}

void SceneRenderer::drawImage(const Image& image, const Affine& m, double alpha) {
  const Bounds box = image.localBox();
  if (offScreen(box, m)) return;
  // At rest (nothing scales it but the screen), a copy of exactly its size on screen.
  Picture picture;
  // Absolute values, so a mirrored picture counts as at rest too. At a screen scale of 2, a box of
  // 50 x 30 asks for a copy of 100 x 60.
  if (axisAligned(m) && std::abs(std::abs(m.a) - output_.a) < 1e-9 &&
      std::abs(std::abs(m.d) - output_.d) < 1e-9) {
    picture = images_.getSized(image.file(), image.baseFolder(),
                               static_cast<int>(std::lround(std::abs(m.a) * box.width())),
                               static_cast<int>(std::lround(std::abs(m.d) * box.height())));
  } else {
    picture = images_.get(image.file(), image.baseFolder());
  }
  if (picture.texture == nullptr) return;
  // The box sets the size on screen, whatever the texture's own size is.
  drawTexture(picture.texture, box.width(), box.height(), m, colorOf(image.fillColor(), alpha),
              picture.opaque);
}

// The screen's resolution times the object's own scale rounded to a power of two, so that a text
// that grows or shrinks in an animation keeps its texture.
double SceneRenderer::textScale(const Affine& m) const {
  // The clamp keeps a scale of 0 out of the logarithm and the power of two between -3 and 3.
  const double own = std::clamp(scaleOf(m) / std::max(outputScale_, 1e-9), 0.125, 8.0);
  // With a screen scale of 2, an own scale of 1.3 rounds to 1 and gives 2, while 1.5 rounds to 2
  // and gives 4. The result goes to the nearest eighth: a screen scale of 1.3 gives 1.25.
  return std::max(0.125, std::round(outputScale_ * std::exp2(std::round(std::log2(own))) * 8) / 8);
}

void SceneRenderer::drawText(const Text& text, const Affine& m, double alpha) {
  const Bounds box = text.localBox();
  if (offScreen(box, m)) return;
  const double scale = textScale(m);
  const TextTexture& t = texts_.get(text, scale);
  if (!t.texture) return;
  Color tint = text.fillColor();
  tint.r = tint.g = tint.b = 1.0;  // the colour is in the texture already
  // The texture may be a pixel wider than the box when the final size rounds up.
  const double width = std::max(box.width(), t.width / scale);
  Affine at = m;
  // Extra width is shared out by the alignment: a texture 100 wide in a box of 99.6 moves left by
  // 0.2 when centred and by 0.4 when right-aligned.
  if (text.align() == TextAlign::Center) at = m * Affine{1, 0, 0, 1, (box.width() - width) / 2, 0};
  if (text.align() == TextAlign::Right) at = m * Affine{1, 0, 0, 1, box.width() - width, 0};
  drawTexture(t.texture.get(), width, box.height(), at, colorOf(tint, alpha));
}

}  // namespace glyphtale::platform
