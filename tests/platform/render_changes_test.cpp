#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/sdl/font_catalog.hpp"
#include "platform/backend/sdl/scene_renderer.hpp"
#include "platform/backend/sdl/sdl_library.hpp"
#include "platform/backend/sdl/ttf_text_measurer.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"
#include "support/temp_folder.hpp"

namespace glyphtale::platform {
namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 426;
constexpr double kScale = 0.75;  // content units are drawn at 3/4 of a pixel, as a window does

// One software output with its own scene renderer.
struct Output {
  SurfacePtr surface;
  RendererPtr renderer;
  std::unique_ptr<SceneRenderer> scene;
};

// A scene of every kind of object, drawn frame after frame into the canvas that keeps what it
// drew, each frame beside a whole frame of the same tree drawn afresh: the two must be the same
// pixels, whatever changed in between.
class RenderChangesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    library_ = SdlLibrary::open(0);
    ASSERT_NE(library_, nullptr);
    std::filesystem::create_directories(temp_.path() / "res" / "images");
    files_ = std::make_unique<Files>(
        FolderRoots{temp_.path() / "res", temp_.path() / "docs", temp_.path() / "tmp"});
    fonts_ = std::make_shared<FontCatalog>();
    measurer_ = std::make_shared<TtfTextMeasurer>(fonts_);
    writePicture("images/pic.png");
    kept_ = makeOutput();
    whole_ = makeOutput();

    root_ = Group::create();
    back_ = root_->insert(Rect::create(320, 568));
    back_->setPosition(160, 284);
    back_->setFillColor({0.2, 0.3, 0.4, 1});
    group_ = root_->insert(Group::create());
    circle_ = group_->insert(Circle::create(30));
    circle_->setPosition(80, 100);
    circle_->setFillColor({1, 0.5, 0, 0.8});
    rounded_ = group_->insert(RoundedRect::create(120, 60, 12));
    rounded_->setPosition(200, 200);
    rounded_->setFillColor({0.9, 0.9, 1, 1});
    rounded_->setStrokeWidth(3);
    picture_ = root_->insert(Image::create("images/pic.png", BaseFolder::Resource, 64, 64));
    picture_->setPosition(100, 320);
    text_ = root_->insert(
        Text::create(measurer_, {.text = "Hello", .size = 24, .color = {1, 1, 1, 1}}));
    text_->setPosition(160, 420);
    clipped_ = root_->insert(Group::create());
    clipped_->setClip(Bounds::of(20, 460, 300, 540));
    slider_ = clipped_->insert(Rect::create(200, 40));
    slider_->setPosition(160, 500);
    slider_->setFillColor({0, 1, 0, 0.6});
  }

  Output makeOutput() {
    Output out;
    out.surface.reset(
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    out.renderer.reset(SDL_CreateSoftwareRenderer(out.surface.get()));
    out.scene = std::make_unique<SceneRenderer>(out.renderer.get(), *files_, fonts_);
    return out;
  }

  // A picture with a translucent half, so that what lies under it shows.
  void writePicture(const std::string& name, const std::string& folder = "res", Uint8 red = 255) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_NE(s, nullptr);
    const SDL_Rect top{0, 0, 32, 16};
    const SDL_Rect bottom{0, 16, 32, 16};
    SDL_FillRect(s.get(), &top, SDL_MapRGBA(s->format, red, 0, 0, 255));
    SDL_FillRect(s.get(), &bottom, SDL_MapRGBA(s->format, 0, 0, 255, 100));
    std::filesystem::create_directories((temp_.path() / folder / name).parent_path());
    ASSERT_EQ(IMG_SavePNG(s.get(), (temp_.path() / folder / name).c_str()), 0);
  }

  // Draws the frame both ways and says whether they differ; the changes are taken after.
  bool sameAsWhole(bool whole = false) {
    const Affine stretch{kScale, 0, 0, kScale, 0, 0};
    kept_.scene->drawChanges(*root_, stretch, nullptr, whole);
    SDL_RenderPresent(kept_.renderer.get());
    whole_.scene->drawFrame(*root_, stretch);
    SDL_RenderPresent(whole_.renderer.get());
    root_->takeChanges();
    const SDL_Surface& a = *kept_.surface;
    const SDL_Surface& b = *whole_.surface;
    for (int y = 0; y < kHeight; ++y) {
      const auto* rowA = static_cast<const std::uint8_t*>(a.pixels) + y * a.pitch;
      const auto* rowB = static_cast<const std::uint8_t*>(b.pixels) + y * b.pitch;
      if (std::memcmp(rowA, rowB, 4 * kWidth) != 0) return false;
    }
    return true;
  }
  std::size_t redrawn() const { return kept_.scene->pixelsRedrawn(); }

  // Every kind of change the tree can show, one after another.
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  std::vector<Change> changes() {
    return {
        {"a shape moves", [&] { circle_->setPosition(130, 140); }},
        {"a colour changes",
         [&] {
           rounded_->setFillColor({1, 0, 1, 1});
         }},
        {"a stroke widens", [&] { rounded_->setStrokeWidth(8); }},
        {"a group moves its children", [&] { group_->setPosition(-20, 30); }},
        {"a group fades", [&] { group_->setAlpha(0.4); }},
        {"a picture turns", [&] { picture_->setRotation(30); }},
        {"a picture grows", [&] { picture_->setScale(1.7, 1.7); }},
        {"a text changes", [&] { text_->setText("Goodbye, world"); }},
        {"a text scales", [&] { text_->setScale(0.6, 0.6); }},
        {"an object comes",
         [&] {
           auto dot = root_->insert(Circle::create(10));
           dot->setPosition(40, 40);
           dot->setFillColor({1, 1, 0, 1});
         }},
        {"an object goes", [&] { circle_->removeSelf(); }},
        {"one goes to the front", [&] { root_->toFront(*group_); }},
        {"one goes to the back", [&] { root_->insertAt(1, picture_); }},
        {"a group hides", [&] { group_->setVisible(false); }},
        {"a group shows again", [&] { group_->setVisible(true); }},
        {"a clipped child slides out", [&] { slider_->setPosition(330, 500); }},
        {"a clip narrows", [&] { clipped_->setClip(Bounds::of(100, 470, 200, 530)); }},
        {"the back changes under everything",
         [&] {
           back_->setFillColor({0, 0, 0, 1});
         }},
        {"an object is freed and one takes its place",
         [&] {
           text_->removeSelf();
           text_.reset();
           text_ = root_->insert(
               Text::create(measurer_, {.text = "New", .size = 30, .color = {1, 0, 0, 1}}));
           text_->setPosition(60, 380);
         }},
    };
  }

  test_support::TempFolder temp_;
  std::unique_ptr<SdlLibrary> library_;
  std::unique_ptr<Files> files_;
  std::shared_ptr<FontCatalog> fonts_;
  std::shared_ptr<TtfTextMeasurer> measurer_;
  Output kept_;
  Output whole_;
  std::shared_ptr<Group> root_;
  std::shared_ptr<Rect> back_;
  std::shared_ptr<Group> group_;
  std::shared_ptr<Circle> circle_;
  std::shared_ptr<RoundedRect> rounded_;
  std::shared_ptr<Image> picture_;
  std::shared_ptr<Text> text_;
  std::shared_ptr<Group> clipped_;
  std::shared_ptr<Rect> slider_;
};

