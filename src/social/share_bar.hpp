#pragma once

#include <memory>

#include "foundation/ui_context.hpp"
#include "platform/display/group.hpp"
#include "social/share_helpers.hpp"

namespace glyphtale {

// The info screen's share bar: the mail and social-post share icons side by side, low on the
// screen above the banner room, sharing the default message.
std::shared_ptr<platform::Group> createShareBar(const UiContext& ui, ShareHelpers& helpers);

}  // namespace glyphtale
