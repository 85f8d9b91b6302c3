#include "platform/runtime/text_input.hpp"

#include <utility>

namespace glyphtale::platform {

TextInput::FocusId TextInput::focus(Receiver receiver) {
  receiver_ = std::move(receiver);
  holder_ = next_++;
  return holder_;
}

void TextInput::release(FocusId id) {
  if (id == 0 || id != holder_) return;
  holder_ = 0;
  receiver_ = nullptr;
}

void TextInput::deliverQueued() {
  // Input queued by a receiver waits for the next step, like touches.
  for (const TextInputEvent& event : std::exchange(queued_, {})) {
    if (!active()) continue;
    // A copy: the receiver may give the focus away, or take it again, while it runs.
    const Receiver receiver = receiver_;
    if (receiver) receiver(event);
  }
}

}  // namespace glyphtale::platform
