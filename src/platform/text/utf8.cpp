/*
 * Decodes UTF-8 one code point at a time in a single loop, forEachChar, on which validation,
 * repair, counting, slicing, splitting and case mapping are built. The loop hands its callback the
 * code point together with the bytes it came from, and an empty byte view is the one sign of a
 * malformed byte. Composition works on whole texts instead, so it repairs its input through
 * sanitize first.
 */
#include "platform/text/utf8.hpp"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>

#include "platform/text/special_casing.hpp"

namespace glyphtale::platform::utf8 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

const utf8proc_uint8_t* bytesOf(std::string_view text) {
  return reinterpret_cast<const utf8proc_uint8_t*>(text.data());
}

// Calls f(codePoint, bytes) for each character; a malformed byte is one character, U+FFFD.
template <typename F>
void forEachChar(std::string_view text, F&& f) {
  std::size_t i = 0;
  while (i < text.size()) {
    utf8proc_int32_t cp = 0;
    const auto n =
        utf8proc_iterate(bytesOf(text) + i, static_cast<utf8proc_ssize_t>(text.size() - i), &cp);
    // Only one byte is skipped after a failure, so decoding picks up again at the next good
    // character: in E2 82 41 the cut-off E2 fails, then the stray 82 fails, then 41 decodes as A,
    // which makes three characters.
    if (n <= 0) {
      // The code point alone could not mark the error: a genuine U+FFFD in the text arrives with
      // its own three bytes, EF BF BD, and counts as valid.
      f(kReplacement, std::string_view{});
      ++i;
      continue;
    }
    f(static_cast<char32_t>(cp), text.substr(i, static_cast<std::size_t>(n)));
    i += static_cast<std::size_t>(n);
  }
}

void appendCodePoint(std::string& out, char32_t cp) {
  utf8proc_uint8_t buffer[4];
  const auto n = utf8proc_encode_char(static_cast<utf8proc_int32_t>(cp), buffer);
  out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
}

// Well-formed characters are copied byte for byte; just the malformed ones, which have no bytes to
// copy, are encoded anew as U+FFFD.
void appendChar(std::string& out, char32_t cp, std::string_view bytes) {
  if (bytes.empty()) {
    appendCodePoint(out, cp);
  } else {
    out.append(bytes);
  }
}

// Each character through its full mapping when it has one, else through the one-to-one mapping.
std::string mapCase(std::string_view text, const MultiCharMapping* (*expansion)(char32_t),
                    utf8proc_int32_t (*single)(utf8proc_int32_t)) {
  std::string out;
  out.reserve(text.size());
  // The bytes can be ignored here because a malformed one already arrives as U+FFFD, which has no
  // case and so passes through the mapping as itself.
  forEachChar(text, [&](char32_t cp, std::string_view) {
    if (const auto* mapping = expansion(cp)) {
      for (char32_t to : mapping->to) {
        if (to != 0) appendCodePoint(out, to);
      }
    } else {
      appendCodePoint(out, static_cast<char32_t>(single(static_cast<utf8proc_int32_t>(cp))));
    }
  });
  return out;
}

}  // namespace

bool isValid(std::string_view text) {
  bool valid = true;
  forEachChar(text, [&](char32_t, std::string_view bytes) { valid = valid && !bytes.empty(); });
  return valid;
}

std::string sanitize(std::string_view text) {
  std::string out;
  // A first guess, not a limit: each malformed byte grows to the three bytes of U+FFFD.
  out.reserve(text.size());
  forEachChar(text, [&](char32_t cp, std::string_view bytes) { appendChar(out, cp, bytes); });
  return out;
}

std::size_t length(std::string_view text) {
  std::size_t count = 0;
  forEachChar(text, [&](char32_t, std::string_view) { ++count; });
  return count;
}

std::string substring(std::string_view text, std::size_t start, std::size_t count) {
  std::string out;
  std::size_t index = 0;
  forEachChar(text, [&](char32_t cp, std::string_view bytes) {
    // Written as a subtraction because start + count would wrap for the default count: with start
    // 2 and npos the sum is 1 and nothing would match. The test of index >= start has to come
    // first to keep the subtraction from wrapping too.
    if (index >= start && index - start < count) appendChar(out, cp, bytes);
    ++index;
  });
  return out;
}

std::vector<std::string> characters(std::string_view text) {
  std::vector<std::string> out;
  forEachChar(text, [&](char32_t cp, std::string_view bytes) {
    std::string one;
    appendChar(one, cp, bytes);
    out.push_back(std::move(one));
  });
  return out;
}

std::vector<std::string> graphemes(std::string_view text) {
  std::vector<std::string> out;
  // Has to live across the whole walk: some breaks depend on more than the two neighbouring code
  // points, such as flags, where regional indicators pair up two by two.
  utf8proc_int32_t state = 0;
  char32_t previous = 0;
  forEachChar(text, [&](char32_t cp, std::string_view bytes) {
    // Asked for the first character too, so that the state knows what the cluster began with.
    const bool breaks = utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(previous),
                                                         static_cast<utf8proc_int32_t>(cp), &state);
    // The check for an empty list guarantees that out.back() exists for the first character,
    // whatever the break rule answers. For e, U+0301, x the accent joins the e and the x opens a
    // second cluster.
    if (breaks || out.empty()) out.emplace_back();
    appendChar(out.back(), cp, bytes);
    previous = cp;
  });
  return out;
}

std::string toUpper(std::string_view text) {
  return mapCase(text, upperExpansion, utf8proc_toupper);
}

std::string toLower(std::string_view text) {
  return mapCase(text, lowerExpansion, utf8proc_tolower);
}

std::string normalizeNfc(std::string_view text) {
  // utf8proc_map fails on the whole text if any part of it is malformed, so the repair comes
  // first.
  const std::string clean = sanitize(text);
  utf8proc_uint8_t* raw = nullptr;
  const auto n = utf8proc_map(bytesOf(clean), static_cast<utf8proc_ssize_t>(clean.size()), &raw,
                              static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  // utf8proc allocates the result with malloc, so it must go back through free. Taking ownership
  // before the error check covers both ways out; a null pointer is simply not freed.
  const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(raw, &std::free);
  // Sanitised text cannot be rejected; only running out of memory ends here.
  if (n < 0) return clean;
  return std::string(reinterpret_cast<const char*>(owned.get()), static_cast<std::size_t>(n));
}

}  // namespace glyphtale::platform::utf8
