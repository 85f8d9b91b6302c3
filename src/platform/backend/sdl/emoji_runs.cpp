/*
 * Cuts a line of UTF-8 into alternating text and emoji runs that together cover every byte in
 * order. At each position three code points are decoded, and startsEmoji judges from them whether
 * an emoji begins there. If so, an inner loop stretches it over modifiers, joined characters and
 * the second half of a flag; if not, the one character is text. Neighbouring pieces of the same
 * kind grow into one run. The runs are views, so the caller's text must outlive them.
 */
#include "platform/backend/sdl/emoji_runs.hpp"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace glyphtale::platform {

namespace {

// Both ends are included.
struct Range {
  std::int32_t first;
  std::int32_t last;
};

// Emoji_Presentation of Unicode's emoji-data 15.0, contiguous ranges merged.
constexpr std::array<Range, 81> kEmojiPresentation{{
    {0x231A, 0x231B},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},   {0x23F3, 0x23F3},
    {0x25FD, 0x25FE},   {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},
    {0x2693, 0x2693},   {0x26A1, 0x26A1},   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},
    {0x26C4, 0x26C5},   {0x26CE, 0x26CE},   {0x26D4, 0x26D4},   {0x26EA, 0x26EA},
    {0x26F2, 0x26F3},   {0x26F5, 0x26F5},   {0x26FA, 0x26FA},   {0x26FD, 0x26FD},
    {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},   {0x274C, 0x274C},
    {0x274E, 0x274E},   {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},
    {0x27B0, 0x27B0},   {0x27BF, 0x27BF},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},
    {0x2B55, 0x2B55},   {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E},
    {0x1F191, 0x1F19A}, {0x1F1E6, 0x1F1FF}, {0x1F201, 0x1F201}, {0x1F21A, 0x1F21A},
    {0x1F22F, 0x1F22F}, {0x1F232, 0x1F236}, {0x1F238, 0x1F23A}, {0x1F250, 0x1F251},
    {0x1F300, 0x1F320}, {0x1F32D, 0x1F335}, {0x1F337, 0x1F37C}, {0x1F37E, 0x1F393},
    {0x1F3A0, 0x1F3CA}, {0x1F3CF, 0x1F3D3}, {0x1F3E0, 0x1F3F0}, {0x1F3F4, 0x1F3F4},
    {0x1F3F8, 0x1F43E}, {0x1F440, 0x1F440}, {0x1F442, 0x1F4FC}, {0x1F4FF, 0x1F53D},
    {0x1F54B, 0x1F54E}, {0x1F550, 0x1F567}, {0x1F57A, 0x1F57A}, {0x1F595, 0x1F596},
    {0x1F5A4, 0x1F5A4}, {0x1F5FB, 0x1F64F}, {0x1F680, 0x1F6C5}, {0x1F6CC, 0x1F6CC},
    {0x1F6D0, 0x1F6D2}, {0x1F6D5, 0x1F6D7}, {0x1F6DC, 0x1F6DF}, {0x1F6EB, 0x1F6EC},
    {0x1F6F4, 0x1F6FC}, {0x1F7E0, 0x1F7EB}, {0x1F7F0, 0x1F7F0}, {0x1F90C, 0x1F93A},
    {0x1F93C, 0x1F945}, {0x1F947, 0x1F9FF}, {0x1FA70, 0x1FA7C}, {0x1FA80, 0x1FA88},
    {0x1FA90, 0x1FABD}, {0x1FABF, 0x1FAC5}, {0x1FACE, 0x1FADB}, {0x1FAE0, 0x1FAE8},
    {0x1FAF0, 0x1FAF8},
}};

constexpr std::int32_t kZwj = 0x200D;
constexpr std::int32_t kEmojiSelector = 0xFE0F;
constexpr std::int32_t kKeycap = 0x20E3;

bool hasEmojiPresentation(std::int32_t cp) {
  // Finds the first range that starts after cp, so only the one before it can hold cp; this needs
  // the table sorted and without overlaps. For 0x231C that is 0x231A to 0x231B, whose end lies
  // below it, so the answer is no.
  auto it = std::upper_bound(kEmojiPresentation.begin(), kEmojiPresentation.end(), cp,
                             [](std::int32_t v, const Range& r) { return v < r.first; });
  return it != kEmojiPresentation.begin() && cp <= std::prev(it)->last;
}

