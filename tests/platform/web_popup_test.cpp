/*
 * Drives a WebPopup the way an app would: a page is written to the temporary folder, shown at y =
 * 100 on a 320 by 568 canvas, and stepped until its web requests are done. Addresses, the first
 * page's included, go through a callback that records them and answers with allow_. Tests then
 * look at the display objects the page made, at pixels of the software canvas and at the count of
 * layouts. The last test feeds HTML straight to popups on a bare runtime.
 */
#include "platform/native/web_popup.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend/headless/software_canvas.hpp"
#include "platform/backend/sdl/font_catalog.hpp"
#include "platform/backend/sdl/image_cache.hpp"
#include "platform/backend/sdl/sdl_library.hpp"
#include "platform/backend/sdl/ttf_text_measurer.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "platform/native/html_page.hpp"
#include "platform/runtime/runtime.hpp"
#include "support/local_http_server.hpp"
#include "support/temp_folder.hpp"

namespace glyphtale::platform {
namespace {

// A runtime over a temporary folder with real fonts and pictures, a local web server and a
// canvas to draw the stage on.
class WebPopupTest : public ::testing::Test {
 protected:
  // The popup comes after the text measurer and image probe are set on the runtime. A failed
  // ASSERT here keeps the test body from running.
  void SetUp() override {
    library_ = SdlLibrary::open(0);
    ASSERT_NE(library_, nullptr);
    for (const char* d : {"res", "docs", "tmp"})
      std::filesystem::create_directories(temp_.path() / d);
    runtime_ = std::make_unique<Runtime>(RuntimeOptions{
        .folders = {temp_.path() / "res", temp_.path() / "docs", temp_.path() / "tmp"}});
    fonts_ = std::make_shared<FontCatalog>();
    runtime_->setTextMeasurer(std::make_shared<TtfTextMeasurer>(fonts_));
    runtime_->setImageProbe(std::make_shared<SdlImageProbe>(runtime_->files()));
    canvas_ = SoftwareCanvas::create(320, 568, runtime_->files(), fonts_);
    ASSERT_NE(canvas_, nullptr);
    popup_ = std::make_unique<WebPopup>(*runtime_);

    // The test picture is made here, 40 by 20 pixels of opaque red, so that its colour can be
    // looked for on the canvas.
    SurfacePtr red(SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(red.get(), nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
    const auto png = temp_.path() / "red.png";
    ASSERT_EQ(IMG_SavePNG(red.get(), png.c_str()), 0);
    std::ostringstream bytes;
    bytes << std::ifstream(png, std::ios::binary).rdbuf();
    server_.server().Get("/red.png",
                         [picture = bytes.str()](const httplib::Request&, httplib::Response& res) {
                           res.set_content(picture, "image/png");
                         });
    server_.server().Get("/next.html", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("<html><body>second page</body></html>", "text/html");
    });
    server_.start();
  }

  // Returns void because ASSERT_TRUE needs it. allow_ is read through this at each call, so a test
  // can change the answer after the page is open.
  void openPage(const std::string& html) {
    ASSERT_TRUE(runtime_->files().write("webview.html", BaseFolder::Temporary, html));
    popup_->show(Bounds::of(0, 100, 320, 150), "webview.html", "1", [this](const std::string& url) {
      asked_.push_back(url);
      return allow_;
    });
  }
  void settle() {
    // At least two steps run even if no request is under way, and at most 50, which is one second
    // of stepped time.
    for (int i = 0; i < 50 && (runtime_->web().busy() || i < 2); ++i) runtime_->step(20);
  }
  void tapAt(double x, double y) {
    // Both phases are queued before the one step, so a whole tap lies ready for it.
    runtime_->queueTouch({TouchPhase::Began, x, y, 1});
    runtime_->queueTouch({TouchPhase::Ended, x, y, 1});
    runtime_->step(16);
  }
  // Every text and picture the page drew.
  std::vector<std::string> shownTexts() const { return collect<Text>(); }
  std::vector<std::string> shownImages() const { return collect<Image>(); }
  template <class T>
  std::vector<std::string> collect() const {
    // Walks the tree with a stack and so visits the last child first: the results are not in
    // reading order. A popup without a view puts a null on the stack, which ends the walk with an
    // empty list.
    std::vector<std::string> out;
    std::vector<std::shared_ptr<DisplayObject>> open{popup_->view()};
    while (!open.empty() && open.back()) {
      auto object = open.back();
      open.pop_back();
      if (auto group = std::dynamic_pointer_cast<Group>(object)) {
        for (const auto& c : group->children()) open.push_back(c);
      } else if (auto t = std::dynamic_pointer_cast<Text>(object)) {
        if constexpr (std::is_same_v<T, Text>) out.push_back(t->text());
      } else if (auto i = std::dynamic_pointer_cast<Image>(object)) {
        if constexpr (std::is_same_v<T, Image>) out.push_back(i->file());
      }
    }
    return out;
  }

  test_support::TempFolder temp_;
  // Members are destroyed in reverse order: the popup goes before the runtime it was built on, and
  // the SDL library after the fonts and canvas.
  std::unique_ptr<SdlLibrary> library_;
  std::unique_ptr<Runtime> runtime_;
  std::shared_ptr<FontCatalog> fonts_;
  std::unique_ptr<SoftwareCanvas> canvas_;
  std::unique_ptr<WebPopup> popup_;
  test_support::LocalHttpServer server_;
  std::vector<std::string> asked_;
  bool allow_ = true;
};

TEST_F(WebPopupTest, DrawsTextAndWebPictureAndAsksBeforeFollowingALink) {
  openPage(
      "<html><body style='margin:0; padding:0; background:#ffffff'>"
      "<a href='" +
      server_.url("/next.html") + "'><img src='" + server_.url("/red.png") +
      "' width=40 height=20></a><p style='margin:0'>Hello ads</p></body></html>");
  settle();
  ASSERT_EQ(asked_.size(), 1U);
  EXPECT_EQ(asked_[0], "file://" + (temp_.path() / "tmp" / "webview.html").string() + "?1");
  EXPECT_EQ(popup_->address(), asked_[0]);
  EXPECT_EQ(shownImages().size(), 1U);
  const auto texts = shownTexts();
  // Words are separate text objects, so the search is for one word and not for the sentence.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Hello"), texts.end());

  canvas_->render(*runtime_->root(), 320, 568);
  // Canvas (20, 110) is page (20, 10), the middle of the 40 by 20 picture; (300, 140) is page
  // (300, 40), where only the white background shows.
  const auto picture = canvas_->pixel(20, 110);
  EXPECT_EQ(picture[0], 255);
  EXPECT_EQ(picture[1], 0);
  const auto page = canvas_->pixel(300, 140);
  EXPECT_EQ(page[0], 255);
  EXPECT_EQ(page[2], 255);

  // Refused: the page stays and the caller was told where the tap went.
  allow_ = false;
  tapAt(20, 110);
  ASSERT_EQ(asked_.size(), 2U);
  EXPECT_EQ(asked_[1], server_.url("/next.html"));
  EXPECT_EQ(popup_->address(), asked_[0]);

  // Allowed: the web page loads into the popup.
  allow_ = true;
  tapAt(20, 110);
  settle();
  EXPECT_EQ(popup_->address(), server_.url("/next.html"));
  EXPECT_NE(std::find(shownTexts().begin(), shownTexts().end(), "second"), shownTexts().end());
}

TEST_F(WebPopupTest, ARefusedFirstAddressShowsNothing) {
  // Set before opening, because the popup's own page is asked about too.
  allow_ = false;
  openPage("<html><body>hidden</body></html>");
  settle();
  EXPECT_EQ(asked_.size(), 1U);
  EXPECT_EQ(popup_->layouts(), 0U);
  EXPECT_TRUE(shownTexts().empty());
}

TEST_F(WebPopupTest, APageReachesNoLocalFileAndRunsNoScript) {
  std::filesystem::create_directories(temp_.path() / "tmp" / "sub");
  openPage(
      "<html><head><link rel='stylesheet' href='file:///etc/passwd'>"
      "<script>document.write('injected')</script></head><body style='margin:0'>"
      "<img src='file:///etc/passwd' width=10 height=10><img src='other.png' width=10 "
      "height=10><a href='file:///etc/passwd' style='display:block; height:40px'>x</a>"
      "</body></html>");
  settle();
  EXPECT_TRUE(shownImages().empty());
  for (const auto& text : shownTexts()) EXPECT_EQ(text.find("injected"), std::string::npos);
  const std::string own = popup_->address();
  // 30 pixels below the top of the page, inside the 40-pixel-high link.
  tapAt(5, 130);
  settle();
  ASSERT_EQ(asked_.size(), 2U);
  EXPECT_EQ(asked_[1], "file:///etc/passwd");
  // allow_ is still true here: the caller's yes is not enough to open a local file from a page.
  EXPECT_EQ(popup_->address(), own);
  const auto texts = shownTexts();
  EXPECT_EQ(texts, std::vector<std::string>{"x"});
}

// Passes texts on to the real measurer and keeps what it was asked.
class RecordingMeasurer : public TextMeasurer {
 public:
  explicit RecordingMeasurer(std::shared_ptr<const TextMeasurer> real) : real_(std::move(real)) {}
  TextSize measure(std::string_view text, std::string_view font, double size, double wrapWidth,
                   double lineHeight) const override {
    // The font is not part of the key: the same word in two fonts of one size would count as a
    // repeat.
    asked.emplace_back(std::string(text) + "@" + std::to_string(size));
    return real_->measure(text, font, size, wrapWidth, lineHeight);
  }
  mutable std::vector<std::string> asked;

