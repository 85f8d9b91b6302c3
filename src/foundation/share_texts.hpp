#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/options.hpp"
#include "foundation/texts.hpp"

namespace glyphtale {

// Every `name` in the text replaced by `value`, literally.
std::string replacePlaceholder(std::string text, std::string_view name, std::string_view value);

// Fills the link and title placeholders of a share text ("XGENERALLINKX", "XTITLEX", ...) with
// the app's links and title, literally. Without a text: the text of tellafriendmessage.
std::string replaceMessage(const Options& options, const Texts& lang,
                           std::optional<std::string_view> text = std::nullopt);

// The same for texts shown as HTML: each link becomes an anchor whose target and text are the
// link, and the title is inserted; what is inserted is escaped. The text-message links are left.
std::string replaceMessageAHref(const Options& options, const Texts& lang,
                                std::optional<std::string_view> text = std::nullopt);

}  // namespace glyphtale
