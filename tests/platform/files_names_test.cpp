/*
 * Tables of names and relative paths, each with the verdict expected from isSafeFileName or
 * isSafeRelativePath. A path passes when each segment between slashes would pass as a name and the
 * whole stays within its own length limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/file_names.hpp"

namespace {

using glyphtale::platform::isSafeFileName;
using glyphtale::platform::isSafeRelativePath;
using glyphtale::platform::kMaxFileNameLength;
using glyphtale::platform::kMaxRelativePathLength;

struct NameCase {
  // A std::string and not a C string, because one case holds a zero byte in its middle.
  std::string name;
  bool safe;
};

TEST(FileNames, OnlyPlainNamesFromOutsidePass) {
  // Dots are fine inside or at the end of a name but not at its start, which rules out "..", and
  // hidden files with it. An escape such as "%2F" is refused for its percent sign, without being
  // decoded.
  const std::vector<NameCase> cases = {
      {"p.png", true},
      {"snd", true},
      {"bonus_actions-2.json", true},
      {"x..y", true},
      {"ends.", true},
      {"Default-568h@2x.png", true},
      {std::string(kMaxFileNameLength, 'a'), true},
      {std::string(kMaxFileNameLength + 1, 'a'), false},
      {"", false},
      {".", false},
      {"..", false},
      {"..x", false},
      {".hidden", false},
      {"a/b", false},
      {"/etc", false},
      {"a\\b", false},
      {"a b", false},
      {"a:b", false},
      {"a%2Fb", false},
      {"~", false},
      {std::string("a\0b", 3), false},
      {"a\nb", false},
      {"æble.png", false},
      {"\xEF\xBC\x8F", false},  // a full-width solidus
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isSafeFileName(c.name), c.safe) << '"' << c.name << '"';
  }
}

TEST(FileNames, RelativePathsAreSafeSegments) {
  const std::vector<NameCase> cases = {
      {"images/x_btn.png", true},
      {"content/arcade/7.png", true},
      {"s.cfg", true},
      {"", false},
      {"/images/x.png", false},
      {"images/", false},
      {"images//x.png", false},
      {"images/../s.cfg", false},
      {"../s.cfg", false},
      {"images/./x.png", false},
      {"images\\x.png", false},
      {"images/.x.png", false},
      {std::string(kMaxRelativePathLength, 'a'), false},  // one segment past the name cap
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isSafeRelativePath(c.name), c.safe) << '"' << c.name << '"';
  }
  std::string longest = "a";
  while (longest.size() + 2 <= kMaxRelativePathLength) longest += "/a";
  // Built from segments of one letter, so only the total length can decide. The loop stops when
  // another "/a" would pass the limit, hence adding one more must be refused.
  EXPECT_TRUE(isSafeRelativePath(longest));
  EXPECT_FALSE(isSafeRelativePath(longest + "/a"));
}

}  // namespace
