/*
 * Checks the property store against its text file of key=value lines, both through the bag and by
 * reading the file directly. Calling open() again on the same folder plays the part of a restart,
 * because the new bag knows only what the file holds. Setting a value saves at once, and so does
 * reading a missing key, while removeProperty() changes memory alone; many of the expected file
 * contents follow from that. Console lines are collected so that refusals and failed writes can be
 * seen.
 */
#include "foundation/property_bag.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/file_io.hpp"
#include "support/temp_folder.hpp"

namespace glyphtale {
namespace {

class PropertyBagTest : public ::testing::Test {
 protected:
  PropertyBag open() { return PropertyBag::init(files, console); }

  std::filesystem::path filePath() const { return folder.path() / "s.cfg"; }
  std::optional<std::string> fileText() const { return platform::readWholeFile(filePath()); }
  // ASSERT_TRUE leaves only this helper when it fails; the test that called it goes on.
  void writeFile(std::string_view text) const {
    ASSERT_TRUE(platform::writeFileAtomically(filePath(), text));
  }

  // Declared before files, because members are initialised in this order and files takes its
  // documents path from the folder.
  test_support::TempFolder folder;
  platform::Files files{{.resource = {}, .documents = folder.path(), .temporary = {}}};
  std::vector<std::string> lines;
  Console console{[this](std::string_view line) { lines.emplace_back(line); }};
};

TEST_F(PropertyBagTest, ValuesReadBackByTypeAcrossARestart) {
  // What is set, what the same bag returns and what a new bag returns can differ. The file keeps
  // no types, so 2.5 comes back as the text \"2.5\", while true and false come back as booleans.
  // The text \"false\" turns into a boolean even before a restart.
  struct Case {
    std::string key;
    PropertyValue set;
    PropertyValue sameRun;
    PropertyValue afterRestart;
  };
  const std::vector<Case> cases = {
      {"sound", false, false, false},
      {"flag", true, true, true},
      {"laststart", 0.0, 0.0, std::string("0")},
      {"laststartpromo", 1700000000.0, 1700000000.0, std::string("1700000000")},
      {"half", 2.5, 2.5, std::string("2.5")},
      {"language", std::string("fr"), std::string("fr"), std::string("fr")},
      {"moreapps", std::string("false"), false, false},
      {"empty", std::string(""), std::string(""), std::string("")},
  };
  {
    PropertyBag bag = open();
    for (const Case& c : cases) {
      bag.setProperty(c.key, c.set);
      EXPECT_EQ(bag.getProperty(c.key), c.sameRun) << c.key;
    }
  }
  PropertyBag bag = open();
  for (const Case& c : cases) EXPECT_EQ(bag.getProperty(c.key), c.afterRestart) << c.key;
}

TEST_F(PropertyBagTest, LinesOfTheFileAsTheyAreRead) {
  // Covers an empty value, a second equals sign, a line without one, an empty key and a last line
  // with no line end. For \"key=a=b\" only \"a\" is kept.
  writeFile("language=\nkey=a=b\nnoequals\nsound=false\n=orphan\nlast=value");
  PropertyBag bag = open();
  EXPECT_EQ(bag.getProperty("language"), PropertyValue(std::string("")));
  EXPECT_EQ(bag.getProperty("key"), PropertyValue(std::string("a")));
  EXPECT_EQ(bag.getProperty("sound"), PropertyValue(false));
  EXPECT_EQ(bag.getProperty(""), PropertyValue(std::string("orphan")));
  EXPECT_EQ(bag.getProperty("last"), PropertyValue(std::string("value")));
  EXPECT_EQ(bag.getProperty("noequals"), std::nullopt);
}

TEST_F(PropertyBagTest, CrLineEndsReadAsNoneAndWhatIsNotTextIsDroppedAtTheNextSave) {
  writeFile("sound=false\r\nlanguage=fr\r\nbin=\x01\x02\nbad=\xff\nnoequals\r\nlast=1\r");
  {
    PropertyBag bag = open();
    EXPECT_EQ(bag.getProperty("sound"), PropertyValue(false));
    EXPECT_EQ(bag.getProperty("language"), PropertyValue(std::string("fr")));
    EXPECT_EQ(bag.getProperty("last"), PropertyValue(std::string("1")));
    // Besides finding nothing, this read of a missing key saves the file. That is why the bad
    // lines are gone from the text checked below, which is also sorted by key and free of carriage
    // returns.
    EXPECT_EQ(bag.getProperty("bin"), std::nullopt);
    EXPECT_EQ(bag.getProperty("bad"), std::nullopt);
  }
  EXPECT_EQ(fileText(), "language=fr\nlast=1\nsound=false\n");
}

TEST_F(PropertyBagTest, AFreshInstallReadsNothingAndLeavesAnEmptyFile) {
  PropertyBag bag = open();
  // Opening alone creates no file. The read that follows does, and leaves it empty because no
  // default was given.
  ASSERT_FALSE(std::filesystem::exists(filePath()));
  EXPECT_EQ(bag.getProperty("language"), std::nullopt);
  EXPECT_EQ(fileText(), "");
}

TEST_F(PropertyBagTest, AMissingKeyStoresItsDefault) {
  PropertyBag bag = open();
  // The default is stored as if it had been set, so it is written to the file and comes back as a
  // boolean, not as the text passed in.
  EXPECT_EQ(bag.getProperty("moreapps", std::string("false")), PropertyValue(false));
  EXPECT_EQ(fileText(), "moreapps=false\n");
  // A default does not replace a value that is there.
  EXPECT_EQ(bag.getProperty("moreapps", std::string("true")), PropertyValue(false));
}

TEST_F(PropertyBagTest, SettingNoValueRemovesTheEntryFromTheFile) {
  PropertyBag bag = open();
  bag.setProperty("a", std::string("1"));
  bag.setProperty("b", std::string("2"));
  // Leaving out the value deletes the entry and saves, unlike removeProperty().
  bag.setProperty("a");
  EXPECT_EQ(fileText(), "b=2\n");
}

TEST_F(PropertyBagTest, RemovePropertyIsUndoneByARestartWithoutASave) {
  {
    PropertyBag bag = open();
    // This writes the entry to the file straight away, so the remove that follows leaves memory
    // and file in disagreement until the next save.
    bag.setProperty("language", std::string("de"));
    bag.removeProperty("language");
    EXPECT_EQ(bag.getProperty("language", std::nullopt), std::nullopt);
  }
  // The read of the missing key above saved the file without the entry...
  EXPECT_EQ(open().getProperty("language"), std::nullopt);
  {
    PropertyBag bag = open();
    bag.setProperty("language", std::string("de"));
    bag.removeProperty("language");
  }
  // ...while a remove alone changes only memory.
  EXPECT_EQ(open().getProperty("language"), PropertyValue(std::string("de")));
}

TEST_F(PropertyBagTest, WhatTheFormatCannotHoldIsRefusedAndTheFileStaysWhole) {
  PropertyBag bag = open();
  bag.setProperty("language", std::string("fr"));
  // A line break would start another entry and an equals sign would cut the value short on
  // reading, so these are turned down in keys as well as in values. A carriage return would be
  // lost at a line's end.
  const std::vector<std::pair<std::string, std::string>> refused = {
      {"key", "two\nlines"}, {"key", "a=b"}, {"key", "cr\r"}, {"k=ey", "v"}, {"k\ney", "v"}};
  for (const auto& [key, value] : refused) {
    // Emptied on each round so that the count below means one message per refusal.
    lines.clear();
    bag.setProperty(key, value);
    EXPECT_EQ(lines.size(), 1u) << key << " " << value;
  }
  EXPECT_EQ(fileText(), "language=fr\n");
  EXPECT_EQ(open().getProperty("language"), PropertyValue(std::string("fr")));
}

TEST_F(PropertyBagTest, AFileThatCannotBeWrittenKeepsTheValuesInMemory) {
  std::filesystem::create_directory(filePath());  // a folder where the file should be
  PropertyBag bag = open();
  // Opening reports the unreadable path once and still returns a usable bag. The check has to stop
  // the test here, since the next line reads lines[0].
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("err ")) << lines[0];
  bag.setProperty("sound", true);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Error occurred"), lines.end());
  EXPECT_EQ(bag.getProperty("sound"), PropertyValue(true));
}

TEST_F(PropertyBagTest, AnotherFileStartsFromWhatItHolds) {
  PropertyBag bag = open();
  bag.setProperty("language", std::string("sv"));
  // Switching drops the values of the first file from memory and loads the other one, which does
  // not exist yet. Calling it without a name goes back to the default file, and x stays behind in
  // the other.
  bag.setFilenameTo("other.cfg");
  EXPECT_EQ(bag.getProperty("language"), std::nullopt);
  bag.setProperty("x", 1.0);
  bag.setFilenameTo();
  EXPECT_EQ(bag.getProperty("language"), PropertyValue(std::string("sv")));
  EXPECT_EQ(bag.getProperty("x"), std::nullopt);
}

TEST_F(PropertyBagTest, ASaveThatChangesNothingLeavesTheFileAlone) {
  // A rewrite replaces the file and gives it a new inode, so an unchanged number shows that no
  // write took place. A failed stat gives 0.
  const auto inode = [this] {
    struct stat info {};
    return ::stat(filePath().c_str(), &info) == 0 ? info.st_ino : 0;
  };
  writeFile("language=fr\n");
  const auto written = inode();
  PropertyBag bag = open();
  // Both calls would normally save, but the text they would write equals what the file already
  // holds.
  bag.getProperty("missing");
  bag.setProperty("language", std::string("fr"));
  EXPECT_EQ(inode(), written);
  bag.setProperty("language", std::string("de"));
  EXPECT_NE(inode(), written);
  // A file that went away is written again.
  std::filesystem::remove(filePath());
  // Nothing in memory has changed since the last save, so skipping the write has to depend on the
  // file still being there as well.
  bag.SaveToFile();
  EXPECT_EQ(fileText(), "language=de\n");
}

TEST(Split, GivesTheNonEmptyPiecesInOrder) {
  // The separator is a colon unless another is given. Empty pieces at the front, in the middle and
  // at the end are left out, so a piece's index does not tell its position in the text.
  EXPECT_EQ(split("a:b::c:"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(split(":::"), std::vector<std::string>{});
  EXPECT_EQ(split(""), std::vector<std::string>{});
  EXPECT_EQ(split("k=v=w", '='), (std::vector<std::string>{"k", "v", "w"}));
}

}  // namespace
}  // namespace glyphtale
