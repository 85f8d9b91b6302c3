/*
 * Checks that the runtime's image probe goes by whether a regular file exists in the given folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/files/files.hpp"
#include "platform/runtime/runtime.hpp"
#include "support/temp_folder.hpp"

namespace glyphtale::platform {
namespace {

TEST(ImageProbeFallback, AnImageLoadsWhenItsFileIsThere) {
  test_support::TempFolder tmp;
  std::filesystem::create_directories(tmp.path() / "res/images");
  // The content is no real image, so finding it proves that the probe here does not decode.
  std::ofstream(tmp.path() / "res/images/btn_icon_play.png") << "png";
  // A directory with an image's name, which must not count as one.
  std::filesystem::create_directories(tmp.path() / "res/images/folder.png");
  Runtime rt({.folders = {.resource = tmp.path() / "res",
                          .documents = tmp.path() / "doc",
                          .temporary = tmp.path() / "tmp"}});
  const ImageProbe& probe = rt.imageProbe();
  EXPECT_TRUE(probe.probe("images/btn_icon_play.png", BaseFolder::Resource).has_value());
  EXPECT_FALSE(probe.probe("images/btn_icon_play.png", BaseFolder::Documents).has_value());
  EXPECT_FALSE(probe.probe("images/btn_icon_other.png", BaseFolder::Resource).has_value());
  EXPECT_FALSE(probe.probe("images/folder.png", BaseFolder::Resource).has_value());
  // The path leads to the existing file but leaves the documents folder, so it is refused.
  EXPECT_FALSE(probe.probe("../res/images/btn_icon_play.png", BaseFolder::Documents).has_value());
  // A runtime given no folders finds nothing.
  EXPECT_FALSE(Runtime().imageProbe().probe("images/btn_icon_play.png", BaseFolder::Resource));
}

}  // namespace
}  // namespace glyphtale::platform
