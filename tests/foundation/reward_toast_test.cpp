/*
 * Checks the popup that announces a gained hint or coins: its pictures, texts, positions,
 * shrinking and lifetime. Each test calls showPurchasePopup(), takes the newest group from the
 * root and reads its children, where index 0 is the plate and index 1 the picture, with the texts
 * after them. Positions of the group's children are local to it, while contentBounds() gives
 * screen coordinates, so the expected numbers come from two systems. Time moves only through
 * runtime.step().
 */
#include "foundation/reward_toast.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"

namespace glyphtale {
namespace {

using platform::Group;
using platform::Image;
using platform::Text;

class RewardToastTest : public ::testing::Test {
 protected:
  // The font is set before the toast is built from the options. The coins caption holds a sharp s
  // on purpose, for the check of upper case below.
  RewardToastTest() {
    options.headlineFont = "Avenir-Light";
    texts = std::make_unique<Texts>(TextTables{{"en",
                                                {{"purchased_reveal", "Reveal hint"},
                                                 {"purchased_bomb", "Bomb hint"},
                                                 {"purchased_coins", "straße"}}}},
                                    *bag, console);
    toast = std::make_unique<RewardToast>(runtime, *texts, options, metrics);
  }

  // New toasts are added at the end of the root, so the last child is the newest. There must be at
  // least one child, and the result is null if the last one is not a group.
  std::shared_ptr<Group> lastToast() const {
    return std::dynamic_pointer_cast<Group>(runtime.root()->children().back());
  }
  static std::vector<std::string> textsOf(const Group& group) {
    std::vector<std::string> found;
    for (const auto& child : group.children()) {
      if (const auto* text = dynamic_cast<const Text*>(child.get())) found.push_back(text->text());
    }
    return found;
  }
  // Throws when the text is absent, which fails the test instead of handing out a bad reference.
  // The reference belongs to the group, so the caller has to keep the group alive.
  static const Text& textNamed(const Group& group, std::string_view content) {
    for (const auto& child : group.children()) {
      const auto* text = dynamic_cast<const Text*>(child.get());
      if (text != nullptr && text->text() == content) return *text;
    }
    throw std::runtime_error("no such text");
  }

