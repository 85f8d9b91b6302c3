#include "promotion/single_byte_text.hpp"

#include <cstddef>
#include <cstdint>

namespace glyphtale {
namespace {

// The low bits a lead byte keeps and the continuation bytes it takes; none for a byte that
// stands for itself.
struct Lead {
  std::uint32_t mask = 0;
  std::size_t follow = 0;
};

Lead leadOf(unsigned char byte) {
  if (byte < 0xC0 || byte >= 0xFE) return {0xFF, 0};
  if (byte < 0xE0) return {0x1F, 1};
  if (byte < 0xF0) return {0x0F, 2};
  if (byte < 0xF8) return {0x07, 3};
  if (byte < 0xFC) return {0x03, 4};
  return {0x01, 5};
}

void appendUtf8(std::string& out, std::uint32_t codePoint) {
  if (codePoint < 0x80) {
    out.push_back(static_cast<char>(codePoint));
  } else {
    out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  }
}

}  // namespace

std::string toSingleByteText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i++]);
    const Lead lead = leadOf(byte);
    // A character cut off by the end of the text is dropped.
    if (lead.follow > text.size() - i) break;
    std::uint32_t codePoint = byte & lead.mask;
    for (std::size_t k = 0; k < lead.follow; ++k) {
      codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i++]) & 0x3Fu);
    }
    if (codePoint < 255) appendUtf8(out, codePoint);
  }
  return out;
}

}  // namespace glyphtale
