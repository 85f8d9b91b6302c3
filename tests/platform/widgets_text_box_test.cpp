#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/widgets/text_box.hpp"

namespace glyphtale::platform {
namespace {

class TextBoxTest : public ::testing::Test {
 protected:
  std::shared_ptr<TextBox> make(TextBoxSettings settings = {}) {
    auto box = runtime.root()->insert(TextBox::create(runtime, std::move(settings)));
    box->setPosition(160, 200);
    return box;
  }
  void type(std::string text) {
    runtime.queueTextInput({.text = std::move(text)});
    runtime.step(16);
  }
  void backspace() {
    runtime.queueTextInput({.kind = TextInputEvent::Kind::Backspace});
    runtime.step(16);
  }
  // What the box shows: its text, with the caret while it has the focus.
  static std::string shown(const TextBox& box) {
    for (const auto& child : box.children()) {
      if (const auto* text = dynamic_cast<const Text*>(child.get())) return text->text();
    }
    return "(no text)";
  }

  Runtime runtime;
};

TEST_F(TextBoxTest, TypingAppendsAndBackspaceTakesWholeCharacters) {
  auto box = make({.text = "Hi"});
  std::vector<std::string> changes;
  box->setOnChange([&](const std::string& text) { changes.push_back(text); });
  box->focus();
  type(" caf\u00e9 e\u0301 \U0001F44D\U0001F3FD");
  EXPECT_EQ(box->text(), "Hi caf\u00e9 e\u0301 \U0001F44D\U0001F3FD");
  // The thumb goes with its skin tone, the combined accent with its letter.
  backspace();
  EXPECT_EQ(box->text(), "Hi caf\u00e9 e\u0301 ");
  backspace();
  backspace();
  EXPECT_EQ(box->text(), "Hi caf\u00e9 ");
  for (int i = 0; i < 20; ++i) backspace();
  EXPECT_EQ(box->text(), "");
  // Every edit is reported once with the whole text; deleting from nothing is no edit.
  ASSERT_EQ(changes.size(), 12u);
  EXPECT_EQ(changes.front(), "Hi caf\u00e9 e\u0301 \U0001F44D\U0001F3FD");
  EXPECT_EQ(changes.back(), "");
}

TEST_F(TextBoxTest, KeepsOnlyPrintableValidTextUpToTheCap) {
  struct Case {
    std::string start;
    std::string typed;
    std::size_t cap;
    std::string expected;
  };
  for (const Case& c : {
           Case{"", "one\ntwo\tthree\x7f", 140, "onetwothree"},
           Case{"", "ab\xff", 140, "ab\uFFFD"},
           Case{"abc", "defgh", 5, "abcde"},
           // At the cap an emoji is not cut from its modifier.
           Case{"abc", "d\U0001F44D\U0001F3FD", 5, "abcd"},
           // A starting text over the cap is kept whole; it only takes no more.
           Case{"abcdefg", "h", 5, "abcdefg"},
       }) {
    auto box = make({.text = c.start, .maxLength = c.cap});
    box->focus();
    type(c.typed);
    EXPECT_EQ(box->text(), c.expected) << c.typed;
    box->removeSelf();
  }
}

TEST_F(TextBoxTest, OnlyTheFocusedBoxTakesTypingAndShowsTheCaret) {
  auto first = make();
  auto second = make();
  second->setY(400);
  EXPECT_FALSE(runtime.textInput().active());
  type("lost");
  EXPECT_EQ(first->text(), "");

  // A tap on the box gives it the focus.
  runtime.queueTouch({.phase = TouchPhase::Began, .x = 160, .y = 200, .id = 1});
  runtime.queueTouch({.phase = TouchPhase::Ended, .x = 160, .y = 200, .id = 1});
  runtime.step(16);
  EXPECT_TRUE(first->hasFocus());
  type("a");
  EXPECT_EQ(shown(*first), std::string("a") + TextBox::kCaret);

  second->focus();
  EXPECT_FALSE(first->hasFocus());
  type("b");
  EXPECT_EQ(first->text(), "a");
  EXPECT_EQ(second->text(), "b");
  // The first box giving up a focus it no longer holds leaves the second one typing.
  first->blur();
  type("c");
  EXPECT_EQ(second->text(), "bc");
  EXPECT_EQ(shown(*first), "a");

  second->blur();
  EXPECT_FALSE(runtime.textInput().active());
  EXPECT_EQ(shown(*second), "bc");
}

TEST_F(TextBoxTest, AFreedBoxLetsGoOfTheFocus) {
  auto box = make();
  box->focus();
  box->removeSelf();
  box.reset();
  EXPECT_FALSE(runtime.textInput().active());
  type("nobody");
}

}  // namespace
}  // namespace glyphtale::platform
