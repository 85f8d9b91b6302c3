/*
 * Fills named placeholders in share texts, once as plain text and once as HTML. Both forms build a
 * table of names and finished values and pass it to the same fill step, so they differ only in how
 * the values are prepared and which names they know.
 */
#include "foundation/share_texts.hpp"

#include <array>
#include <utility>

#include "foundation/html_escape.hpp"

namespace glyphtale {

namespace {

// The name is a view of a literal, but the value is owned because anchors and escaped titles are
// built on the spot.
struct Placeholder {
  std::string_view name;
  std::string value;
};

// Every occurrence, left to right; what was inserted is not searched again.
void replaceAll(std::string& text, std::string_view name, std::string_view value) {
  std::size_t at = text.find(name);
  while (at != std::string::npos) {
    text.replace(at, name.size(), value);
    // Resuming after the inserted value makes the loop end even when the value contains the name:
    // replacing X by XX in "aXb" finds 1 and goes on from 3.
    at = text.find(name, at + value.size());
  }
}

std::string anchor(std::string_view link) {
  const std::string escaped = escapeHtml(link);
  return "<a href=\"" + escaped + "\">" + escaped + "</a>";
}

template <std::size_t N>
std::string fill(std::string text, const std::array<Placeholder, N>& placeholders) {
  // Each pass searches the whole text, so a later name inside an earlier value is filled as well.
  for (const Placeholder& p : placeholders) replaceAll(text, p.name, p.value);
  return text;
}

}  // namespace

std::string replacePlaceholder(std::string text, std::string_view name, std::string_view value) {
  replaceAll(text, name, value);
  return text;
}

std::string replaceMessage(const Options& options, const Texts& lang,
                           std::optional<std::string_view> text) {
  // The closing X keeps the names apart: XFBLINKX does not match the beginning of XFBLINKIOSX.
  const std::array<Placeholder, 10> placeholders{{
      {"XSMSLINKIOSX", options.smsAppUrliOS},
      {"XSMSLINKANDROIDX", options.smsAppUrlAndroid},
      {"XITUNESLINKX", options.appUrliOS},
      {"XGENERALLINKX", options.appUrl},
      {"XFBLINKX", options.fbUrl},
      {"XFBLINKIOSX", options.appUrliOS},
      {"XFBLINKANDROIDX", options.appUrlAndroid},
      {"XTWITTERINKX", options.twitterUrl},
      {"XTWITTERLINKX", options.twitterUrl},
      {"XTITLEX", lang.get("title")},
  }};
  return fill(text ? std::string(*text) : lang.get("tellafriendmessage"), placeholders);
}

std::string replaceMessageAHref(const Options& options, const Texts& lang,
                                std::optional<std::string_view> text) {
  // Only the inserted values are escaped; the surrounding text is taken as HTML already.
  const std::array<Placeholder, 8> placeholders{{
      {"XFBLINKX", anchor(options.fbUrl)},
      {"XFBLINKIOSX", anchor(options.appUrliOS)},
      {"XFBLINKANDROIDX", anchor(options.appUrlAndroid)},
      {"XTWITTERINKX", anchor(options.twitterUrl)},
      {"XTWITTERLINKX", anchor(options.twitterUrl)},
      {"XTITLEX", escapeHtml(lang.get("title"))},
      {"XITUNESLINKX", anchor(options.appUrliOS)},
      {"XGENERALLINKX", anchor(options.appUrl)},
  }};
  return fill(text ? std::string(*text) : lang.get("tellafriendmessage"), placeholders);
}

}  // namespace glyphtale