 private:
  std::shared_ptr<const TextMeasurer> real_;
};

TEST_F(WebPopupTest, AStillPageIsDrawnAgainWithoutLayoutAndMeasuresEachTextOnce) {
  auto recording = std::make_shared<RecordingMeasurer>(runtime_->textMeasurer());
  // Must happen before the page opens, or its measurements would not be recorded.
  runtime_->setTextMeasurer(recording);
  std::string words;
  // The word play comes up 60 times at one size here and once more at 30 pixels; each size may be
  // asked about once.
  for (int i = 0; i < 30; ++i) words += "play free <b>play</b> ";
  openPage("<html><body style='margin:0; background:#ffffff'><p style='margin:0'>" + words +
           "</p><p style='font-size:30px'>play</p></body></html>");
  settle();
  ASSERT_EQ(popup_->layouts(), 1U);

  auto asked = recording->asked;
  ASSERT_FALSE(asked.empty());
  // Sorting puts equal entries side by side, where adjacent_find sees them.
  std::sort(asked.begin(), asked.end());
  EXPECT_EQ(std::adjacent_find(asked.begin(), asked.end()), asked.end())
      << "a text was measured twice in the same size";

  const auto drawnBox = [this] {
    canvas_->render(*runtime_->root(), 320, 568);
    std::vector<std::array<std::uint8_t, 4>> pixels;
    // Rows 100 to 149 across the full width: 320 * 50 = 16000 pixels.
    for (int y = 100; y < 150; ++y) {
      for (int x = 0; x < 320; ++x) pixels.push_back(canvas_->pixel(x, y));
    }
    return pixels;
  };
  const auto before = drawnBox();
  const std::size_t texts = shownTexts().size();
  for (int i = 0; i < 10; ++i) runtime_->step(16);
  EXPECT_EQ(drawnBox(), before);
  EXPECT_EQ(popup_->layouts(), 1U);
  EXPECT_EQ(shownTexts().size(), texts);
}

TEST(WebPopupPages, HostilePagesAreRefusedOrLaidOutSafely) {
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "<div>";
  struct Case {
    const char* name;
    std::string html;
    bool shown;
  };
  const std::vector<Case> cases{
      {"ten megabytes", "<html><body>" + std::string(10 * 1024 * 1024, 'a') + "</body></html>",
       false},
      {"deep nesting", deep, false},
      {"just deep enough",
       [] {
         std::string s;
         // Stops three levels short of the limit, so this page must still be shown.
         for (int i = 0; i < kMaxHtmlDepth - 3; ++i) s += "<div>";
         return s + "end";
       }(),
       true},
      {"broken tags",
       "<html><body><div><p><b>x</div></span><img src=><table><td>y</tr>"
       "<a href='http://127.0.0.1:1/'>z<!-- open",
       true},
      {"empty", "", true},
  };
  Runtime runtime;
  for (const auto& c : cases) {
    // A new popup for each case, so that layouts starts from zero: 1 for a page that is shown, 0
    // for one that is refused.
    WebPopup popup(runtime);
    EXPECT_EQ(popup.showPage(c.html, "https://127.0.0.1/ad"), c.shown) << c.name;
    EXPECT_EQ(popup.layouts(), c.shown ? 1U : 0U) << c.name;
  }
}

}  // namespace
}  // namespace glyphtale::platform