TEST_F(RenderChangesTest, EveryKindOfChangeShowsAsAWholeFrameWould) {
  ASSERT_TRUE(sameAsWhole());
  for (const Change& change : changes()) {
    change.make();
    EXPECT_TRUE(sameAsWhole()) << change.what;
  }
}

// Over a still tree, a dot that moves each frame is drawn over a copy of what lies under it; each
// change to that comes while the dot goes on moving.
TEST_F(RenderChangesTest, ChangesUnderWhatMovesShowAsAWholeFrameWould) {
  auto dot = root_->insert(Circle::create(8));
  dot->setFillColor({1, 1, 1, 0.7});
  int step = 0;
  const auto moveDot = [&] { dot->setPosition(40 + 7 * (step % 30), 60 + 13 * (step % 30)); };
  for (; step < 12; ++step) {
    moveDot();
    ASSERT_TRUE(sameAsWhole()) << "frame " << step;
  }
  // Only the dot is drawn again: what lies under it comes from the copy.
  EXPECT_EQ(kept_.scene->objectsDrawn(), 1u);
  for (const Change& change : changes()) {
    change.make();
    root_->toFront(*dot);
    for (int frame = 0; frame < 10; ++frame, ++step) {
      moveDot();
      EXPECT_TRUE(sameAsWhole()) << change.what << ", frame " << frame;
    }
  }
}

// Translucent tiles that pop in one after another under a moving dot, as answer tiles do: each
// comes to rest over the ones before it, which already stood still.
TEST_F(RenderChangesTest, TilesComingToRestOneAfterAnotherShowAsAWholeFrameWould) {
  auto dot = root_->insert(Circle::create(8));
  dot->setFillColor({1, 1, 1, 0.7});
  std::vector<std::shared_ptr<RoundedRect>> tiles;
  for (int frame = 0; frame < 60; ++frame) {
    dot->setPosition(40 + 5 * frame, 60 + 7 * frame);
    if (frame % 6 == 0 && tiles.size() < 5) {
      auto tile = root_->insert(RoundedRect::create(70, 70, 8));
      tile->setPosition(90 + 30 * static_cast<double>(tiles.size()), 260);
      tile->setFillColor({0.2 * static_cast<double>(tiles.size()), 0.8, 0.4, 0.6});
      tiles.push_back(tile);
      root_->toFront(*dot);
    }
    // Each tile grows for a few frames after it came, then stands still.
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      const int age = frame - 6 * static_cast<int>(i);
      if (age <= 4) tiles[i]->setScale(0.6 + 0.1 * age, 0.6 + 0.1 * age);
    }
    ASSERT_TRUE(sameAsWhole()) << "frame " << frame;
  }
}

