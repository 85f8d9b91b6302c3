#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/backend/sdl/image_cache.hpp"
#include "platform/backend/sdl/picture_decoder.hpp"
#include "platform/backend/sdl/sdl_library.hpp"
#include "support/temp_folder.hpp"

namespace glyphtale::platform {
namespace {

// Pictures decoded before the window's renderer exists are handed to its cache, which shows them
// as if it had decoded them itself.
class ImageCacheAdoptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    library_ = SdlLibrary::open(0);
    ASSERT_NE(library_, nullptr);
    std::filesystem::create_directories(temp_.path() / "res");
    files_ = std::make_unique<Files>(
        FolderRoots{temp_.path() / "res", temp_.path() / "docs", temp_.path() / "tmp"});
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    ASSERT_NE(renderer_, nullptr);
  }

  // A picture of w x h, opaque above and see-through below.
  std::filesystem::path writePicture(const std::string& name, int w, int h) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    const SDL_Rect bottom{0, h / 2, w, h - h / 2};
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s.get(), &bottom, SDL_MapRGBA(s->format, 0, 0, 255, 0));
    const auto path = temp_.path() / "res" / name;
    EXPECT_EQ(IMG_SavePNG(s.get(), path.c_str()), 0);
    return path;
  }

  static SDL_Point sizeOf(const Picture& p) {
    SDL_Point size{0, 0};
    SDL_QueryTexture(p.texture, nullptr, nullptr, &size.x, &size.y);
    return size;
  }

  test_support::TempFolder temp_;
  std::unique_ptr<SdlLibrary> library_;
  std::unique_ptr<Files> files_;
  SurfacePtr surface_;
  RendererPtr renderer_;
};

TEST_F(ImageCacheAdoptTest, APictureDecodedAheadShowsAndOneHeldAlreadyStays) {
  const auto early = writePicture("early.png", 16, 32);
  const auto held = writePicture("held.png", 4, 4);
  PictureDecoder decoder;
  ImageCache cache(renderer_.get(), *files_, {});

  cache.adopt("early.png", decoder.decodeLater(early));
  const Picture shown = cache.get("early.png", BaseFolder::Resource);
  ASSERT_NE(shown.texture, nullptr);
  EXPECT_EQ(sizeOf(shown).x, 16);
  EXPECT_EQ(sizeOf(shown).y, 32);
  EXPECT_DOUBLE_EQ(shown.opaqueBottom, 15.0 / 32);  // a row short of the see-through half
  EXPECT_EQ(cache.texturesCreated(), 1u);

  // A picture the cache holds is not replaced by another decoding of some other file.
  ASSERT_NE(cache.get("held.png", BaseFolder::Resource).texture, nullptr);
  cache.adopt("held.png", decoder.decodeLater(early));
  EXPECT_EQ(sizeOf(cache.get("held.png", BaseFolder::Resource)).x, 4);
  EXPECT_EQ(cache.texturesCreated(), 2u);
}

}  // namespace
}  // namespace glyphtale::platform
