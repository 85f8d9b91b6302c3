#pragma once

#include <functional>
#include <string_view>

namespace glyphtale {

// The app's console. `print` is the everyday line, silenced in release builds once the options
// module has set the console up; `printNow` always writes.
class Console {
 public:
  using Sink = std::function<void(std::string_view line)>;

  explicit Console(Sink sink);

  void print(std::string_view line) const;
  void printNow(std::string_view line) const;

  void setSilenced(bool silenced) { silenced_ = silenced; }
  bool isSilenced() const { return silenced_; }

 private:
  Sink sink_;
  bool silenced_ = false;
};

}  // namespace glyphtale
