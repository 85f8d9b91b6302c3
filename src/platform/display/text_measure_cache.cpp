#include "platform/display/text_measure_cache.hpp"

#include <cstddef>
#include <cstring>

namespace glyphtale::platform {
namespace {

// Beyond this many texts the memory is dropped and refilled: a page of distinct words must not
// grow it without end.
constexpr std::size_t kMaxTexts = 8192;

template <class T>
void appendNumber(std::string& key, T value) {
  char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  key.append(bytes, sizeof bytes);
}

}  // namespace

TextSize TextMeasureCache::measure(std::string_view text, std::string_view font, double size,
                                   double wrapWidth, double lineHeight) const {
  // The text's length first, so that no text and font run into each other.
  key_.clear();
  appendNumber(key_, text.size());
  key_.append(text).append(font);
  appendNumber(key_, size);
  appendNumber(key_, wrapWidth);
  appendNumber(key_, lineHeight);
  if (const auto known = sizes_.find(key_); known != sizes_.end()) return known->second;
  const TextSize measured =
      measurer_ ? measurer_->measure(text, font, size, wrapWidth, lineHeight) : TextSize{};
  if (sizes_.size() >= kMaxTexts) sizes_.clear();
  sizes_.emplace(key_, measured);
  return measured;
}

}  // namespace glyphtale::platform
