/*
 * Checks which launch picture a device kind gets and that it covers the whole stage. Each test
 * puts files into a temporary folder, builds a device description and inspects the object that
 * launchPicture returns, or the null it returns when the file is missing.
 */
#include "platform/backend/launch_picture.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/display/image.hpp"
#include "support/temp_folder.hpp"

namespace glyphtale::platform {
namespace {

DeviceInfo deviceOf(DeviceKind kind, const Files& files) {
  return describeDevice({.kind = kind}, files);
}

class LaunchPictureTest : public ::testing::Test {
 protected:
  // The temporary folder is itself the resource root, so addPicture writes where launchPicture
  // looks. files_ is built from temp_ and has to be declared after it.
  LaunchPictureTest() : files_({temp_.path(), temp_.path() / "docs", temp_.path() / "tmp"}) {}
  // The content is not a real picture: these tests depend on the file being there, not on decoding
  // it.
  void addPicture(const std::string& name) { std::ofstream(temp_.path() / name) << "png"; }
  test_support::TempFolder temp_;
  Files files_;
  Stage stage_{320, 568};
};

TEST_F(LaunchPictureTest, EachDeviceShowsItsPictureOverTheWholeContent) {
  addPicture("Default.png");
  addPicture("Default-568h@2x.png");
  const struct {
    DeviceKind kind;
    const char* file;
  } cases[] = {{DeviceKind::TallPhone, "Default-568h@2x.png"},
               {DeviceKind::ShortPhone, "Default.png"},
               {DeviceKind::Tablet, "Default.png"},
               {DeviceKind::AndroidPhone, "Default.png"}};
  for (const auto& c : cases) {
    const auto launch = launchPicture(deviceOf(c.kind, files_), stage_, files_);
    ASSERT_NE(launch, nullptr) << c.file;
    ASSERT_EQ(launch->children().size(), 1u);
    // The cast is unchecked and relies on the single child being an Image.
    const auto& picture = static_cast<const Image&>(*launch->children().front());
    EXPECT_EQ(picture.file(), c.file);
    EXPECT_EQ(picture.baseFolder(), BaseFolder::Resource);
    EXPECT_DOUBLE_EQ(picture.width(), 320);
    EXPECT_DOUBLE_EQ(picture.height(), 568);
    // The position is the picture's centre: 320 / 2 = 160 and 568 / 2 = 284.
    EXPECT_DOUBLE_EQ(picture.x(), 160);
    EXPECT_DOUBLE_EQ(picture.y(), 284);
  }
}

TEST_F(LaunchPictureTest, AnAppWithoutItsPictureShowsNone) {
  addPicture("Default.png");
  // Default.png is present, yet a tall phone does not fall back to it.
  EXPECT_EQ(launchPicture(deviceOf(DeviceKind::TallPhone, files_), stage_, files_), nullptr);
  EXPECT_NE(launchPicture(deviceOf(DeviceKind::ShortPhone, files_), stage_, files_), nullptr);
}

}  // namespace
}  // namespace glyphtale::platform
