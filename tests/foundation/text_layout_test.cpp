/*
 * Covers text layout from the bottom up: wrapping with a made-up measure, then groups of plain and
 * boxed lines built in a started app, then upper-casing, scaling to a box, shuffling and joining
 * lists. The wrapping cases need no fonts because the caller passes in the function that measures
 * a text. The shuffle tests also check the state in which the runtime's random generator is left.
 */
#include "foundation/text_layout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "foundation/boxed_text.hpp"
#include "foundation/fit_to_box.hpp"
#include "foundation/list_helpers.hpp"
#include "foundation/text_case.hpp"
#include "foundation/ui_fixture.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"
#include "platform/text/utf8.hpp"

namespace glyphtale {
namespace {

// Ten units a character.
double tenPerCharacter(std::string_view text) {
  return 10.0 * static_cast<double>(platform::utf8::length(text));
}

struct WrapCase {
  const char* name;
  const char* text;
  double width;
  // The second member of a WrappedLine marks the empty line left in front of a word that is too
  // long. The boxed layout uses it to leave that gap out.
  std::vector<WrappedLine> lines;
};

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksAsAPersonWould) {
  const WrapCase& c = GetParam();
  EXPECT_EQ(wrapLines(c.text, c.width, tenPerCharacter), c.lines);
}

// At ten units a character, "one two " is exactly 80 wide and still fits, while "three" would make
// it 130. The Danish case has 8 characters but 14 bytes in its first line, so counting bytes would
// break it too early. "extraordinarily " needs 160 of 50 units: the word stays whole, after an
// empty marked line. A paragraph holding only a blank keeps its line, an empty one disappears.
INSTANTIATE_TEST_SUITE_P(
    Cases, Wrapping,
    ::testing::Values(
        WrapCase{"words", "one two three", 80, {{"one two "}, {"three"}}},
        WrapCase{
            "blankLineBetweenParagraphs", "first\n \nsecond", 100, {{"first"}, {""}, {"second"}}},
        WrapCase{"emptyParagraphsDropped", "first\n\n\nsecond", 100, {{"first"}, {"second"}}},
        WrapCase{"afterAHyphen", "well-known fact", 60, {{"well-"}, {"known "}, {"fact"}}},
        WrapCase{"overlongFirstWord",
                 "extraordinarily long",
                 50,
                 {{"", true}, {"extraordinarily "}, {"long"}}},
        WrapCase{"leadingBlanksDropped", "   hi there", 200, {{"hi there"}}},
        WrapCase{"charactersNotBytes", "æøå æøå æøå", 80, {{"æøå æøå "}, {"æøå"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WrappingEstimate, ATextThatMeasuresNothingStillWraps) {
  // Every width measures 0, so no line ever gets too wide, and any estimate drawn from such a
  // measure must not stop the text from coming out.
  const auto lines = wrapLines("a b c", 100, [](std::string_view) { return 0.0; });
  EXPECT_EQ(lines, (std::vector<WrappedLine>{{"a b c"}}));
}

TEST(WrappingEstimate, CandidatesWithinTheEstimateAreNotMeasured) {
  int measured = 0;
  wrapLines("aa bb cc dd ee ff", 1000, [&](std::string_view text) {
    ++measured;
    return tenPerCharacter(text);
  });
  // Measuring after each of the six words would call the function six times. Fewer than three
  // calls shows that most candidates are accepted on the estimate.
  EXPECT_LT(measured, 3);
}

class TextLayout : public test_support::UiFixture {
 protected:
  void SetUp() override { start(); }

  // The cast is unchecked, so this is only for groups whose children are all plain texts, not
  // boxed ones.
  static std::vector<std::string> textsOf(const platform::Group& group) {
    std::vector<std::string> out;
    for (const auto& child : group.children()) {
      out.push_back(static_cast<const platform::Text&>(*child).text());
    }
    return out;
  }
};

TEST_F(TextLayout, AutoWrappedLinesArePaddedStackedAndCentred) {
  auto group = autoWrappedText(app->ui, {.text = "first\n \nsecond", .size = 10});
  ASSERT_TRUE(group);
  // Two blanks are added on each side of a line. The blank paragraph therefore becomes four blanks
  // and keeps its place in the stack.
  EXPECT_EQ(textsOf(*group), (std::vector<std::string>{"  first  ", "    ", "  second  "}));
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& line = *group->child(i);
    // No line height is given, and size 10 yields steps of 13: the tops lie at 0, 13 and 26 below
    // the first line.
    EXPECT_DOUBLE_EQ(line.contentBounds().yMin - group->child(0)->contentBounds().yMin,
                     13.0 * static_cast<double>(i));
    EXPECT_DOUBLE_EQ(line.x(), app->metrics.cx);
  }
  EXPECT_EQ(autoWrappedText(app->ui, {.text = ""}), nullptr);
}

TEST_F(TextLayout, LeftAlignedLinesStartAtZero) {
  auto group = autoWrappedText(app->ui, {.text = "a b", .leftAligned = true, .lineHeight = 20});
  // Anchor 0 puts the left edge at x, so lines of different lengths start at the same place.
  EXPECT_EQ(group->child(0)->anchorX(), 0.0);
  EXPECT_EQ(group->child(0)->x(), 0.0);
}

TEST_F(TextLayout, BoxedLinesHideTheGapOfAnOverlongWordAndStackFirstOnTop) {
  auto group = wrappedBoxedText(
      app->ui, {.text = "extraordinarily long", .size = 12, .width = 50, .lineHeight = 30});
  ASSERT_TRUE(group);
  // Wrapping yields three lines here, the first being the empty marked one, yet only two boxes are
  // built. The count has to hold before child(1) is read.
  ASSERT_EQ(group->numChildren(), 2u);
  // The lines are in reverse order in the group. Later children are drawn over earlier ones, so
  // the first line covers the second where the boxes overlap.
  const auto& first = static_cast<const BoxedText&>(*group->child(1));
  const auto& second = static_cast<const BoxedText&>(*group->child(0));
  EXPECT_EQ(first.txt->text(), "EXTRAORDINARILY ");
  EXPECT_EQ(second.txt->text(), "LONG");
  EXPECT_DOUBLE_EQ(second.box->contentBounds().yMin - first.box->contentBounds().yMin, 30.0);
}

TEST_F(TextLayout, ABoxedTextSitsOnItsBoxOverAFaintShadow) {
  auto boxed =
      boxedText(app->ui, {.text = "ok", .size = 20, .shadowOffset = 3, .horizontalMargin = 40});
  EXPECT_EQ(boxed->txt->text(), "OK");
  EXPECT_EQ(boxed->txt->font(), app->options.appFont);
  // The margin of 40 is the total for both sides, not for each. The height grows by 10 without a
  // margin having been asked for.
  EXPECT_EQ(boxed->box->width(), boxed->txt->width() + 40);
  EXPECT_EQ(boxed->box->height(), boxed->txt->height() + 10);
  EXPECT_EQ(boxed->shadow->x(), 3);
  EXPECT_EQ(boxed->shadow->y(), 3);
  EXPECT_EQ(boxed->child(0), boxed->shadow);  // under the box
}

TEST(TextCase, UpperCasingUsesTheFullTable) {
  // The last letter becomes two, so the result can have more characters than the input and cannot
  // be written back letter by letter.
  EXPECT_EQ(makeUppercase("æøåäöüéàçß"), "ÆØÅÄÖÜÉÀÇSS");
  EXPECT_EQ(capitalizeWord("émile zola"), "Émile zola");
  // Leaving the argument out is not the same as passing an empty text: only the first gives the
  // word "Empty".
  EXPECT_EQ(capitalizeWord(), "Empty");
  EXPECT_EQ(capitalizeWord(""), "");
}

// A missing limit leaves that axis alone. The scales are those expected for a rectangle of 100 by
// 40.
struct BoxCase {
  std::optional<double> maxWidth;
  std::optional<double> maxHeight;
  double xScale;
  double yScale;
};

class ScaleToBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(ScaleToBox, ShrinksEachAxisOnItsOwnAndNeverEnlarges) {
  const BoxCase& c = GetParam();
  auto rect = platform::Rect::create(100, 40);
  EXPECT_TRUE(scaleToBox(rect, c.maxWidth, c.maxHeight));
  EXPECT_DOUBLE_EQ(rect->xScale(), c.xScale);
  EXPECT_DOUBLE_EQ(rect->yScale(), c.yScale);
}

// Width 25 gives 25 / 100 = 0.25. A height limit of 80 would allow 80 / 40 = 2, but the scale
// stays at 1 because nothing is enlarged.
INSTANTIATE_TEST_SUITE_P(Boxes, ScaleToBox,
                         ::testing::Values(BoxCase{200, std::nullopt, 1, 1},
                                           BoxCase{50, std::nullopt, 0.5, 1},
                                           BoxCase{std::nullopt, 20, 1, 0.5},
                                           BoxCase{25, 80, 0.25, 1}));

TEST(ScaleToUniformBox, ShrinksBothAxesOnlyWhenTooWide) {
  auto rect = platform::Rect::create(100, 40);
  scaleToUniformBox(rect, 200);
  EXPECT_EQ(rect->xScale(), 1.0);
  // The width alone decides: 50 / 100 = 0.5 is applied to the height as well, which keeps the
  // proportions.
  scaleToUniformBox(rect, 50);
  EXPECT_EQ(rect->xScale(), 0.5);
  EXPECT_EQ(rect->yScale(), 0.5);
  EXPECT_FALSE(scaleToUniformBox(nullptr, 10));
  EXPECT_FALSE(scaleToBox(nullptr, 10));
}

TEST(Shuffle, AGivenSeedGivesTheSameOrderAndTheClockReseedsAfterwards) {
  platform::Runtime runtime({.epochSeconds = 1'700'000'000.7});
  std::vector<int> first{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  std::vector<int> second = first;
  shuffle(runtime, first, 42u);
  // Drawn right after the seeded shuffle, to be compared below with a generator seeded from the
  // clock. The seed is the whole seconds; the .7 is dropped.
  const int drawnAfter = runtime.randomInt(1, 1'000'000);
  shuffle(runtime, second, 42u);
  EXPECT_EQ(first, second);
  EXPECT_NE(first, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // Sorting brings back 1 to 10, so the shuffle only moved items and neither lost nor repeated
  // one.
  std::sort(second.begin(), second.end());
  EXPECT_EQ(second, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

  platform::Random clockSeeded(1'700'000'000u);
  EXPECT_EQ(drawnAfter, clockSeeded.randomInt(1, 1'000'000));
}

TEST(Shuffle, ShortListsStayAsTheyAreButStillReseed) {
  platform::Runtime runtime({.epochSeconds = 1'700'000'000.0});
  // With no items or a single one there is nothing to swap, but the generator must still end up
  // seeded from the clock and not from the 7 passed in.
  for (std::vector<std::string> list : {std::vector<std::string>{}, {"only"}}) {
    const auto before = list;
    shuffle(runtime, list, 7u);
    EXPECT_EQ(list, before);
    platform::Random clockSeeded(1'700'000'000u);
    EXPECT_EQ(runtime.randomInt(1, 1'000'000), clockSeeded.randomInt(1, 1'000'000));
  }
}

TEST(JoinTables, CopiesKeysAndAppendsItems) {
  std::map<std::string, int> target{{"a", 1}, {"b", 2}};
  // Comparing addresses shows that the target itself is returned and not a copy. For the shared
  // key b the added value wins, 3 over 2.
  EXPECT_EQ(&joinMyTables(target, {{"b", 3}, {"c", 4}}), &target);
  EXPECT_EQ(target, (std::map<std::string, int>{{"a", 1}, {"b", 3}, {"c", 4}}));

  std::vector<int> list{1, 2};
  joinMyTablesStraight(list, {3});
  // Source and target are the same list here. Growing a vector can move its items, so appending
  // must not rely on positions taken in the source beforehand.
  joinMyTablesStraight(list, list);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 1, 2, 3}));
}

}  // namespace
}  // namespace glyphtale