  // The order matters: the bag's initialiser below uses runtime and console, so both must be
  // declared before it. The texts and the toast come last and are therefore destroyed first.
  platform::Runtime runtime;
  Console console{[](std::string_view) {}};
  std::unique_ptr<PropertyBag> bag =
      std::make_unique<PropertyBag>(PropertyBag::init(runtime.files(), console));
  Options options;
  ScreenMetrics metrics;
  std::unique_ptr<Texts> texts;
  std::unique_ptr<RewardToast> toast;
};

TEST_F(RewardToastTest, AnAmountMovesThePictureAsideForTheCount) {
  toast->showPurchasePopup("reveal", 1);
  const auto group = lastToast();
  ASSERT_TRUE(group);
  EXPECT_EQ(group->x(), 160);
  EXPECT_EQ(group->y(), 244);
  const auto& plate = dynamic_cast<const Image&>(*group->child(0));
  EXPECT_EQ(plate.file(), "images/purchased_plate.png");
  EXPECT_EQ(plate.width(), 160);
  const auto& picture = dynamic_cast<const Image&>(*group->child(1));
  EXPECT_EQ(picture.file(), "images/purchased_reveal.png");
  // Local to the group, which stands at (160, 244), so the picture's centre is at (130, 224) on
  // the screen.
  EXPECT_EQ(picture.x(), -30);
  EXPECT_EQ(picture.y(), -20);
  EXPECT_EQ(picture.xScale(), 0.8);
  EXPECT_EQ(textsOf(*group), (std::vector<std::string>{"X", "1", "REVEAL HINT"}));

  const Text& times = textNamed(*group, "X");
  // Screen coordinates: the X begins at the group's centre, and the count begins 14 further right
  // at 174. The caption is centred 4 to the right of the group's centre and 30 below it.
  EXPECT_DOUBLE_EQ(times.contentBounds().xMin, 160);
  EXPECT_DOUBLE_EQ((times.contentBounds().yMin + times.contentBounds().yMax) / 2, 244);
  EXPECT_EQ(times.fontSize(), 10);
  EXPECT_EQ(times.font(), "Avenir-Light");
  const Text& count = textNamed(*group, "1");
  EXPECT_DOUBLE_EQ(count.contentBounds().xMin, 174);
  EXPECT_EQ(count.fontSize(), 20);
  const Text& caption = textNamed(*group, "REVEAL HINT");
  EXPECT_DOUBLE_EQ((caption.contentBounds().xMin + caption.contentBounds().xMax) / 2, 164);
  EXPECT_DOUBLE_EQ((caption.contentBounds().yMin + caption.contentBounds().yMax) / 2, 274);
}

TEST_F(RewardToastTest, WithoutAnAmountThePictureStaysCentred) {
  // No amount and an amount of 0 must look the same: the picture keeps its full size and no count
  // is shown. The earlier toast is still up in the second round, so lastToast() has to pick the
  // newer one.
  for (const std::optional<int> amount : {std::optional<int>(), std::optional<int>(0)}) {
    toast->showPurchasePopup("bomb", amount);
    const auto group = lastToast();
    const auto& picture = dynamic_cast<const Image&>(*group->child(1));
    EXPECT_EQ(picture.file(), "images/purchased_bomb.png");
    EXPECT_EQ(picture.x(), 0);
    EXPECT_EQ(picture.xScale(), 1);
    EXPECT_EQ(textsOf(*group), std::vector<std::string>{"BOMB HINT"});
  }
}

TEST_F(RewardToastTest, OtherTypesNameTheirPictureAndTakeTheCoinsCaption) {
  // An unknown type such as gem still puts its own name into the picture's file name but borrows
  // the coins caption. An empty type is treated as reveal for both.
  const struct {
    std::string type;
    std::string picture;
  } cases[] = {{"coins", "images/purchased_coins.png"},
               {"gem", "images/purchased_gem.png"},
               {"", "images/purchased_reveal.png"}};
  for (const auto& c : cases) {
    toast->showPurchasePopup(c.type, 2);
    const auto group = lastToast();
    EXPECT_EQ(dynamic_cast<const Image&>(*group->child(1)).file(), c.picture) << c.type;
    // The caption is the last text, after the X and the count. Upper case makes two letters of the
    // sharp s, so mapping it one character at a time would not pass.
    EXPECT_EQ(textsOf(*group).back(), c.type.empty() ? "REVEAL HINT" : "STRASSE") << c.type;
  }
}

TEST_F(RewardToastTest, LongTextsAreShrunkToTheirRoom) {
  texts = std::make_unique<Texts>(
      TextTables{{"en", {{"purchased_reveal", "An extremely long caption for a hint"}}}}, *bag,
      console);
  // Built again because the toast from the constructor was made with the texts that have just been
  // replaced.
  toast = std::make_unique<RewardToast>(runtime, *texts, options, metrics);
  toast->showPurchasePopup("reveal", 123456789);
  const auto group = lastToast();
  const Text& count = textNamed(*group, "123456789");
  // The count is squeezed to a width of 40 in x only and keeps its height. The caption is limited
  // to 110 and shrinks equally both ways.
  EXPECT_NEAR(count.contentBounds().width(), 40, 1e-9);
  EXPECT_EQ(count.yScale(), 1);
  const Text& caption = textNamed(*group, "AN EXTREMELY LONG CAPTION FOR A HINT");
  EXPECT_NEAR(caption.contentBounds().width(), 110, 1e-9);
  EXPECT_DOUBLE_EQ(caption.xScale(), caption.yScale());
}

TEST_F(RewardToastTest, FadesInStaysAndRemovesItself) {
  toast->showPurchasePopup("reveal", 1);
  // Held weakly so that the test does not keep the toast alive after it removes itself.
  const std::weak_ptr<Group> shown = lastToast();
  EXPECT_EQ(shown.lock()->alpha(), 0);
  runtime.step(600);
  EXPECT_DOUBLE_EQ(shown.lock()->alpha(), 1);
  // This reaches 2,000 ms, with the toast still fully opaque. The fade-out then takes 600 ms, so
  // 300 ms into it the alpha is 0.5.
  runtime.step(1400);
  EXPECT_DOUBLE_EQ(shown.lock()->alpha(), 1);
  runtime.step(300);
  EXPECT_NEAR(shown.lock()->alpha(), 0.5, 1e-9);
  runtime.step(300);
  // One more frame after the fade's end leaves room for the removal. Either a freed toast or one
  // marked as removed is accepted, as long as the root is empty.
  runtime.step(16);
  EXPECT_TRUE(shown.expired() || shown.lock()->isRemoved());
  EXPECT_EQ(runtime.root()->numChildren(), 0u);
}

TEST_F(RewardToastTest, TwoGainsShowTwoToasts) {
  toast->showPurchasePopup("reveal", 1);
  toast->showPurchasePopup("bomb", 1);
  // A second gain does not replace the first: both toasts are on the root together.
  EXPECT_EQ(runtime.root()->numChildren(), 2u);
}

}  // namespace
}  // namespace glyphtale
