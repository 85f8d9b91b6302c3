/*
 * Measures how long the software canvas takes to draw a crowded scene, with pictures moving at two
 * canvas sizes and with nothing moving. BusyScene writes its own tile pictures to a temporary
 * folder and fills a runtime with images and texts; a frame steps the runtime, then renders its
 * root. Each benchmark draws one frame before timing, so first-time loading stays out of the
 * figures. The still scene fails if later frames create textures.
 */
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/backend/headless/software_canvas.hpp"
#include "platform/backend/sdl/sdl_library.hpp"
#include "platform/backend/sdl/ttf_text_measurer.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale::platform {
namespace {

// A busy puzzle-like screen drawn by the software renderer: 300 pictures of 64 x 64 (from
// 128 x 128 files, as the game's art is made), 100 texts and 50 transitions running.
class BusyScene {
 public:
  explicit BusyScene(int canvasScale, bool moving) {
    std::string name = (std::filesystem::temp_directory_path() / "glyphtale-bench-XXXXXX").string();
    if (mkdtemp(name.data()) != nullptr) folder_ = name;
    std::filesystem::create_directories(folder_ / "images");
    for (int k = 0; k < 4; ++k) writeTile(k);
    // One folder serves as all three roots, so the resource path images/tile0.png finds the file
    // just written.
    files_ = std::make_unique<Files>(FolderRoots{folder_, folder_, folder_});
    fonts_ = std::make_shared<FontCatalog>();
    canvas_ = SoftwareCanvas::create(320 * canvasScale, 568 * canvasScale, *files_, fonts_);
    auto measurer = std::make_shared<TtfTextMeasurer>(fonts_);

    for (int i = 0; i < 300; ++i) {
      auto img = rt_.root()->insert(Image::create("images/tile" + std::to_string(i % 4) + ".png",
                                                  BaseFolder::Resource, 64, 64));
      // Five columns and nine rows make a sheet of 45 pictures, and each further sheet lies 3
      // units lower. Picture 47 is in column 2, row 0 of the second sheet: x 160, y 35.
      img->setPosition(32 + (i % 5) * 64, 32 + (i / 5 % 9) * 64 + (i / 45) * 3);
      if (moving && i % 6 == 0) {  // 50 of them
        // The remainders 0, 6 and 12 split the 50 into 17 turning, 17 sliding and 16 fading. The
        // huge time keeps them running: 1e6 over 1e9 ms averages about 0.017 a frame.
        TransitionParams p{.time = 1e9};
        if (i % 18 == 0) p.rotation = 1e6;
        if (i % 18 == 6) p.x = img->x() + 1e6;
        if (i % 18 == 12) p.alpha = 0.0;
        rt_.transitions().to(img, std::move(p));
      }
    }
    for (int i = 0; i < 100; ++i) {
      // Sizes go from 14 to 23, so the texts use ten font sizes.
      auto t = rt_.root()->insert(
          Text::create(measurer, {.text = "Word " + std::to_string(i), .size = 14.0 + i % 10}));
      t->setPosition(40 + (i % 4) * 80, 20 + (i / 4) * 22);
    }
  }
  ~BusyScene() {
    rt_.root()->removeSelf();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  void frame() {
    rt_.step(1000.0 / 60.0);
    canvas_->render(*rt_.root(), 320, 568);
  }
  std::size_t texturesCreated() const { return canvas_->texturesCreated(); }

 private:
  void writeTile(int k) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_RGBA32));
    // The 16-pixel border is slightly see-through and the centre opaque white. Red and blue vary
    // with k: 0 and 255 for tile 0, 180 and 75 for tile 3.
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 60 * k, 200, 255 - 60 * k, 230));
    const SDL_Rect inner{16, 16, 96, 96};
    SDL_FillRect(s.get(), &inner, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    IMG_SavePNG(s.get(), (folder_ / ("images/tile" + std::to_string(k) + ".png")).c_str());
  }

  std::filesystem::path folder_;
  // Declared before the fonts and canvas, so it is opened before them and released after them.
  std::unique_ptr<SdlLibrary> library_ = SdlLibrary::open(0);
  Runtime rt_{{.epochSeconds = 0}};
  std::unique_ptr<Files> files_;
  std::shared_ptr<FontCatalog> fonts_;
  std::unique_ptr<SoftwareCanvas> canvas_;
};

// Argument: pixels per content unit (1: the content size, 2: a tall phone's screen).
void BM_BusyFrameSoftware(benchmark::State& state) {
  BusyScene scene(static_cast<int>(state.range(0)), true);
  scene.frame();  // loads the textures
  for (auto _ : state) scene.frame();
}
BENCHMARK(BM_BusyFrameSoftware)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Nothing changes: every frame must draw from the caches.
void BM_StillFrameSoftware(benchmark::State& state) {
  BusyScene scene(1, false);
  scene.frame();
  const std::size_t before = scene.texturesCreated();
  for (auto _ : state) scene.frame();
  state.counters["texturesCreated"] = static_cast<double>(scene.texturesCreated() - before);
  if (scene.texturesCreated() != before) state.SkipWithError("a still frame created textures");
}
BENCHMARK(BM_StillFrameSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glyphtale::platform

BENCHMARK_MAIN();
