#pragma once

#include <functional>
#include <string_view>

namespace glyphtale {

// The app's console. `print` is the everyday line, silenced in release builds from the start;
// `printNow` always writes.
class Console {
 public:
  using Sink = std::function<void(std::string_view line)>;

  explicit Console(Sink sink, bool silenced = false);

  void print(std::string_view line) const;
  void printNow(std::string_view line) const;

  bool isSilenced() const { return silenced_; }

 private:
  Sink sink_;
  bool silenced_;
};

}  // namespace glyphtale
