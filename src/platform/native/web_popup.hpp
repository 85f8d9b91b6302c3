#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/geometry.hpp"
#include "platform/display/group.hpp"

namespace litehtml {
class context;
class document;
}  // namespace litehtml

namespace glyphtale::platform {

class HtmlPainter;
class Runtime;

// Asked before the popup loads any address (its first page included); true loads it in the
// popup, false refuses and leaves the caller to act on it.
using WebAddressHandler = std::function<bool(const std::string& url)>;

// An HTML view drawn in the game's window over a box of content units, above everything else.
// It loads a page file of the temporary folder and, when the handler lets it, web addresses;
// it reaches no other local file. Scripts never run; pictures come over http and https only.
// Its drawing is display objects, so the backend's renderer draws it like the rest and a page
// that does not change is drawn again without being laid out again.
class WebPopup {
 public:
  explicit WebPopup(Runtime& runtime);
  ~WebPopup();
  WebPopup(const WebPopup&) = delete;
  WebPopup& operator=(const WebPopup&) = delete;

  // Opens the popup on `page` with "?" + `query` appended to its address when that is not empty.
  // A popup already open is closed first.
  void show(const Bounds& box, std::string_view page, std::string_view query,
            WebAddressHandler handler, bool background = false);
  void close();
  bool isShown() const { return static_cast<bool>(view_); }

  // The address of the page in the popup, empty before one loaded.
  const std::string& address() const { return address_; }
  // The group the page draws into; nullptr while closed.
  const std::shared_ptr<Group>& view() const { return view_; }
  // Layouts made since start: a frame that redraws a still page adds none.
  std::size_t layouts() const { return layouts_; }

  // Lays `html` out as the page at `address`, as a load does once the handler let it (for the
  // benchmark and the fuzz target). False when the page is refused.
  bool showPage(const std::string& html, const std::string& address);

 private:
  void navigate(const std::string& url);
  void load(const std::string& url);
  void layout();
  void fetchImage(const std::string& url);
  void tap(double x, double y, bool down);

  Runtime& runtime_;
  std::unique_ptr<litehtml::context> context_;
  std::unique_ptr<HtmlPainter> painter_;
  std::shared_ptr<litehtml::document> document_;
  std::shared_ptr<Group> view_;
  std::shared_ptr<Group> content_;
  WebAddressHandler handler_;
  Bounds box_;
  std::string page_;
  std::string address_;
  std::string pendingLink_;
  // Bumped by every open, load and close, so that a late answer finds it moved on.
  std::uint64_t generation_ = 0;
  std::size_t layouts_ = 0;
  std::size_t images_ = 0;
  std::vector<std::string> imageFiles_;
  // Held weakly by answers and touches that may outlive the popup.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace glyphtale::platform
