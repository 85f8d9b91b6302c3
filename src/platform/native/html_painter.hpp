#pragma once

#include <litehtml.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/group.hpp"
#include "platform/display/image_probe.hpp"
#include "platform/display/text_measurer.hpp"

namespace glyphtale::platform {

// A picture of a page, once it is in the temporary folder.
struct HtmlPicture {
  std::string file;
  ImageSize size;
};

// What the page asks of whoever shows it.
struct HtmlPainterHooks {
  // An image address, resolved against the page; called once per address.
  std::function<void(const std::string& url)> wantsImage;
  // A link the player tapped, resolved against the page.
  std::function<void(const std::string& url)> tappedLink;
};

// The engine's side of the HTML/CSS engine: measures text with our measurer and paints what the
// page draws as display objects (rects, texts, pictures) into one group, which the backend's
// renderer draws like anything else. It reads no file and fetches nothing itself.
class HtmlPainter : public litehtml::document_container {
 public:
  HtmlPainter(std::shared_ptr<const TextMeasurer> measurer, HtmlPainterHooks hooks);
  HtmlPainter(const HtmlPainter&) = delete;
  HtmlPainter& operator=(const HtmlPainter&) = delete;
  virtual ~HtmlPainter() = default;  // NOLINT: the engine's base has a protected one

  void setViewport(int width, int height) {
    width_ = width;
    height_ = height;
  }
  void setBaseAddress(std::string base) { base_ = std::move(base); }
  const std::string& baseAddress() const { return base_; }
  // Resolves a page's reference against its base address.
  std::string resolve(const std::string& reference) const;
  // Draws into `into` from now on (nullptr: nowhere).
  void setTarget(std::shared_ptr<Group> into) { target_ = std::move(into); }
  void addPicture(const std::string& url, HtmlPicture picture) {
    pictures_[url] = std::move(picture);
  }
  void forgetPictures() { pictures_.clear(); }

  litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                 litehtml::font_style italic, unsigned int decoration,
                                 litehtml::font_metrics* fm) override;
  void delete_font(litehtml::uint_ptr hFont) override;
  int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
  void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                 litehtml::web_color color, const litehtml::position& pos) override;
  int pt_to_px(int pt) const override { return pt * 96 / 72; }
  int get_default_font_size() const override { return 16; }
  const litehtml::tchar_t* get_default_font_name() const override { return ""; }
  void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
  void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                  bool redraw_on_ready) override;
  void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                      litehtml::size& sz) override;
  void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
  void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                    const litehtml::position& draw_pos, bool root) override;
  void set_caption(const litehtml::tchar_t*) override {}
  void set_base_url(const litehtml::tchar_t*) override;
  void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) override;
  void set_cursor(const litehtml::tchar_t*) override {}
  void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
  // Style sheets from elsewhere are never fetched: a page styles itself inline.
  void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
  void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
  void del_clip() override {}
  void get_client_rect(litehtml::position& client) const override;
  std::shared_ptr<litehtml::element> create_element(
      const litehtml::tchar_t*, const litehtml::string_map&,
      const std::shared_ptr<litehtml::document>&) override {
    return nullptr;
  }
  void get_media_features(litehtml::media_features& media) const override;
  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

 private:
  struct Font {
    double size;
    bool underline;
  };
  std::string resolveFrom(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl) const;
  void fillBox(const litehtml::position& box, litehtml::web_color color);

  // Our measurer behind a memory: a page measures the same words many times, and every text
  // it draws measures itself once more.
  std::shared_ptr<const TextMeasurer> measurer_;
  HtmlPainterHooks hooks_;
  std::shared_ptr<Group> target_;
  std::map<litehtml::uint_ptr, Font> fonts_;
  litehtml::uint_ptr nextFont_ = 1;
  std::map<std::string, HtmlPicture> pictures_;
  std::map<std::string, bool> asked_;
  std::string base_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace glyphtale::platform
