/*
 * Runs one HTML page at a time through litehtml and shows the result as a display group. show
 * builds the view and goes through navigate, which asks the handler, then load, which reads the
 * page file or requests a web address, then showPage, which makes a new painter and document and
 * calls layout. Pictures and taps feed back into this: an arriving picture causes another layout,
 * and a tapped link goes through navigate again. Asynchronous answers compare generation_ with the
 * value they captured and do nothing once it has moved on.
 */
#include "platform/native/web_popup.hpp"

#include <litehtml.h>

#include "platform/display/shapes.hpp"
#include "platform/native/html_page.hpp"
#include "platform/native/html_painter.hpp"
#include "platform/native/url_opener.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/runtime.hpp"

namespace glyphtale::platform {
namespace {

// Pictures per page, and the size of one: an ad shows one or two.
constexpr std::size_t kMaxImagesPerPage = 16;
constexpr std::size_t kMaxImageBytes = 2 * 1024 * 1024;

// The address without its query or fragment.
std::string_view withoutQuery(std::string_view url) {
  return url.substr(0, url.find_first_of("?#"));
}

}  // namespace

WebPopup::WebPopup(Runtime& runtime)
    : runtime_(runtime), context_(std::make_unique<litehtml::context>()) {
  context_->load_master_stylesheet(htmlBaseStylesheet());
}

WebPopup::~WebPopup() {
  close();
}

void WebPopup::show(const Bounds& box, std::string_view page, std::string_view query,
                    WebAddressHandler handler, bool background) {
  close();
  box_ = box;
  page_ = page;
  handler_ = std::move(handler);
  view_ = Group::create();
  view_->setPosition(box.xMin, box.yMin);
  view_->setClip(Bounds::of(0, 0, box.width(), box.height()));
  auto plate = view_->insert(Rect::create(box.width(), box.height()));
  plate->setPosition(box.width() / 2, box.height() / 2);
  plate->setFillColor(background ? Color{1, 1, 1, 1} : Color{0, 0, 0, 0});
  plate->setHitTestable(true);
  plate->setTouchHandler([this, life = std::weak_ptr<int>(life_)](TouchEvent& event) {
    // Touches can arrive after the popup is gone, so the expired life_ is checked before anything
    // reads this.
    if (life.expired()) return false;
    if (event.phase == TouchPhase::Began || event.phase == TouchPhase::Ended) {
      tap(event.x, event.y, event.phase == TouchPhase::Began);
    }
    return true;
  });
  content_ = view_->insert(Group::create());
  runtime_.root()->insert(view_);

  // Without a page file the popup stays open with just its plate, and the handler is not asked.
  const auto path = runtime_.files().pathFor(page_, BaseFolder::Temporary);
  if (!path) {
    logLine("web popup: no page file " + page_);
    return;
  }
  std::string url = "file://" + path->string();
  if (!query.empty()) url += "?" + std::string(query);
  navigate(url);
}

void WebPopup::close() {
  // Makes answers still under way for the closed page stale. The document goes before the painter,
  // because litehtml returns its fonts to the container when it is destroyed.
  ++generation_;
  document_.reset();
  painter_.reset();
  handler_ = nullptr;
  if (view_) view_->removeSelf();
  view_.reset();
  content_.reset();
  for (const auto& file : imageFiles_) runtime_.files().remove(file, BaseFolder::Temporary);
  imageFiles_.clear();
}

void WebPopup::navigate(const std::string& url) {
  const auto generation = generation_;
  // A copy: the handler may close or reopen the popup, which replaces the one we hold.
  const auto handler = handler_;
  if (handler && !handler(url)) return;
  // The handler may have closed the popup or shown another page; either changes generation_, and
  // loading url would then overwrite the newer state.
  if (generation != generation_ || !isShown()) return;
  load(url);
}

void WebPopup::load(const std::string& url) {
  const std::string scheme = urlScheme(url);
  if (scheme == "file") {
    const auto own = runtime_.files().pathFor(page_, BaseFolder::Temporary);
    // The query is left out of the comparison, so "?a=1" after the page's own path still matches;
    // any other file address is refused.
    if (!own || withoutQuery(url) != "file://" + own->string()) {
      logLine("web popup: refused a local address");
      return;
    }
    const auto html = runtime_.files().read(page_, BaseFolder::Temporary);
    if (html) showPage(*html, url);
    return;
  }
  if (!isWebAddress(url)) {
    logLine("web popup: refused the scheme " + scheme);
    return;
  }
  WebRequestOptions options;
  options.maxBodyBytes = kMaxHtmlPageBytes;
  runtime_.request(
      url, "GET",
      [this, life = std::weak_ptr<int>(life_), generation = generation_,
       url](const WebResponse& answer) {
        if (life.expired() || generation != generation_) return;
        if (answer.isError || answer.status < 200 || answer.status >= 300) {
          logLine("web popup: could not load " + std::string(withoutQuery(url)));
          return;
        }
        showPage(answer.response, url);
      },
      std::move(options));
}

bool WebPopup::showPage(const std::string& html, const std::string& address) {
  if (const auto refusal = htmlPageRefusal(html)) {
    logLine("web popup: " + *refusal);
    return false;
  }
  // Comes after the refusal check, so a refused page leaves the current one and its downloads
  // alone.
  ++generation_;
  address_ = address;
  document_.reset();
  painter_ = std::make_unique<HtmlPainter>(
      runtime_.textMeasurer(),
      HtmlPainterHooks{.wantsImage = [this](const std::string& url) { fetchImage(url); },
                       .tappedLink = [this](const std::string& url) { pendingLink_ = url; }});
  painter_->setBaseAddress(address);
  // Reset before the document is made, since litehtml may ask for pictures while building it.
  images_ = 0;
  document_ = litehtml::document::createFromUTF8(html.c_str(), painter_.get(), context_.get());
  layout();
  return true;
}

void WebPopup::layout() {
  if (!document_) return;
  const int width = static_cast<int>(box_.width());
  const int height = static_cast<int>(box_.height());
  painter_->setViewport(width, height);
  document_->render(width);
  ++layouts_;
  if (!view_) return;
  // Each layout draws into a fresh group; reusing the old one would stack the new objects on the
  // previous drawing.
  if (content_) content_->removeSelf();
  content_ = view_->insert(Group::create());
  painter_->setTarget(content_);
  const litehtml::position clip{0, 0, width, height};
  document_->draw(0, 0, 0, &clip);
  painter_->setTarget(nullptr);
}

void WebPopup::fetchImage(const std::string& url) {
  if (!isWebAddress(url)) {
    logLine("web popup: refused a picture that is not on the web");
    return;
  }
  if (images_ >= kMaxImagesPerPage) return;
  // Generation 3 gives "webpopup_3_0.img", then "webpopup_3_1.img", so pages do not share names.
  // The count goes up per request, failed ones included.
  std::string file =
      "webpopup_" + std::to_string(generation_) + "_" + std::to_string(images_++) + ".img";
  // Noted before the download starts, so close removes the file whether or not the answer came.
  imageFiles_.push_back(file);
  WebRequestOptions options;
  options.maxBodyBytes = kMaxImageBytes;
  runtime_.download(
      url, "GET",
      [this, life = std::weak_ptr<int>(life_), generation = generation_, url,
       file](const WebResponse& answer) {
        if (life.expired() || generation != generation_ || answer.isError || !painter_) return;
        const auto size = runtime_.imageProbe().probe(file, BaseFolder::Temporary);
        if (!size) return;
        painter_->addPicture(url, {file, *size});
        layout();
      },
      std::move(options), file, BaseFolder::Temporary);
}

void WebPopup::tap(double x, double y, bool down) {
  if (!document_ || !view_) return;
  const Point local = view_->contentToLocal({x, y});
  const int lx = static_cast<int>(local.x);
  const int ly = static_cast<int>(local.y);
  litehtml::position::vector redraw;
  if (down) {
    document_->on_lbutton_down(lx, ly, lx, ly, redraw);
    return;
  }
  document_->on_lbutton_up(lx, ly, lx, ly, redraw);
  // Followed only once the engine is done with the tap: a navigation replaces its document.
  if (pendingLink_.empty()) return;
  const std::string link = std::move(pendingLink_);
  // A moved-from string has no guaranteed content; clearing it keeps the next tap from following
  // the old link.
  pendingLink_.clear();
  navigate(link);
}

}  // namespace glyphtale::platform
