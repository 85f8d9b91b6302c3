#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace glyphtale::platform {

// What the keyboard gives a text box: typed text (UTF-8, as the system composed it) or the
// deletion of the character before the caret.
struct TextInputEvent {
  enum class Kind { Text, Backspace };
  Kind kind = Kind::Text;
  std::string text{};
};

// Where typed text goes: to one receiver at a time, the last one that took the focus. The
// window turns the system's text input on only while someone holds it; typing with nobody
// holding it goes nowhere.
class TextInput {
 public:
  using Receiver = std::function<void(const TextInputEvent&)>;
  using FocusId = std::uint64_t;

  // Takes the focus from whoever held it.
  FocusId focus(Receiver receiver);
  // Drops the focus if `id` still holds it; a stale id changes nothing.
  void release(FocusId id);
  bool active() const { return holder_ != 0; }
  bool holds(FocusId id) const { return id != 0 && id == holder_; }

  void queue(TextInputEvent event) { queued_.push_back(std::move(event)); }
  // Gives the queued input, in order, to whoever holds the focus as each one is delivered.
  void deliverQueued();

 private:
  std::vector<TextInputEvent> queued_;
  Receiver receiver_;
  FocusId holder_ = 0;
  FocusId next_ = 1;
};

}  // namespace glyphtale::platform
