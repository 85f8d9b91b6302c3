/*
 * Draws small display trees into a software canvas and probes single pixels of the result. A test
 * builds its tree under a root group, calls render(), then compares pixels at points chosen just
 * inside and just outside where an edge must fall. One content unit is one pixel, so the probes
 * can be worked out from positions and sizes. Pictures are written as PNG files into a temporary
 * folder first, and some tests also read the canvas's counters of hidden objects and created
 * textures.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/backend/headless/software_canvas.hpp"
#include "platform/backend/sdl/font_catalog.hpp"
#include "platform/backend/sdl/sdl_library.hpp"
#include "platform/backend/sdl/ttf_text_measurer.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/text.hpp"
#include "support/temp_folder.hpp"

namespace glyphtale::platform {
namespace {

using Rgba = std::array<std::uint8_t, 4>;

// A 320 x 568 canvas at one pixel per unit over a temporary resource folder.
class RenderTest : public ::testing::Test {
 protected:
  // SDL is opened before anything that uses it. The files and fonts come next because the canvas
  // is created from them.
  void SetUp() override {
    library_ = SdlLibrary::open(0);
    ASSERT_NE(library_, nullptr);
    std::filesystem::create_directories(temp_.path() / "res" / "images");
    files_ = std::make_unique<Files>(
        FolderRoots{temp_.path() / "res", temp_.path() / "docs", temp_.path() / "tmp"});
    fonts_ = std::make_shared<FontCatalog>();
    measurer_ = std::make_shared<TtfTextMeasurer>(fonts_);
    canvas_ = SoftwareCanvas::create(320, 568, *files_, fonts_);
    ASSERT_NE(canvas_, nullptr);
    root_ = Group::create();
  }

  // The content size passed here equals the canvas size, which keeps the scale at one.
  void render() { canvas_->render(*root_, 320, 568); }
  Rgba at(double x, double y) const {
    return canvas_->pixel(static_cast<int>(x), static_cast<int>(y));
  }

  // Writes a w x h PNG whose left half is `left` and right half `right`.
  void writePicture(const std::string& name, int w, int h, Rgba left, Rgba right) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_NE(s, nullptr);
    const SDL_Rect l{0, 0, w / 2, h};
    // The right part takes what the halving leaves, so an odd width is covered too: 5 pixels split
    // into 2 and 3.
    const SDL_Rect r{w / 2, 0, w - w / 2, h};
    SDL_FillRect(s.get(), &l, SDL_MapRGBA(s->format, left[0], left[1], left[2], left[3]));
    SDL_FillRect(s.get(), &r, SDL_MapRGBA(s->format, right[0], right[1], right[2], right[3]));
    ASSERT_EQ(IMG_SavePNG(s.get(), (temp_.path() / "res" / name).c_str()), 0);
  }

  // A rect over the whole screen.
  void fill(Color c) {
    auto back = root_->insert(Rect::create(320, 568));
    // Objects are placed by their centre unless the anchor is changed, so this is the middle of
    // the screen.
    back->setPosition(160, 284);
    back->setFillColor(c);
  }

  std::shared_ptr<Text> addText(const std::string& s, double size, Color color) {
    auto t = root_->insert(Text::create(measurer_, {.text = s, .size = size, .color = color}));
    return t;
  }

  // Members are destroyed in reverse order: the tree and the canvas go before the fonts and files,
  // and the SDL library outlives them all.
  test_support::TempFolder temp_;
  std::unique_ptr<SdlLibrary> library_;
  std::unique_ptr<Files> files_;
  std::shared_ptr<FontCatalog> fonts_;
  std::shared_ptr<TtfTextMeasurer> measurer_;
  std::unique_ptr<SoftwareCanvas> canvas_;
  std::shared_ptr<Group> root_;
};

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// Compares red, green and blue only; the alpha in the wanted colour is not looked at. The
// tolerance takes up rounding in blending and scaling.
void expectNear(const Rgba& got, const Rgba& want, int tolerance = 3) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(got[i], want[i], tolerance) << "channel " << i;
  }
}

TEST_F(RenderTest, RectFillsItsBoxAndNothingElse) {
  auto r = root_->insert(Rect::create(40, 20));
  // The box spans 80 to 120 across and 40 to 60 down. The probes lie one or two pixels to either
  // side of those edges.
  r->setPosition(100, 50);
  r->setFillColor({1, 0, 0, 1});
  render();
  expectNear(at(100, 50), kRed);
  expectNear(at(81, 41), kRed);
  expectNear(at(118, 58), kRed);
  expectNear(at(78, 50), kBlack);
  expectNear(at(122, 50), kBlack);
  expectNear(at(100, 38), kBlack);
  expectNear(at(100, 62), kBlack);
}

TEST_F(RenderTest, AlphaBlendsAndMultipliesDownTheTree) {
  fill({0, 0, 1, 1});
  auto half = root_->insert(Rect::create(50, 50));
  half->setPosition(50, 50);
  // No fill is set, so the rect is white. At half alpha over blue, red and green come to about 128
  // while blue stays at 255.
  half->setAlpha(0.5);
  auto g = root_->insert(Group::create());
  g->setAlpha(0.5);
  auto quarter = g->insert(Rect::create(50, 50));
  quarter->setPosition(150, 50);
  quarter->setFillColor({1, 1, 1, 0.5});  // the colour's own alpha counts as well
  render();
  expectNear(at(50, 50), {128, 128, 255, 255});
  // The group's 0.5 times the colour's 0.5 leaves 0.25, and a quarter of 255 is about 64.
  expectNear(at(150, 50), {64, 64, 255, 255});
}

TEST_F(RenderTest, HiddenAndTransparentObjectsDrawNothing) {
  auto hidden = root_->insert(Rect::create(20, 20));
  hidden->setPosition(20, 20);
  hidden->setVisible(false);
  auto g = root_->insert(Group::create());
  // The child has full alpha of its own; the zero of its group must be enough to hide it.
  g->setAlpha(0);
  g->insert(Rect::create(20, 20))->setPosition(60, 20);
  render();
  expectNear(at(20, 20), kBlack);
  expectNear(at(60, 20), kBlack);
}

TEST_F(RenderTest, RotatedImageTurnsAroundItsCentre) {
  writePicture("images/halves.png", 100, 50, kRed, kBlue);
  auto img = root_->insert(Image::create("images/halves.png", BaseFolder::Resource, 100, 50));
  img->setPosition(160, 200);
  img->setRotation(90);  // clockwise: the left half ends up on top
  render();
  // Turned, the 100 x 50 picture covers 135 to 185 across and 150 to 250 down. The probes at 110
  // and 210 would hit it if it hadn't turned, and the one at 180, 155 checks that it reaches close
  // to its new corner.
  expectNear(at(160, 170), kRed);
  expectNear(at(160, 230), kBlue);
  expectNear(at(110, 200), kBlack);  // it is 50 wide now
  expectNear(at(210, 200), kBlack);
  expectNear(at(180, 200 - 45), kRed);
}

TEST_F(RenderTest, ImagesStretchFlipAndTakeTheTint) {
  writePicture("images/white.png", 8, 8, kWhite, kWhite);
  writePicture("images/halves.png", 10, 10, kRed, kBlue);
  auto tinted = root_->insert(Image::create("images/white.png", BaseFolder::Resource, 60, 30));
  tinted->setPosition(50, 50);
  // The tint multiplies the picture's colours, so white pixels come out as the tint itself.
  tinted->setFillColor({0, 1, 0, 1});
  auto flipped = root_->insert(Image::create("images/halves.png", BaseFolder::Resource, 40, 40));
  flipped->setPosition(200, 50);
  // A negative scale mirrors the picture about its centre, so blue is now on the left, and it
  // stays in the same box.
  flipped->setXScale(-1);
  render();
  expectNear(at(25, 40), {0, 255, 0, 255}, 8);
  expectNear(at(75, 60), {0, 255, 0, 255}, 8);
  expectNear(at(50, 70), kBlack);
  expectNear(at(185, 50), kBlue);
  expectNear(at(215, 50), kRed);
}

// Opaque pictures are copied without blending: they must cover their box exactly, and still
// blend once faded; translucent pixels blend at full alpha.
TEST_F(RenderTest, OpaquePicturesCoverAndTranslucentOnesStillBlend) {
  fill({0, 0, 1, 1});
  writePicture("images/solid.png", 20, 20, kRed, kWhite);
  writePicture("images/glass.png", 20, 20, kRed, {255, 0, 0, 128});
  const auto add = [&](const std::string& file, double x, double y, double alpha,
                       double scale = 1) {
    auto img = root_->insert(Image::create(file, BaseFolder::Resource, 40, 40));
    img->setPosition(x, y);
    img->setAlpha(alpha);
    img->setXScale(scale);
  };
  add("images/solid.png", 50, 100, 1);
  add("images/solid.png", 150, 100, 0.5);
  add("images/glass.png", 250, 100, 1);
  // Scaled to 60 units wide, it covers 130 to 190 across.
  add("images/solid.png", 160, 200, 1, 1.5);  // stretched from the loaded texture
  render();
  // Red at half strength over the blue back.
  const Rgba kPurple{128, 0, 127, 255};
  struct Probe {
    double x, y;
    Rgba want;
  };
  // The first picture covers 30 to 70 across and 80 to 120 down, so it is probed close to each
  // edge from both sides. The faded one gives purple in its red half and a light blue in its white
  // half. The third blends only in its right half, whose pixels are translucent in the file.
  const Probe probes[] = {
      {31, 100, kRed},     {68, 100, kWhite},
      {40, 81, kRed},      {60, 118, kWhite},
      {29, 100, kBlue},    {71, 100, kBlue},
      {50, 79, kBlue},     {50, 121, kBlue},
      {140, 100, kPurple}, {160, 100, {128, 128, 255, 255}},
      {240, 100, kRed},    {260, 100, kPurple},
      {135, 200, kRed},    {185, 200, kWhite},
      {128, 200, kBlue},   {192, 200, kBlue},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(testing::Message() << "at " << p.x << "," << p.y);
    expectNear(at(p.x, p.y), p.want);
  }
}

// What lies wholly under the opaque rows of a picture drawn later is left out, with the same
// pixels; what shows through its translucent rows, or lies beside it, is drawn.
TEST_F(RenderTest, WhatAnOpaquePictureHidesIsLeftOut) {
  // Made here and not with writePicture, which splits left and right: this picture must be opaque
  // in its upper rows and translucent in its lower ones.
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 32, 64, 32, SDL_PIXELFORMAT_RGBA32));
  ASSERT_NE(s, nullptr);
  const SDL_Rect top{0, 0, 32, 32};
  const SDL_Rect bottom{0, 32, 32, 32};
  SDL_FillRect(s.get(), &top, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  SDL_FillRect(s.get(), &bottom, SDL_MapRGBA(s->format, 255, 0, 0, 128));
  ASSERT_EQ(IMG_SavePNG(s.get(), (temp_.path() / "res" / "images/half.png").c_str()), 0);
  fill({0, 0, 1, 1});
  const auto square = [&](double x, double y) {
    auto r = root_->insert(Rect::create(20, 20));
    r->setPosition(x, y);
    r->setFillColor({1, 1, 1, 1});
  };
  square(160, 100);  // under the opaque half
  square(160, 400);  // under the translucent half
  square(300, 100);  // beside the picture, in the strip it leaves free
  // Stretched to 568 high, the picture changes from opaque to translucent at 284. It covers 0 to
  // 300 across, so the square centred at 300 reaches ten units past it and may not be left out.
  auto picture = root_->insert(Image::create("images/half.png", BaseFolder::Resource, 300, 568));
  picture->setPosition(150, 284);
  render();
  // The first square only: the blue back shows beside the picture.
  EXPECT_EQ(canvas_->objectsCovered(), 1u);
  expectNear(at(160, 100), kRed);
  // Half-strength red over the white square, and on the next line over the blue back: both show
  // that what lies beneath was drawn.
  expectNear(at(160, 400), {255, 128, 128, 255}, 4);
  expectNear(at(160, 500), {128, 0, 127, 255}, 4);
  expectNear(at(300, 100), kWhite);
  // Faded, it hides nothing.
  picture->setAlpha(0.99);
  // At 0.99 even the opaque rows let a little through, so the first square has to be drawn again.
  render();
  EXPECT_EQ(canvas_->objectsCovered(), 0u);
}

TEST_F(RenderTest, MissingPictureDrawsNothingAndSaysSoOnce) {
  root_->insert(Image::create("images/none.png", BaseFolder::Resource, 50, 50))
      ->setPosition(100, 100);
  // Captured over two frames. The text must match one line exactly, so a message from the second
  // frame would fail the test.
  testing::internal::CaptureStderr();
  render();
  render();
  const std::string said = testing::internal::GetCapturedStderr();
  expectNear(at(100, 100), kBlack);
  EXPECT_EQ(said, "image: cannot load images/none.png\n");
}

TEST_F(RenderTest, DocumentPictureIsReloadedWhenRewritten) {
  std::filesystem::create_directories(temp_.path() / "docs");
  auto img = root_->insert(Image::create("p.png", BaseFolder::Documents, 40, 40));
  img->setPosition(100, 100);
  // The message about the missing file is expected here and is kept out of the test's output.
  testing::internal::CaptureStderr();
  render();  // not downloaded yet
  testing::internal::GetCapturedStderr();
  expectNear(at(100, 100), kBlack);

  // writePicture writes under the resource folder, so the file is made there and then copied to
  // the documents.
  writePicture("images/red.png", 4, 4, kRed, kRed);
  std::filesystem::copy_file(temp_.path() / "res/images/red.png", temp_.path() / "docs/p.png");
  // The first failed load must not be final for a document picture: once the file is there, the
  // same object shows it.
  render();
  expectNear(at(100, 100), kRed);

  writePicture("images/blue.png", 6, 6, kBlue, kBlue);  // a different size: a different stamp
  // Without this option the copy would fail, as the red picture is already at that path.
  std::filesystem::copy_file(temp_.path() / "res/images/blue.png", temp_.path() / "docs/p.png",
                             std::filesystem::copy_options::overwrite_existing);
  render();
  expectNear(at(100, 100), kBlue);
}

TEST_F(RenderTest, RoundedCornersAndCirclesLeaveTheirCornersEmpty) {
  auto rr = root_->insert(RoundedRect::create(100, 60, 20));
  rr->setPosition(100, 100);
  auto c = root_->insert(Circle::create(30));
  c->setPosition(250, 100);
  c->setFillColor({1, 0, 0, 1});
  render();
  expectNear(at(100, 100), kWhite);
  // The corner arc is centred at 70, 90 with a radius of 20. This point is 18 units away from it
  // in both directions, about 25.5 in a straight line, so it lies outside.
  expectNear(at(52, 72), kBlack);   // the rounded-off corner
  expectNear(at(60, 100), kWhite);  // the straight left edge
  expectNear(at(250, 100), kRed);
  // 28 is within the radius of 30, while the point below, 24 across and 24 up, is about 34 from
  // the centre.
  expectNear(at(250 + 28, 100), kRed);
  expectNear(at(250 + 24, 100 - 24), kBlack);  // outside the circle, inside its box
}

TEST_F(RenderTest, StrokeSitsOnTheEdge) {
  auto r = root_->insert(Rect::create(100, 100));
  r->setPosition(100, 100);
  r->setFillColor({1, 1, 1, 1});
  r->setStrokeColor({1, 0, 0, 1});
  // The stroke is centred on the edge, three units to each side. At the left edge, 50, it covers
  // 47 to 53, so 48 and 50 are red and 44 is untouched; the bottom edge at 150 is red at 151.
  r->setStrokeWidth(6);
  render();
  expectNear(at(100, 100), kWhite);
  expectNear(at(50, 100), kRed);
  expectNear(at(48, 100), kRed);
  expectNear(at(100, 151), kRed);
  expectNear(at(44, 100), kBlack);
}

TEST_F(RenderTest, TextInksInsideItsMeasuredBox) {
  // A white back makes each dark pixel a pixel of ink.
  fill({1, 1, 1, 1});
  auto t = addText("Hello World", 24, {0, 0, 0, 1});
  t->setPosition(160, 100);
  render();
  const Bounds b = t->contentBounds();
  ASSERT_GT(b.width(), 60);
  ASSERT_GT(b.height(), 20);
  int inkInside = 0;
  int inkOutside = 0;
  for (int y = 60; y < 140; ++y) {
    for (int x = 0; x < 320; ++x) {
      if (at(x, y)[0] > 128) continue;
      // One pixel of slack on each side, as the box may end between pixels.
      const bool inside = x >= b.xMin - 1 && x <= b.xMax + 1 && y >= b.yMin - 1 && y <= b.yMax + 1;
      (inside ? inkInside : inkOutside)++;
    }
  }
  // Enough ink must be found inside, or a text that wasn't drawn at all would pass the check for
  // none outside.
  EXPECT_GT(inkInside, 100);
  EXPECT_EQ(inkOutside, 0);
}

TEST_F(RenderTest, WrappedTextIsAsWideAsItsBoxAndAligned) {
  auto left = root_->insert(Text::create(
      measurer_, {.text = "one two three four five six", .size = 20, .wrapWidth = 100}));
  // The width is that of the wrap box, not of the longest line in it.
  EXPECT_DOUBLE_EQ(left->width(), 100);
  EXPECT_GT(left->height(), 2.5 * 20);  // several lines
  auto right = root_->insert(
      Text::create(measurer_, {.text = "ab\nabcdefgh", .size = 20, .align = TextAlign::Right}));
  left->setPosition(60, 100);
  // With the anchor at the top left, the text's box starts at 200, 300.
  right->setAnchor(0, 0);
  right->setPosition(200, 300);
  render();
  // The short first line of a right-aligned text ends where the long one does.
  const Bounds b = right->contentBounds();
  int firstInkX = 1000;
  // Only the upper half of the box is searched, which holds the first of the two lines. There is
  // no back here, so the ink is the bright pixels.
  for (int y = static_cast<int>(b.yMin); y < static_cast<int>(b.yMin + b.height() / 2); ++y) {
    for (int x = static_cast<int>(b.xMin); x < static_cast<int>(b.xMax); ++x) {
      if (at(x, y)[0] > 128) firstInkX = std::min(firstInkX, x);
    }
  }
  // The short line must start in the right half of the box. Aligned to the left, it would start at
  // the box's left edge.
  EXPECT_GT(firstInkX, b.xMin + b.width() / 2);
}

TEST_F(RenderTest, EmojiInTextRendersInColour) {
  auto t = addText("A \xF0\x9F\x98\x80 B", 40, {1, 1, 1, 1});  // a grinning face between letters
  t->setPosition(160, 100);
  render();
  const Bounds b = t->contentBounds();
  int coloured = 0;
  for (int y = static_cast<int>(b.yMin); y < static_cast<int>(b.yMax); ++y) {
    for (int x = static_cast<int>(b.xMin); x < static_cast<int>(b.xMax); ++x) {
      const Rgba p = at(x, y);
      // The white letters fail the test on blue, and so would a face drawn in the text's own
      // colour; only coloured pixels are counted.
      if (p[0] > 150 && p[1] > 100 && p[2] < 80) ++coloured;  // the face's yellow
    }
  }
  EXPECT_GT(coloured, 200);
}

TEST_F(RenderTest, ClipMasksWhatAGroupShowsAndTakes) {
  // A Stage is used here because the test also asks what a touch would hit, which must follow the
  // same clips as the drawing.
  Stage stage(320, 568);
  auto list = stage.root()->insert(Group::create());
  list->setPosition(50, 100);
  list->setClip(Bounds::of(0, 0, 100, 50));  // content 50..150 x 100..150
  auto row = list->insert(Rect::create(200, 200));
  // Anchored at the list's origin, the row would reach from 50 to 250 across and 100 to 300 down
  // without the clip.
  row->setAnchor(0, 0);
  row->setFillColor({1, 0, 0, 1});
  row->setTouchHandler([](TouchEvent&) { return true; });
  auto inner = list->insert(Group::create());
  // By itself this clip would allow 130 to 350 across. A nested clip can only narrow the one
  // around it, so the list's end at 150 still holds.
  inner->setClip(Bounds::of(80, 0, 300, 300));  // nested: only 130..150 across is left
  auto second = inner->insert(Rect::create(200, 200));
  second->setAnchor(0, 0);
  second->setFillColor({0, 0, 1, 1});
  canvas_->render(*stage.root(), 320, 568);
  expectNear(at(60, 110), kRed);
  expectNear(at(140, 110), kBlue);
  // Inside the inner clip but past the list's, so nothing may show. The next probe is below the
  // list's clip, where the row would otherwise be.
  expectNear(at(160, 110), kBlack);
  expectNear(at(60, 160), kBlack);
  // The clip ends with its group: a later frame draws everywhere.
  fill({1, 1, 1, 1});
  // This draws the fixture's own root, a separate tree from the stage's. A clip left set on the
  // canvas would keep the white from reaching the far corner.
  render();
  expectNear(at(300, 500), kWhite);
  EXPECT_EQ(stage.hitTest({60, 110}).size(), 3u);  // row, list, root
  // The row lies under this point, but it is clipped away there, so it takes no touch either.
  EXPECT_TRUE(stage.hitTest({60, 160}).empty());
}

TEST_F(RenderTest, StillFrameCreatesNoTexture) {
  writePicture("images/red.png", 4, 4, kRed, kRed);
  for (int i = 0; i < 20; ++i) {
    // All twenty pictures name the same file at the same size, so they share textures. Each label
    // has a text of its own and needs its own.
    auto img = root_->insert(Image::create("images/red.png", BaseFolder::Resource, 10, 10));
    img->setPosition(10 + 15 * i, 20);
    addText("label " + std::to_string(i), 12, {1, 1, 1, 1})->setPosition(40, 40 + 20 * i);
  }
  render();
  const std::size_t first = canvas_->texturesCreated();
  EXPECT_EQ(first, 22u);  // 20 labels, the picture, and its copy at the size shown
  // Nothing has changed, so the second frame must find each texture it needs already made.
  render();
  EXPECT_EQ(canvas_->texturesCreated(), first);
  // Moving, fading and a passing scale change keep the textures too.
  root_->child(1)->setPosition(200, 200);
  // Pictures and labels were added in turn, so child 1 is the first label. Its texture is reused
  // at the new place, alpha and scale and isn't drawn anew for them.
  root_->child(1)->setAlpha(0.5);
  root_->child(1)->setScale(1.2, 1.2);
  render();
  EXPECT_EQ(canvas_->texturesCreated(), first);
}

}  // namespace
}  // namespace glyphtale::platform
