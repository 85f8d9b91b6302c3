#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/headless/software_canvas.hpp"
#include "platform/backend/sdl/font_catalog.hpp"
#include "platform/backend/sdl/sdl_library.hpp"
#include "platform/backend/sdl/ttf_text_measurer.hpp"
#include "platform/native/web_popup.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale::platform {
namespace {

// A 320 x 50 popup on a 20 KB ad page of styled blocks, links and a table, drawn by the
// software renderer with the real fonts.
class AdPage {
 public:
  AdPage() {
    std::string name = (std::filesystem::temp_directory_path() / "glyphtale-bench-XXXXXX").string();
    if (mkdtemp(name.data()) != nullptr) folder_ = name;
    runtime_ = std::make_unique<Runtime>(RuntimeOptions{.folders = {folder_, folder_, folder_}});
    fonts_ = std::make_shared<FontCatalog>();
    runtime_->setTextMeasurer(std::make_shared<TtfTextMeasurer>(fonts_));
    canvas_ = SoftwareCanvas::create(320, 568, runtime_->files(), fonts_);
    std::string html =
        "<html><head><style>.b{background:#fe3;border:1px solid #333}</style>"
        "</head><body style='margin:0'>";
    for (int i = 0; html.size() < 20 * 1024; ++i) {
      html += "<div class='b'><a href='gmsg://ads/click?u=" + std::to_string(i) +
              "'>Play the best word game " + std::to_string(i) +
              "</a> <b>free</b> today<table><tr><td>x</td><td>y</td></tr></table></div>";
    }
    page_ = html + "</body></html>";
    runtime_->files().write("webview.html", BaseFolder::Temporary, "<html></html>");
    popup_ = std::make_unique<WebPopup>(*runtime_);
    popup_->show(Bounds::of(0, 518, 320, 568), "webview.html", "", nullptr);
  }
  ~AdPage() {
    popup_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  void layOut() { popup_->showPage(page_, "https://127.0.0.1/ad"); }
  void draw() { canvas_->render(*runtime_->root(), 320, 568); }
  // A canvas that has drawn no text yet, so that a first frame makes its text textures.
  void newCanvas() { canvas_ = SoftwareCanvas::create(320, 568, runtime_->files(), fonts_); }
  std::size_t layouts() const { return popup_->layouts(); }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<Runtime> runtime_;
  std::shared_ptr<FontCatalog> fonts_;
  std::unique_ptr<SoftwareCanvas> canvas_;
  std::unique_ptr<WebPopup> popup_;
  std::string page_;
};

// Goal: under 5 ms for parsing, layout, painting and the first frame.
void BM_AdPageLayoutAndDraw(benchmark::State& state) {
  auto library = SdlLibrary::open(0);
  AdPage page;
  for (auto _ : state) {
    state.PauseTiming();
    page.newCanvas();
    state.ResumeTiming();
    page.layOut();
    page.draw();
  }
}
BENCHMARK(BM_AdPageLayoutAndDraw)->Unit(benchmark::kMillisecond);

// A still page drawn again: no layout, only the frame.
void BM_StillAdPageRedraw(benchmark::State& state) {
  auto library = SdlLibrary::open(0);
  AdPage page;
  page.layOut();
  page.draw();
  const std::size_t layouts = page.layouts();
  for (auto _ : state) page.draw();
  if (page.layouts() != layouts) state.SkipWithError("a still page was laid out again");
}
BENCHMARK(BM_StillAdPageRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glyphtale::platform

BENCHMARK_MAIN();