bool isKeycapBase(std::int32_t cp) {
  return (cp >= '0' && cp <= '9') || cp == '#' || cp == '*';
}

// Characters that belong to the emoji before them.
bool isEmojiModifier(std::int32_t cp) {
  // The two ranges are the skin tones and the tag characters. A skin tone with no emoji before it
  // still starts one, as the table holds it too.
  return cp == kEmojiSelector || cp == kKeycap || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
         (cp >= 0xE0020 && cp <= 0xE007F);
}

struct Decoded {
  std::int32_t cp = -1;  // -1: a malformed byte, or past the end
  std::size_t size = 0;
};

Decoded decodeAt(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return {};
  utf8proc_int32_t cp = -1;
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data() + pos);
  const auto n = utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size() - pos), &cp);
  // Counts a malformed byte as one byte long, so that the caller moves past it and keeps it as
  // text; a size of 0 would leave its loop standing still.
  if (n <= 0) return {-1, 1};
  return {cp, static_cast<std::size_t>(n)};
}

bool startsEmoji(std::int32_t cp, std::int32_t next, std::int32_t afterNext) {
  if (cp < 0) return false;
  if (hasEmojiPresentation(cp)) return true;
  // Decided before the general selector rule: a digit with U+FE0F alone stays text, and becomes an
  // emoji only when U+20E3 follows.
  if (isKeycapBase(cp)) return next == kKeycap || (next == kEmojiSelector && afterNext == kKeycap);
  // The lower bound keeps ASCII characters as text even with a selector after them.
  return next == kEmojiSelector && cp >= 0xA9;
}

}  // namespace

std::vector<TextRun> splitEmojiRuns(std::string_view text) {
  std::vector<TextRun> runs;
  auto add = [&](std::size_t from, std::size_t to, bool emoji) {
    if (to <= from) return;
    if (!runs.empty() && runs.back().emoji == emoji) {
      // Stretches the last run up to the new end. This works because pieces arrive in order and
      // without gaps.
      runs.back().text =
          std::string_view(runs.back().text.data(), text.data() + to - runs.back().text.data());
    } else {
      runs.push_back({text.substr(from, to - from), emoji});
    }
  };

  std::size_t pos = 0;
  while (pos < text.size()) {
    const Decoded here = decodeAt(text, pos);
    const Decoded next = decodeAt(text, pos + here.size);
    const Decoded afterNext = decodeAt(text, pos + here.size + next.size);
    if (!startsEmoji(here.cp, next.cp, afterNext.cp)) {
      add(pos, pos + here.size, false);
      pos += here.size;
      continue;
    }
    // One emoji: its modifiers, and whatever a ZWJ joins on (with that one's modifiers).
    std::size_t end = pos + here.size;
    while (end < text.size()) {
      const Decoded d = decodeAt(text, end);
      if (isEmojiModifier(d.cp)) {
        end += d.size;
      } else if (d.cp == kZwj) {
        // The joined character is not put to startsEmoji, since some, such as U+2640, are not
        // emoji by default. U+1F469, a ZWJ and U+1F4BB make one emoji of 4 + 3 + 4 = 11 bytes. A
        // ZWJ with nothing readable after it is left out and becomes text.
        const Decoded joined = decodeAt(text, end + d.size);
        if (joined.cp < 0) break;
        end += d.size + joined.size;
      } else if (here.cp >= 0x1F1E6 && here.cp <= 0x1F1FF && d.cp >= 0x1F1E6 && d.cp <= 0x1F1FF &&
                 end == pos + here.size) {
        end += d.size;  // the second regional indicator of a flag
      } else {
        // A third regional indicator in a row ends up here, so four of them are read as two flags,
        // which add then puts in one run.
        break;
      }
    }
    add(pos, end, true);
    pos = end;
  }
  return runs;
}

}  // namespace glyphtale::platform
