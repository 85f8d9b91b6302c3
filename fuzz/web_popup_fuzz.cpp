// Feeds the web popup's page loading what an ad server could send: the bytes are laid out as the
// page of a web address, through the page checks, the HTML/CSS engine and the painter.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/native/web_popup.hpp"
#include "platform/runtime/runtime.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static glyphtale::platform::Runtime runtime;
  glyphtale::platform::WebPopup popup(runtime);
  const std::string page(reinterpret_cast<const char*>(data), size);
  popup.showPage(page, "https://127.0.0.1/ad");
  return 0;
}
