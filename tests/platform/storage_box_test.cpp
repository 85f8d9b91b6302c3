/*
 * Checks how Box keeps string and number values in a JSON file of the documents folder, using real
 * files under a temporary folder. A test usually changes one Box and then opens a second on the
 * same file, so that it sees what was saved and not what is in memory. Other tests put damaged,
 * unreadable or misplaced entries where the file belongs, or make single write steps fail, and
 * check the reports on stderr, the failure listener and what remains on disk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/files/files.hpp"
#include "platform/storage/box.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using glyphtale::platform::BaseFolder;
using glyphtale::platform::Box;
using glyphtale::platform::BoxValue;
using glyphtale::platform::Files;
using glyphtale::platform::WriteStep;
using glyphtale::test_support::TempFolder;
using ::testing::HasSubstr;

// Reads in binary so the comparison is byte for byte. A file that cannot be opened gives an empty
// string.
std::string contentOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class BoxTest : public ::testing::Test {
 protected:
  // Leaves automatic saving off, so it suits reading back: a store through this box is not written
  // by itself.
  Box openBox() {
    auto box = Box::open(files, "snd");
    EXPECT_TRUE(box.has_value());
    return std::move(*box);
  }

  Box openSaving() {
    Box box = openBox();
    box.enableAutomaticSaving();
    return box;
  }

  fs::path docs() const { return temp.path() / "docs"; }

  // Must come before files, whose three folders are built from its path: resources, documents and
  // temporary.
  TempFolder temp;
  Files files{{temp.path() / "res", temp.path() / "docs", temp.path() / "tmp"}};
};

TEST_F(BoxTest, ValuesSurviveReopening) {
  {
    Box box = openSaving();
    EXPECT_TRUE(box.store("k1", std::string("0123456789007")));
    EXPECT_TRUE(box.store("randomfeed", 1767225600.0));
    EXPECT_TRUE(box.store("A1", std::string("Hej, æøå \"quoted\"\n")));
    EXPECT_TRUE(box.store("k1", std::string("replaced")));
  }
  Box box = openBox();
  EXPECT_EQ(box.retrieve("k1"), BoxValue(std::string("replaced")));
  EXPECT_EQ(box.retrieve("randomfeed"), BoxValue(1767225600.0));
  EXPECT_EQ(box.retrieve("A1"), BoxValue(std::string("Hej, æøå \"quoted\"\n")));
  EXPECT_EQ(box.retrieve("missing"), std::nullopt);
  EXPECT_EQ(box.filePath(), docs() / "snd");
}

TEST_F(BoxTest, StoreIfNewKeepsWhatIsThere) {
  Box box = openSaving();
  EXPECT_TRUE(box.storeIfNew("coins", std::string("first")));
  EXPECT_FALSE(box.storeIfNew("coins", std::string("second")));
  // The file is read while the first box is still open, so the value was written by the store
  // itself and not when the box closed.
  EXPECT_EQ(openBox().retrieve("coins"), BoxValue(std::string("first")));
}

TEST_F(BoxTest, RemoveAndClearAreSaved) {
  {
    Box box = openSaving();
    box.store("a", 1.0);
    box.store("b", 2.0);
    box.remove("a");
    box.remove("never there");
  }
  {
    Box box = openSaving();
    EXPECT_EQ(box.retrieve("a"), std::nullopt);
    EXPECT_EQ(box.retrieve("b"), BoxValue(2.0));
    box.clear();
  }
  EXPECT_EQ(openBox().retrieve("b"), std::nullopt);
}

TEST_F(BoxTest, ChangesWaitForAutomaticSaving) {
  {
    Box box = openBox();
    box.store("before", 1.0);
    EXPECT_FALSE(fs::exists(docs() / "snd"));
    box.enableAutomaticSaving();  // saves what was pending
  }
  EXPECT_EQ(openBox().retrieve("before"), BoxValue(1.0));
}

TEST_F(BoxTest, RefusesWhatTheFileCannotHold) {
  Box box = openSaving();
  // A lone lead byte and 0xFF are not UTF-8, in a value or in a key, and JSON has no form for NaN
  // or infinity. A refused store returns false and leaves the key unset.
  EXPECT_FALSE(box.store("k", std::string("\xC3")));
  EXPECT_FALSE(box.store("\xFF", std::string("v")));
  EXPECT_FALSE(box.store("k", std::nan("")));
  EXPECT_FALSE(box.store("k", INFINITY));
  EXPECT_EQ(box.retrieve("k"), std::nullopt);
  // An empty name, a step up, a subfolder and a leading dot are each refused as a box name.
  for (const char* name : {"", "../snd", "a/b", ".snd"}) {
    EXPECT_EQ(Box::open(files, name), std::nullopt) << name;
  }
}

TEST_F(BoxTest, NoBoxWithoutADocumentsFolder) {
  const Files noDocuments{{temp.path() / "res", {}, temp.path() / "tmp"}};
  EXPECT_EQ(Box::open(noDocuments, "snd"), std::nullopt);
}

TEST_F(BoxTest, UndecodableFileIsSetAsideAndWhatStillReadsIsKept) {
  struct Case {
    std::string file;
    std::map<std::string, BoxValue> kept;
  };
  // The first five keep nothing: empty, not an object, a boolean, a number beyond the range of
  // double, and NUL bytes, which need the explicit length to get past the literal's first zero.
  const std::vector<Case> cases = {
      {"", {}},
      {"[1,2]", {}},
      {"{\"k\":true}", {}},
      {"{\"k\":1e999}", {}},
      {std::string("\0\0\0\0", 4), {}},
      // Cut short: everything before the cut.
      {"{\"a\":\"1\",\"k\":\"v\"", {{"a", std::string("1")}, {"k", std::string("v")}}},
      {"{\"a\":\"1\",\"b\":2,\"c", {{"a", std::string("1")}, {"b", 2.0}}},
      // Partly foreign: the values we never write are dropped, the rest stays.
      {"{\"a\":\"1\",\"k\":null,\"b\":2}", {{"a", std::string("1")}, {"b", 2.0}}},
      {"{\"a\":\"1\",\"k\":[1,{\"x\":\"y\"}],\"n\":{\"x\":\"y\"},\"b\":\"2\"}",
       {{"a", std::string("1")}, {"b", std::string("2")}}},
      {"{\"a\":\"1\"} trailing", {{"a", std::string("1")}}},
  };
  fs::create_directories(docs());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    // The stream is a temporary, so the file is flushed and closed before the box opens it.
    std::ofstream(docs() / "snd", std::ios::binary) << c.file;
    ::testing::internal::CaptureStderr();
    Box box = openSaving();
    const std::string console = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(console, HasSubstr("box snd: does not decode"));
    // x occurs only inside nested values, so finding it would mean that a dropped value leaked its
    // contents to the top level.
    for (const char* key : {"a", "b", "k", "n", "x"}) {
      const auto kept = c.kept.find(key);
      EXPECT_EQ(box.retrieve(key),
                kept == c.kept.end() ? std::nullopt : std::optional<BoxValue>(kept->second))
          << key;
    }
    // The original is set aside as it was; what still read is saved in its place.
    const fs::path aside =
        i == 0 ? docs() / "snd.corrupt" : docs() / ("snd.corrupt." + std::to_string(i + 1));
    // The first file set aside takes the plain name and later ones a number: i = 0 gives
    // snd.corrupt, i = 1 gives snd.corrupt.2.
    EXPECT_EQ(contentOf(aside), c.file);
    EXPECT_EQ(fs::exists(docs() / "snd"), !c.kept.empty());
    if (!c.kept.empty()) {
      EXPECT_EQ(openBox().retrieve("a"), box.retrieve("a"));
    }
    // Clears the way for the next case; the set-aside files stay, which is why the numbers go on
    // rising.
    fs::remove(docs() / "snd");
  }
  // Earlier damaged files are all still there.
  EXPECT_EQ(contentOf(docs() / "snd.corrupt"), "");
  EXPECT_EQ(contentOf(docs() / "snd.corrupt.2"), "[1,2]");
}

TEST_F(BoxTest, UnreadableFileIsNeverOverwrittenAndEverySaveIsReported) {
  const std::vector<std::pair<std::string, std::function<void()>>> cases = {
      // A folder in the place of the file cannot be read, even by root.
      {"a folder", [&] { fs::create_directories(docs() / "snd"); }},
      {"a symbolic-link loop", [&] { fs::create_symlink("snd", docs() / "snd"); }},
  };
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    fs::remove_all(docs());
    fs::create_directories(docs());
    make();
    ::testing::internal::CaptureStderr();
    Box box = openSaving();
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("box snd: cannot read"));
    int failures = 0;
    // Set after opening, so it counts just the two stores and the explicit save: 3.
    box.setSaveFailureListener([&failures] { ++failures; });
    // True although the write fails: the result says the value was accepted in memory.
    EXPECT_TRUE(box.store("k", 1.0));
    EXPECT_TRUE(box.store("k", 2.0));
    EXPECT_EQ(box.retrieve("k"), BoxValue(2.0));
    EXPECT_FALSE(box.save());
    EXPECT_EQ(failures, 3);
    // is_symlink does not follow the link. It is asked first because following the loop would make
    // is_directory throw.
    EXPECT_TRUE(fs::is_symlink(docs() / "snd") || fs::is_directory(docs() / "snd"));
  }
}

TEST_F(BoxTest, ABatchIsOneWrite) {
  Box box = openSaving();
  box.store("a", 1.0);
  int renames = 0;
  // A rename stands for one finished write. The empty error code lets every step go ahead.
  box.setWriteFaults([&renames](WriteStep step) {
    renames += step == WriteStep::Rename ? 1 : 0;
    return std::error_code();
  });
  {
    // The guard must have a name: an unnamed one would end at once and the batch with it. The end
    // of the inner guard writes nothing; the end of the outer one writes once.
    const auto outer = box.batch();
    box.store("a", 2.0);
    {
      const auto inner = box.batch();
      box.store("b", 3.0);
    }
    box.remove("a");
    box.store("c", 4.0);
    EXPECT_EQ(renames, 0);
    EXPECT_EQ(openBox().retrieve("a"), BoxValue(1.0));
  }
  EXPECT_EQ(renames, 1);
  Box reopened = openBox();
  EXPECT_EQ(reopened.retrieve("a"), std::nullopt);
  EXPECT_EQ(reopened.retrieve("b"), BoxValue(3.0));
  EXPECT_EQ(reopened.retrieve("c"), BoxValue(4.0));
  { const auto nothing = box.batch(); }
  EXPECT_EQ(renames, 1);
}

TEST_F(BoxTest, AWriteStepThatFailsKeepsTheOldFileWhole) {
  for (const WriteStep failing : {WriteStep::Write, WriteStep::Flush, WriteStep::Rename}) {
    SCOPED_TRACE(static_cast<int>(failing));
    fs::remove_all(docs());
    Box box = openSaving();
    box.store("k", std::string("old"));
    const std::string before = contentOf(docs() / "snd");
    int failures = 0;
    box.setSaveFailureListener([&failures] { ++failures; });
    box.setWriteFaults([failing](WriteStep step) {
      return step == failing ? std::make_error_code(std::errc::io_error) : std::error_code();
    });
    ::testing::internal::CaptureStderr();
    box.store("k", std::string("new"));
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("box snd: could not save"));
    EXPECT_FALSE(box.save());
    // One from the store and one from save, which tries again because the change is still unsaved.
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(contentOf(docs() / "snd"), before);
    // No temporary is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(docs()), fs::directory_iterator()), 1);
    box.setWriteFaults({});
    EXPECT_TRUE(box.save());
    EXPECT_EQ(openBox().retrieve("k"), BoxValue(std::string("new")));
  }
}

TEST_F(BoxTest, FailedSaveKeepsTheOldFileAndRetries) {
  Box box = openSaving();
  box.store("k", 1.0);
  // The documents folder becomes unreachable: a file where its parent should be.
  fs::rename(docs(), temp.path() / "moved");
  std::ofstream(docs()) << "in the way";
  ::testing::internal::CaptureStderr();
  box.store("k", 2.0);
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("box snd: could not save"));
  EXPECT_EQ(box.retrieve("k"), BoxValue(2.0));

  fs::remove(docs());
  fs::rename(temp.path() / "moved", docs());
  // The failed store reached memory only; the file still has the earlier value.
  EXPECT_EQ(openBox().retrieve("k"), BoxValue(1.0));
  box.store("other", 3.0);  // the next change saves the one that failed too
  Box reopened = openBox();
  EXPECT_EQ(reopened.retrieve("k"), BoxValue(2.0));
  EXPECT_EQ(reopened.retrieve("other"), BoxValue(3.0));
}

TEST_F(BoxTest, ADocumentsPathThatIsAFileFailsEverySaveUntilItIsFixed) {
  std::ofstream(docs()) << "in the way";
  ::testing::internal::CaptureStderr();
  Box box = openSaving();
  int failures = 0;
  box.setSaveFailureListener([&failures] { ++failures; });
  box.store("k", 1.0);
  box.store("k", 2.0);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(failures, 2);
  fs::remove(docs());
  // The documents folder does not exist at this point, so the save has to create it. It also
  // writes the k = 2 that failed before.
  box.store("other", 3.0);
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(openBox().retrieve("k"), BoxValue(2.0));
}

}  // namespace
