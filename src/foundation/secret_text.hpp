#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace glyphtale {

// A secret (a key or a token) that must never reach a console, a log or a file. It has no
// stream output and no conversion to text: the one way in is `reveal`, at the call that sends it.
class SecretText {
 public:
  SecretText() = default;
  explicit SecretText(std::string value) : value_(std::move(value)) {}

  bool empty() const { return value_.empty(); }
  const std::string& reveal() const { return value_; }

 private:
  std::string value_;
};

}  // namespace glyphtale
