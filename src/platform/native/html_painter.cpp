#include "platform/native/html_painter.hpp"

#include <url.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"
#include "platform/display/text_measure_cache.hpp"

namespace glyphtale::platform {
namespace {

Color colorOf(litehtml::web_color c) {
  return {c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0};
}

// Display objects are anchored at their centre; the page gives top-left boxes.
template <class T>
void placeBox(T& object, double x, double y, double w, double h) {
  object.setPosition(x + w / 2.0, y + h / 2.0);
}

}  // namespace

HtmlPainter::HtmlPainter(std::shared_ptr<const TextMeasurer> measurer, HtmlPainterHooks hooks)
    : measurer_(std::make_shared<TextMeasureCache>(std::move(measurer))),
      hooks_(std::move(hooks)) {}

std::string HtmlPainter::resolve(const std::string& reference) const {
  if (base_.empty()) return reference;
  return litehtml::resolve(litehtml::url(base_), litehtml::url(reference)).string();
}

std::string HtmlPainter::resolveFrom(const litehtml::tchar_t* src,
                                     const litehtml::tchar_t* baseurl) const {
  const std::string reference = src ? src : "";
  if (baseurl && *baseurl) {
    return litehtml::resolve(litehtml::url(resolve(baseurl)), litehtml::url(reference)).string();
  }
  return resolve(reference);
}

litehtml::uint_ptr HtmlPainter::create_font(const litehtml::tchar_t*, int size, int,
                                            litehtml::font_style, unsigned int decoration,
                                            litehtml::font_metrics* fm) {
  const double px = std::max(1, size);
  if (fm) {
    const TextSize line = measurer_->measure("x", "", px, 0.0, 0.0);
    fm->height = static_cast<int>(std::lround(line.height));
    fm->ascent = static_cast<int>(std::lround(px * 0.8));
    fm->descent = std::max(0, fm->height - fm->ascent);
    fm->x_height = static_cast<int>(std::lround(px * 0.5));
    fm->draw_spaces = (decoration & litehtml::font_decoration_underline) != 0;
  }
  const litehtml::uint_ptr id = nextFont_++;
  fonts_[id] = Font{px, (decoration & litehtml::font_decoration_underline) != 0};
  return id;
}

void HtmlPainter::delete_font(litehtml::uint_ptr hFont) {
  fonts_.erase(hFont);
}

int HtmlPainter::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) {
  const auto font = fonts_.find(hFont);
  if (font == fonts_.end() || !text) return 0;
  return static_cast<int>(
      std::lround(measurer_->measure(text, "", font->second.size, 0.0, 0.0).width));
}

void HtmlPainter::draw_text(litehtml::uint_ptr, const litehtml::tchar_t* text,
                            litehtml::uint_ptr hFont, litehtml::web_color color,
                            const litehtml::position& pos) {
  const auto font = fonts_.find(hFont);
  if (!target_ || !text || font == fonts_.end()) return;
  const std::string s = text;
  const bool blank =
      std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
  if (!blank) {
    auto shown = target_->insert(
        Text::create(measurer_, {.text = s, .size = font->second.size, .color = colorOf(color)}));
    shown->setAnchor(0.0, 0.0);
    shown->setPosition(pos.x, pos.y);
  }
  if (font->second.underline) {
    fillBox({pos.x, pos.y + pos.height - 1, pos.width, 1}, color);
  }
}

void HtmlPainter::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) {
  const int side = std::max(2, marker.pos.width / 2);
  fillBox({marker.pos.x + (marker.pos.width - side) / 2,
           marker.pos.y + (marker.pos.height - side) / 2, side, side},
          marker.color);
}

void HtmlPainter::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool) {
  const std::string url = resolveFrom(src, baseurl);
  if (asked_.emplace(url, true).second && hooks_.wantsImage) hooks_.wantsImage(url);
}

void HtmlPainter::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                                 litehtml::size& sz) {
  const auto picture = pictures_.find(resolveFrom(src, baseurl));
  if (picture == pictures_.end()) {
    sz.width = sz.height = 0;
    return;
  }
  sz.width = static_cast<int>(picture->second.size.width);
  sz.height = static_cast<int>(picture->second.size.height);
}

void HtmlPainter::fillBox(const litehtml::position& box, litehtml::web_color color) {
  if (!target_ || color.alpha == 0 || box.width <= 0 || box.height <= 0) return;
  auto rect = target_->insert(Rect::create(box.width, box.height));
  placeBox(*rect, box.x, box.y, box.width, box.height);
  rect->setFillColor(colorOf(color));
}

void HtmlPainter::draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg) {
  if (bg.image.empty()) {
    fillBox(bg.clip_box, bg.color);
    return;
  }
  const auto picture = pictures_.find(resolveFrom(bg.image.c_str(), bg.baseurl.c_str()));
  if (!target_ || picture == pictures_.end()) return;
  const double w = bg.image_size.width;
  const double h = bg.image_size.height;
  if (w <= 0 || h <= 0) return;
  auto image = target_->insert(Image::create(picture->second.file, BaseFolder::Temporary, w, h));
  placeBox(*image, bg.origin_box.x, bg.origin_box.y, w, h);
}

void HtmlPainter::draw_borders(litehtml::uint_ptr, const litehtml::borders& borders,
                               const litehtml::position& box, bool) {
  const auto side = [this](const litehtml::border& b, const litehtml::position& p) {
    if (b.width > 0 && b.style != litehtml::border_style_none &&
        b.style != litehtml::border_style_hidden) {
      fillBox(p, b.color);
    }
  };
  side(borders.top, {box.x, box.y, box.width, borders.top.width});
  side(borders.bottom,
       {box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width});
  side(borders.left, {box.x, box.y, borders.left.width, box.height});
  side(borders.right, {box.right() - borders.right.width, box.y, borders.right.width, box.height});
}

// A page's <base> is ignored: its links resolve against the address it was loaded from.
void HtmlPainter::set_base_url(const litehtml::tchar_t*) {}

void HtmlPainter::on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) {
  if (url && hooks_.tappedLink) hooks_.tappedLink(resolve(url));
}

void HtmlPainter::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
  if (tt == litehtml::text_transform_uppercase) {
    for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  } else if (tt == litehtml::text_transform_lowercase) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
}

void HtmlPainter::get_client_rect(litehtml::position& client) const {
  client = {0, 0, width_, height_};
}

void HtmlPainter::get_media_features(litehtml::media_features& media) const {
  media.type = litehtml::media_type_screen;
  media.width = media.device_width = width_;
  media.height = media.device_height = height_;
  media.color = 8;
  media.monochrome = 0;
  media.color_index = 256;
  media.resolution = 96;
}

void HtmlPainter::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
  language = "en";
  culture = "";
}

}  // namespace glyphtale::platform