// An opaque picture sliding in over a scene that stood still, under a moving dot: nothing is
// copied under it, and what lies between the kept scene and it still shows where it does not
// cover.
TEST_F(RenderChangesTest, AnOpaquePictureSlidingOverAStillSceneShowsAsAWholeFrameWould) {
  struct Case {
    const char* what;
    std::function<void(Group&)> make;  // the sliding group's contents, above the picture
  };
  const std::vector<Case> cases = {
      {"alone", [](Group&) {}},
      {"under a translucent plate",
       [](Group& slider) {
         auto plate = slider.insert(Rect::create(400, 700));
         plate->setPosition(160, 284);
         plate->setFillColor({0, 0, 0, 0.5});
       }},
      {"in a clipped group", [](Group& slider) { slider.setClip(Bounds::of(30, 100, 290, 400)); }},
  };
  auto dot = root_->insert(Circle::create(8));
  dot->setFillColor({1, 1, 1, 0.7});
  int step = 0;
  const auto frame = [&] {
    dot->setPosition(40 + 7 * (step % 30), 60 + 13 * (step % 30));
    ++step;
    return sameAsWhole();
  };
  for (const Case& c : cases) {
    // The scene under it stands still long enough to be kept.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(frame());
    // Under the picture, a translucent shape that moves with it.
    auto slider = root_->insert(Group::create());
    auto under = slider->insert(Circle::create(40));
    under->setPosition(100, 150);
    under->setFillColor({1, 1, 0, 0.5});
    slider->insert(Image::create("images/pic.png", BaseFolder::Resource, 320, 568))
        ->setPosition(160, 284);
    c.make(*slider);
    root_->toFront(*dot);
    for (int i = 0; i < 14; ++i) {
      slider->setPosition(300 - 23.3 * i, 0);
      EXPECT_TRUE(frame()) << c.what << ", frame " << i;
    }
    slider->removeSelf();
    EXPECT_TRUE(frame()) << c.what << ", gone";
  }
}

// A downloaded picture is read again when its file is rewritten, as the window then asks for a
// whole frame; one under what moves is no exception.
TEST_F(RenderChangesTest, ARewrittenPictureUnderWhatMovesShowsTheNewFile) {
  writePicture("photo.png", "docs");
  auto photo = root_->insert(Image::create("photo.png", BaseFolder::Documents, 200, 200));
  photo->setPosition(160, 200);
  auto dot = root_->insert(Circle::create(8));
  dot->setFillColor({1, 1, 1, 0.7});
  for (int frame = 0; frame < 24; ++frame) {
    dot->setPosition(40 + 7 * frame, 60 + 13 * frame);
    ASSERT_TRUE(sameAsWhole(kept_.scene->picturesChanged())) << "frame " << frame;
    if (frame == 12) writePicture("photo.png", "docs", 40);
  }
}

TEST_F(RenderChangesTest, OnlyWhatChangedIsDrawnAgain) {
  ASSERT_TRUE(sameAsWhole());
  EXPECT_EQ(redrawn(), std::size_t{kWidth} * kHeight);
  // Nothing changed: nothing drawn.
  ASSERT_TRUE(sameAsWhole());
  EXPECT_EQ(redrawn(), 0u);
  // A small shape moving a little: its old and new places, a small part of the output.
  circle_->setPosition(84, 100);
  ASSERT_TRUE(sameAsWhole());
  EXPECT_GT(redrawn(), 0u);
  EXPECT_LT(redrawn(), std::size_t{kWidth} * kHeight / 20);
  // Asked for the whole frame (the window lost what it showed), it draws it all.
  ASSERT_TRUE(sameAsWhole(/*whole=*/true));
  EXPECT_EQ(redrawn(), std::size_t{kWidth} * kHeight);
}

TEST_F(RenderChangesTest, ChangesUnderAnOpaquePictureDrawNothing) {
  auto cover = root_->insert(Rect::create(10, 10));
  cover->setPosition(160, 100);
  auto over = root_->insert(Image::create("images/pic.png", BaseFolder::Resource, 320, 568));
  over->setPosition(160, 284);
  ASSERT_TRUE(sameAsWhole());
  // Under the opaque top half of the picture.
  cover->setFillColor({1, 0, 0, 1});
  ASSERT_TRUE(sameAsWhole());
  EXPECT_EQ(redrawn(), 0u);
  // Uncovered when the picture goes.
  over->removeSelf();
  EXPECT_TRUE(sameAsWhole());
}

}  // namespace
}  // namespace glyphtale::platform
