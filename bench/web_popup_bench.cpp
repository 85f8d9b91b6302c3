#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "platform/backend/headless/software_canvas.hpp"
#include "platform/backend/sdl/font_catalog.hpp"
#include "platform/backend/sdl/sdl_library.hpp"
#include "platform/backend/sdl/ttf_text_measurer.hpp"
#include "platform/native/web_popup.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale::platform {
namespace {

constexpr std::size_t kPageBytes = 20 * 1024;

// 20 KB of markup alone: styled blocks, links and a table each, about a thousand elements.
std::string denseAdPage() {
  std::string html =
      "<html><head><style>.b{background:#fe3;border:1px solid #333}</style>"
      "</head><body style='margin:0'>";
  for (int i = 0; html.size() < kPageBytes; ++i) {
    html += "<div class='b'><a href='gmsg://ads/click?u=" + std::to_string(i) +
            "'>Play the best word game " + std::to_string(i) +
            "</a> <b>free</b> today<table><tr><td>x</td><td>y</td></tr></table></div>";
  }
  return html + "</body></html>";
}

// 20 KB as an ad server sends a banner: a style sheet of its classes, its (never run) script and
// a few blocks with the click.
std::string typicalAdPage() {
  std::string style;
  for (int i = 0; style.size() < 4 * 1024; ++i) {
    style += ".ad-" + std::to_string(i) +
             "{color:#fff;background:#e53;padding:4px 8px;margin:0 2px;font-weight:bold}";
  }
  std::string script;
  for (int i = 0; script.size() < 13 * 1024; ++i) {
    script += "var f" + std::to_string(i) + "=function(b){return b*2+" + std::to_string(i) + ";};";
  }
  std::string html = "<html><head><meta name='viewport' content='width=320'><style>" + style +
                     "</style><script>" + script +
                     "</script></head><body style='margin:0'><div class='ad-1'>"
                     "<a href='gmsg://ads/click?u=https%3A%2F%2F127.0.0.1%2Fclicked'>"
                     "<b class='ad-2'>Glyph words</b> <span class='ad-3'>Solve a puzzle a day"
                     "</span></a><div class='ad-4'>Install free</div></div><script>";
  while (html.size() < kPageBytes - 30) html += "t.push(1);";
  return html + "</script></body></html>";
}

// A 320 x 50 popup on a 20 KB ad page, drawn by the software renderer with the real fonts.
class AdPage {
 public:
  explicit AdPage(std::string page) : page_(std::move(page)) {
    std::string name = (std::filesystem::temp_directory_path() / "glyphtale-bench-XXXXXX").string();
    if (mkdtemp(name.data()) != nullptr) folder_ = name;
    runtime_ = std::make_unique<Runtime>(RuntimeOptions{.folders = {folder_, folder_, folder_}});
    fonts_ = std::make_shared<FontCatalog>();
    runtime_->setTextMeasurer(std::make_shared<TtfTextMeasurer>(fonts_));
    canvas_ = SoftwareCanvas::create(320, 568, runtime_->files(), fonts_);
    runtime_->files().write("webview.html", BaseFolder::Temporary, "<html></html>");
    popup_ = std::make_unique<WebPopup>(*runtime_);
    popup_->show(Bounds::of(0, 518, 320, 568), "webview.html", "", nullptr);
  }
  ~AdPage() {
    popup_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  bool layOut() { return popup_->showPage(page_, "https://127.0.0.1/ad"); }
  void draw() { canvas_->render(*runtime_->root(), 320, 568); }
  // A canvas that has drawn no text yet, so that a first frame makes its text textures.
  void newCanvas() { canvas_ = SoftwareCanvas::create(320, 568, runtime_->files(), fonts_); }
  std::size_t layouts() const { return popup_->layouts(); }
  void savePng(const std::filesystem::path& file) const { canvas_->savePng(file); }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<Runtime> runtime_;
  std::shared_ptr<FontCatalog> fonts_;
  std::unique_ptr<SoftwareCanvas> canvas_;
  std::unique_ptr<WebPopup> popup_;
  std::string page_;
};

// Goal: under 5 ms for parsing, layout, painting and the first frame.
void BM_AdPageLayoutAndDraw(benchmark::State& state, const char* name, const std::string& html) {
  auto library = SdlLibrary::open(0);
  AdPage page(html);
  for (auto _ : state) {
    state.PauseTiming();
    page.newCanvas();
    state.ResumeTiming();
    if (!page.layOut()) state.SkipWithError("the page was refused");
    page.draw();
  }
  if (const char* keep = std::getenv("GLYPHTALE_KEEP_SCREENS")) {
    page.savePng(std::filesystem::path(keep) / (std::string("web-popup-") + name + ".png"));
  }
}
BENCHMARK_CAPTURE(BM_AdPageLayoutAndDraw, typical, "typical", typicalAdPage())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AdPageLayoutAndDraw, dense, "dense", denseAdPage())
    ->Unit(benchmark::kMillisecond);

// A still page drawn again: no layout, only the frame.
void BM_StillAdPageRedraw(benchmark::State& state) {
  auto library = SdlLibrary::open(0);
  AdPage page(denseAdPage());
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
