/*
 * Checks on a real disk how Files, LineLog and the start of a Runtime treat files: names are
 * confined to their root, rewrites replace a file whole or leave it alone, and temporaries do not
 * pile up. FilesTest gives each test three fresh roots in a temporary folder, and the tests look
 * at the folders directly as well as through Files, so that leftovers show. FileSizeLimit makes
 * writes fail on demand. The limit holds for the whole process, so it is kept to the shortest
 * scope that needs it.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/file_io.hpp"
#include "platform/files/files.hpp"
#include "platform/files/line_log.hpp"
#include "platform/runtime/runtime.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using glyphtale::platform::BaseFolder;
using glyphtale::platform::Files;
using glyphtale::platform::LineLog;
using glyphtale::test_support::TempFolder;

// The order of the names is whatever the file system gives, so callers sort them, count them or
// expect a single one. A folder that does not exist throws.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The roots are made here and "shipped.txt" is written past Files, because Files refuses to
    // write to the resource folder.
    for (const char* sub : {"res", "docs", "tmp"}) fs::create_directory(temp.path() / sub);
    std::ofstream(temp.path() / "res" / "shipped.txt") << "from the build";
  }

  fs::path docs() const { return temp.path() / "docs"; }

  // Must stay declared before files, whose initialiser already asks it for its path.
  TempFolder temp;
  Files files{{temp.path() / "res", temp.path() / "docs", temp.path() / "tmp"}};
};

TEST_F(FilesTest, EachFolderHasItsOwnRoot) {
  EXPECT_EQ(files.pathFor("s.cfg", BaseFolder::Documents), docs() / "s.cfg");
  EXPECT_EQ(files.pathFor("images/a.png", BaseFolder::Resource), temp.path() / "res/images/a.png");
  EXPECT_EQ(files.pathFor("f.png", BaseFolder::Temporary), temp.path() / "tmp/f.png");
  EXPECT_EQ(files.read("shipped.txt", BaseFolder::Resource), "from the build");
  EXPECT_FALSE(files.exists("shipped.txt", BaseFolder::Documents));

  const fs::path other = temp.path() / "other";
  files.setRoot(BaseFolder::Documents, other);
  // The new root does not exist yet: write creates it. The same goes for folders inside a name,
  // such as "friends/1.png" in the next test.
  ASSERT_TRUE(files.write("s.cfg", BaseFolder::Documents, "x"));
  EXPECT_TRUE(fs::exists(other / "s.cfg"));
  EXPECT_TRUE(namesIn(docs()).empty());
  EXPECT_EQ(files.root(BaseFolder::Resource), temp.path() / "res");
}

TEST_F(FilesTest, WholeFilesRoundTripBinarySafe) {
  // The length is given because the bytes hold a zero, at which a plain C string would end after
  // "a".
  const std::string bytes("a\0b\xFF\r\n", 6);
  ASSERT_TRUE(files.write("box", BaseFolder::Documents, bytes));
  EXPECT_EQ(files.read("box", BaseFolder::Documents), bytes);
  ASSERT_TRUE(files.write("box", BaseFolder::Documents, ""));
  // An empty file reads as an empty string, which callers can tell from the nullopt of a missing
  // one.
  EXPECT_EQ(files.read("box", BaseFolder::Documents), "");
  ASSERT_TRUE(files.write("friends/1.png", BaseFolder::Temporary, "png"));
  EXPECT_TRUE(files.exists("friends/1.png", BaseFolder::Temporary));

  EXPECT_TRUE(files.remove("box", BaseFolder::Documents));
  EXPECT_FALSE(files.exists("box", BaseFolder::Documents));
  std::error_code error;
  // Removing what is not there returns false but reports no error, whereas reading it reports that
  // the file is missing.
  EXPECT_FALSE(files.remove("box", BaseFolder::Documents, &error));
  EXPECT_FALSE(error);
  EXPECT_EQ(files.read("box", BaseFolder::Documents, &error), std::nullopt);
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
  EXPECT_TRUE(namesIn(docs()).empty());  // no temporary left behind
}

TEST_F(FilesTest, UnsafeNamesReachNothing) {
  // Lies beside the three roots, so "../outside" would reach it from any of them if the name were
  // followed.
  std::ofstream(temp.path() / "outside") << "secret";
  for (const char* name : {"../outside", "/etc/passwd", "", ".", "a/../../outside"}) {
    std::error_code error;
    EXPECT_EQ(files.pathFor(name, BaseFolder::Documents), std::nullopt) << name;
    EXPECT_EQ(files.read(name, BaseFolder::Documents, &error), std::nullopt) << name;
    EXPECT_EQ(error, std::errc::invalid_argument) << name;
    EXPECT_FALSE(files.write(name, BaseFolder::Documents, "x")) << name;
    EXPECT_FALSE(files.remove(name, BaseFolder::Documents)) << name;
    EXPECT_FALSE(files.exists(name, BaseFolder::Documents)) << name;
  }
  EXPECT_EQ(files.read("../outside", BaseFolder::Resource), std::nullopt);
  std::ifstream in(temp.path() / "outside");
  // The file must come through the writes and removals above unchanged, whatever those calls
  // returned.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "secret");
}

TEST_F(FilesTest, ResourceFolderIsReadOnly) {
  std::error_code error;
  EXPECT_FALSE(files.write("shipped.txt", BaseFolder::Resource, "changed", &error));
  // The refusal comes from Files, not from the disk: SetUp wrote to this very folder.
  EXPECT_EQ(error, std::errc::read_only_file_system);
  EXPECT_FALSE(files.remove("shipped.txt", BaseFolder::Resource));
  EXPECT_EQ(files.read("shipped.txt", BaseFolder::Resource), "from the build");
}

// Lowers the file-size limit for one scope, so that writes fail even for root.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the write fails with an error instead, so this has to come before the limit is
    // lowered.
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    // Only the soft limit changes. A process without privileges could not raise a lowered hard
    // limit again, and the destructor would be unable to restore it.
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  // A copy would restore the limit a second time, perhaps while another scope still counts on the
  // lowered one.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit saved_{};
  sighandler_t oldHandler_;
};

TEST_F(FilesTest, FailedRewriteKeepsTheOldFile) {
  ASSERT_TRUE(files.write("snd", BaseFolder::Documents, "old"));
  std::error_code error;
  {
    FileSizeLimit limit(16);
    // 1000 bytes against a limit of 16, so the write breaks off part way. The old content survives
    // because the new is written to a temporary first and only renamed over it when complete.
    EXPECT_FALSE(files.write("snd", BaseFolder::Documents, std::string(1000, 'n'), &error));
  }
  EXPECT_EQ(error, std::errc::file_too_large);
  EXPECT_EQ(files.read("snd", BaseFolder::Documents), "old");
  EXPECT_EQ(namesIn(docs()), std::vector<std::string>{"snd"});

  // A folder where the file should be: the rename fails and nothing is left behind.
  fs::create_directory(docs() / "taken");
  EXPECT_FALSE(files.write("taken", BaseFolder::Documents, "x", &error));
  EXPECT_TRUE(fs::is_directory(docs() / "taken"));
  EXPECT_EQ(namesIn(docs()).size(), 2u);

  // A folder root that cannot be created (a file is in its way).
  files.setRoot(BaseFolder::Documents, docs() / "snd");
  // The root is now the file "snd", so no folder can be made there. The old content, read back
  // below, shows that the attempt did not replace it.
  EXPECT_FALSE(files.write("x", BaseFolder::Documents, "x"));
  files.setRoot(BaseFolder::Documents, docs());
  EXPECT_EQ(files.read("snd", BaseFolder::Documents), "old");
}

TEST_F(FilesTest, FinishedFilesMoveIntoPlace) {
  ASSERT_TRUE(files.write("promo.png", BaseFolder::Documents, "old picture"));
  const fs::path download = temp.path() / "tmp" / "promo.part";
  std::ofstream(download) << "new picture";
  // The move replaces a file that is already there and takes the source away. The second call then
  // finds no source, fails, and must leave the target as it is.
  ASSERT_TRUE(files.moveIntoPlace(download, "promo.png", BaseFolder::Documents));
  EXPECT_EQ(files.read("promo.png", BaseFolder::Documents), "new picture");
  EXPECT_FALSE(fs::exists(download));

  std::error_code error;
  EXPECT_FALSE(files.moveIntoPlace(download, "promo.png", BaseFolder::Documents, &error));
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
  EXPECT_EQ(files.read("promo.png", BaseFolder::Documents), "new picture");
}

TEST_F(FilesTest, TheTemporariesOfAKilledRunGoAtTheNextStart) {
  const fs::path tmp = temp.path() / "tmp";
  // A temporary's name is a dot, the name of the file, another dot and exactly six letters or
  // digits.
  const std::vector<std::string> left = {".snd.Ab12Cd", ".s.cfg.x1Y2z3", ".p.png.QWERTY"};
  // Near misses that must stay: ".hidden" has six letters but no file name before them,
  // ".snd.corrupt" ends in seven, ".snd.Ab12C" in five, and ".snd.Ab-2Cd" has a hyphen among its
  // six.
  const std::vector<std::string> kept = {"snd",          ".hidden",    "snd.corrupt.2",
                                         ".snd.corrupt", ".snd.Ab12C", ".snd.Ab-2Cd"};
  for (const auto& name : left) std::ofstream(docs() / name) << "half written";
  for (const auto& name : kept) std::ofstream(docs() / name) << "a file of its own";
  std::ofstream(tmp / ".bc.cfg.a1b2c3") << "half written";
  fs::create_directory(docs() / ".folder.abcdef");
  // One made as a rewrite makes it, left behind as by a kill before its rename.
  const auto temporary = glyphtale::platform::createTemporaryBeside(docs() / "m.cfg");
  ASSERT_TRUE(temporary.has_value());
  ::close(temporary->fd);

  // Making the Runtime is what clears the documents and temporary folders. A folder with a
  // matching name stays, as only files are removed.
  const glyphtale::platform::Runtime runtime({.folders = {temp.path() / "res", docs(), tmp}});
  std::vector<std::string> names = namesIn(docs());
  std::sort(names.begin(), names.end());
  std::vector<std::string> expected = kept;
  expected.push_back(".folder.abcdef");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
  EXPECT_TRUE(namesIn(tmp).empty());
}

std::string contentOf(const fs::path& path) {
  return glyphtale::platform::readWholeFile(path).value_or("(none)");
}

// A last line without its newline comes out like a whole one, so tests about half lines compare
// the full content instead.
std::vector<std::string> linesOf(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(FilesTest, ALineLogKeepsWholeLinesWithinItsBound) {
  const fs::path log = docs() / "events.jsonl";
  const LineLog lines(log, 100);
  for (int i = 0; i < 20; ++i)
    ASSERT_TRUE(lines.append("line " + std::to_string(i) + std::string(20, '.')));
  // The newest lines in the file, the ones before in the one old file kept, each whole.
  EXPECT_LE(fs::file_size(log), 100u);
  EXPECT_LE(fs::file_size(docs() / "events.jsonl.1"), 100u);
  EXPECT_EQ(linesOf(log).back(), "line 19" + std::string(20, '.'));
  EXPECT_EQ(linesOf(docs() / "events.jsonl.1").back(),
            "line " + std::to_string(19 - linesOf(log).size()) + std::string(20, '.'));
  EXPECT_EQ(namesIn(docs()).size(), 2u);
}

TEST_F(FilesTest, ALineLogNeverEndsInAHalfLine) {
  const fs::path log = docs() / "events.jsonl";
  const LineLog lines(log, 1 << 20);
  // Half a line, as a killed run leaves it, goes before the next.
  std::ofstream(log, std::ios::binary) << "first\nhal";
  // The log object was made before the half line was written, so the repair has to happen in
  // append, not when the log is opened.
  ASSERT_TRUE(lines.append("second"));
  EXPECT_EQ(contentOf(log), "first\nsecond\n");
  // A disk that fills up in the middle of a line takes nothing of it.
  {
    // Leaves room for 10 bytes of a line of 100, so part of it can reach the disk before the write
    // fails and has to be taken off again.
    FileSizeLimit limit(fs::file_size(log) + 10);
    EXPECT_FALSE(lines.append(std::string(100, 'x')));
  }
  EXPECT_EQ(contentOf(log), "first\nsecond\n");
  EXPECT_TRUE(lines.append("third"));
  EXPECT_EQ(contentOf(log), "first\nsecond\nthird\n");
}

}  // namespace
