/*
 * Checks how placeholders in share messages are replaced by links and the app title, once as plain
 * text and once as HTML. The fixture supplies options with a different address for each link and a
 * one-language text table, so a mixed-up link shows in the result. Both functions fall back to the
 * tell-a-friend message when they are given no text.
 */
#include "foundation/share_texts.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/runtime.hpp"

namespace glyphtale {
namespace {

class ShareTexts : public ::testing::Test {
 protected:
  ShareTexts() {
    options.smsAppUrliOS = "https://l.example/sms-ios";
    options.smsAppUrlAndroid = "https://l.example/sms-android";
    options.appUrliOS = "https://l.example/ios";
    options.appUrl = "https://l.example/app";
    options.fbUrl = "https://social.example/t71";
    options.appUrlAndroid = "https://l.example/android";
    // The &, < and > in this address, like the & and quotes in the title, make it visible whether
    // a form escapes what it inserts.
    options.twitterUrl = "https://l.example/tweet?a=1&b=<2>";
  }

  // The order of these members matters, as they are built from top to bottom: the bag needs the
  // runtime's files and the console, and the texts need the bag.
  platform::Runtime runtime;
  Console console{[](std::string_view) {}};
  std::unique_ptr<PropertyBag> bag =
      std::make_unique<PropertyBag>(PropertyBag::init(runtime.files(), console));
  Texts lang{TextTables{{"en",
                         {{"title", "Glyph & \"Tale\""},
                          {"tellafriendmessage", "Play XTITLEX: XGENERALLINKX"}}}},
             *bag, console};
  Options options;
};

struct PlainCase {
  const char* text;
  const char* filled;
};

class ReplaceMessage : public ShareTexts, public ::testing::WithParamInterface<PlainCase> {};

TEST_P(ReplaceMessage, FillsEveryPlaceholderLiterally) {
  EXPECT_EQ(replaceMessage(options, lang, GetParam().text), GetParam().filled);
}

// The plain form inserts values unchanged, with & and < as they are. Both spellings of the Twitter
// placeholder are filled, XITUNESLINKX gives the iOS link, and a placeholder that occurs twice is
// replaced twice.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReplaceMessage,
    ::testing::Values(
        PlainCase{"iOS: XFBLINKIOSX", "iOS: https://l.example/ios"},
        PlainCase{"page XFBLINKX, android XFBLINKANDROIDX",
                  "page https://social.example/t71, android https://l.example/android"},
        PlainCase{"XSMSLINKIOSX XSMSLINKANDROIDX XITUNESLINKX",
                  "https://l.example/sms-ios https://l.example/sms-android https://l.example/ios"},
        PlainCase{"XTWITTERINKX|XTWITTERLINKX",
                  "https://l.example/tweet?a=1&b=<2>|https://l.example/tweet?a=1&b=<2>"},
        PlainCase{"XTITLEX and XTITLEX", "Glyph & \"Tale\" and Glyph & \"Tale\""},
        PlainCase{"no placeholders here", "no placeholders here"}));

TEST_F(ShareTexts, WithoutATextTheTellAFriendMessageIsFilled) {
  EXPECT_EQ(replaceMessage(options, lang), "Play Glyph & \"Tale\": https://l.example/app");
}

TEST_F(ShareTexts, TheHtmlFormMakesEscapedAnchorsAndLeavesTextMessageLinks) {
  EXPECT_EQ(replaceMessageAHref(options, lang, "XFBLINKIOSX"),
            "<a href=\"https://l.example/ios\">https://l.example/ios</a>");
  EXPECT_EQ(replaceMessageAHref(options, lang, "XTWITTERLINKX"),
            "<a href=\"https://l.example/tweet?a=1&amp;b=&lt;2&gt;\">"
            "https://l.example/tweet?a=1&amp;b=&lt;2&gt;</a>");
  // Only inserted values are escaped. The <b> in the given text stays as it is, and so does the
  // text-message placeholder, which this form does not fill.
  EXPECT_EQ(replaceMessageAHref(options, lang, "XSMSLINKIOSX <b>"), "XSMSLINKIOSX <b>");
  EXPECT_EQ(replaceMessageAHref(options, lang),
            "Play Glyph &amp; &quot;Tale&quot;: "
            "<a href=\"https://l.example/app\">https://l.example/app</a>");
}

}  // namespace
}  // namespace glyphtale
