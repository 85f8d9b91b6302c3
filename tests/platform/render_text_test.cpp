/*
 * Checks how text is cut into emoji and plain runs, and how lines are broken and measured in
 * loaded fonts. The run cases only compare strings, while the measuring cases share a fixture that
 * opens the SDL library and hands one font catalog to both breakText and the measurer, so that the
 * two can be compared. Most widths are held to bounds and ratios, because exact advances depend on
 * the font that gets loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/sdl/emoji_runs.hpp"
#include "platform/backend/sdl/font_catalog.hpp"
#include "platform/backend/sdl/sdl_library.hpp"
#include "platform/backend/sdl/text_layout.hpp"
#include "platform/backend/sdl/ttf_text_measurer.hpp"

namespace glyphtale::platform {
namespace {

// Runs as "t:..." and "e:..." for reading.
std::vector<std::string> runs(std::string_view text) {
  std::vector<std::string> out;
  for (const TextRun& r : splitEmojiRuns(text)) {
    // The prefix puts kind and bytes into one string, so a single vector comparison checks both.
    out.push_back((r.emoji ? "e:" : "t:") + std::string(r.text));
  }
  return out;
}

TEST(EmojiRuns, CutWhereTheEmojiFontMustDraw) {
  using V = std::vector<std::string>;
  struct Case {
    const char* text;
    V want;
  };
  // The cases also fix merging: neighbouring emoji share one run, so thumb, tone and flag give a
  // single entry, and empty text gives no run at all.
  for (const Case& c : {
           Case{"plain text", V{"t:plain text"}},
           Case{"", V{}},
           Case{"fire \xF0\x9F\x94\xA5 truck", V{"t:fire ", "e:\xF0\x9F\x94\xA5", "t: truck"}},
           // A family: three people joined by ZWJ are one emoji.
           Case{"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7!",
                V{"e:\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7",
                  "t:!"}},
           // A thumb with a skin tone, then a flag of two regional indicators.
           Case{"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD\xF0\x9F\x87\xA9\xF0\x9F\x87\xB0",
                V{"e:\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD\xF0\x9F\x87\xA9\xF0\x9F\x87\xB0"}},
           // A heart is text unless it asks for the emoji form.
           Case{"I \xE2\x9D\xA4 you", V{"t:I \xE2\x9D\xA4 you"}},
           Case{"I \xE2\x9D\xA4\xEF\xB8\x8F you",
                V{"t:I ", "e:\xE2\x9D\xA4\xEF\xB8\x8F", "t: you"}},
           // A keycap, while a bare digit stays text.
           Case{"1 and 1\xEF\xB8\x8F\xE2\x83\xA3", V{"t:1 and ", "e:1\xEF\xB8\x8F\xE2\x83\xA3"}},
           // Letters with accents and malformed bytes are text.
           Case{"\xC3\xA6\xC3\xB8\xC3\xA5 \xFF", V{"t:\xC3\xA6\xC3\xB8\xC3\xA5 \xFF"}},
       }) {
    EXPECT_EQ(runs(c.text), c.want) << c.text;
  }
}

class TextMeasureTest : public ::testing::Test {
 protected:
  // The members are already built when this runs; a null library ends the test before its body
  // starts.
  void SetUp() override { ASSERT_NE(library_, nullptr); }
  // Declared first, so it opens before the catalog and the measurer are built and is destroyed
  // after them.
  std::unique_ptr<SdlLibrary> library_ = SdlLibrary::open(0);
  std::shared_ptr<FontCatalog> fonts_ = std::make_shared<FontCatalog>();
  TtfTextMeasurer measurer_{fonts_};
};

TEST_F(TextMeasureTest, WrapsAtBlanksWithinTheWidth) {
  const std::string text = "the quick brown fox jumps over the lazy dog";
  const TextLines lines = breakText(*fonts_, text, {.size = 16, .wrapWidth = 90});
  ASSERT_GT(lines.lines.size(), 2u);
  for (std::string_view line : lines.lines) {
    // Measured again without a wrap width, so it is the line's natural width that must fit into
    // 90.
    EXPECT_LE(breakText(*fonts_, line, {.size = 16}).width, 90.0) << line;
    EXPECT_NE(line.front(), ' ');
  }
  const TextSize size = measurer_.measure(text, "", 16, 90, 0);
  // The last argument of measure is the line height; with 0 the height has to equal the one
  // breakText arrives at.
  EXPECT_DOUBLE_EQ(size.height, lines.height());
  EXPECT_LE(size.width, 90.0);
}

TEST_F(TextMeasureTest, LongWordStandsAloneAndBreaksAreKept) {
  const TextLines lines =
      breakText(*fonts_, "a extraordinarily b\nc", {.size = 16, .wrapWidth = 40});
  // The lines are "a", "extraordinarily", "b" and "c": the long word is neither split nor joined
  // to a neighbour, and the newline still ends the line of "b".
  ASSERT_EQ(lines.lines.size(), 4u);
  EXPECT_EQ(lines.lines[1], "extraordinarily");
  EXPECT_GT(lines.width, 40.0);
  EXPECT_EQ(lines.lines[3], "c");
}

TEST_F(TextMeasureTest, SizeGrowsWithTheTextAndTheLineHeightCounts) {
  const TextSize one = measurer_.measure("Play", "", 20, 0, 0);
  const TextSize two = measurer_.measure("Play Play", "", 20, 0, 0);
  const TextSize big = measurer_.measure("Play", "", 40, 0, 0);
  EXPECT_GT(one.width, 20.0);
  // More than double, because the blank between the words has a width too.
  EXPECT_GT(two.width, 2 * one.width);
  EXPECT_NEAR(big.width, 2 * one.width, 1.0);
  EXPECT_NEAR(big.height, 2 * one.height, 1.0);
  // Three lines at a given line height of 30 make 90, whatever height the font itself would ask
  // for.
  EXPECT_DOUBLE_EQ(measurer_.measure("a\nb\nc", "", 20, 0, 30).height, 90.0);
  // An emoji takes about a square of the text's size.
  const TextSize emoji = measurer_.measure("\xF0\x9F\x94\xA5", "", 20, 0, 0);
  EXPECT_NEAR(emoji.width, 25.0, 5.0);
}

TEST_F(TextMeasureTest, UnknownFontFallsBackToTheDefault) {
  // Whatever name is asked for, this catalog is sent to a file that does not exist.
  FontCatalog missing([](std::string_view) { return std::filesystem::path("/no/such/font.ttf"); });
  testing::internal::CaptureStderr();
  EXPECT_NE(missing.text("Avenir-Light", 20), nullptr);
  EXPECT_NE(missing.text("Avenir-Light", 30), nullptr);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said.find("font: cannot open /no/such/font.ttf"), 0u);
  // The first newline is also the last character, so exactly one line was written for the two
  // sizes.
  EXPECT_EQ(said.find('\n'), said.size() - 1);  // once, for every size
  EXPECT_EQ(TtfTextMeasurer(std::make_shared<FontCatalog>()).measure("Play", "x", 20, 0, 0).width,
            measurer_.measure("Play", "y", 20, 0, 0).width);
}

}  // namespace
}  // namespace glyphtale::platform
