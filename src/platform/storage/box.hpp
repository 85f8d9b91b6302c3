#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/files/file_io.hpp"

namespace glyphtale::platform {

class Files;

// What a box holds under a key: text or a number.
using BoxValue = std::variant<std::string, double>;
using BoxEntries = std::map<std::string, BoxValue, std::less<>>;

// A named, persistent key-value box: one file in the documents folder, named as the box.
//
// With automatic saving on, every change rewrites the file atomically before it returns, so a
// crash leaves the last or the one-before-last state; a batch makes the changes of one step a
// single write. A file that does not decode is renamed aside (to "<name>.corrupt", or
// "<name>.corrupt.2" and on when that is taken) and the box starts with the entries of it that
// still read; a file that exists but cannot be read is left alone and the box never writes over
// it. Failures go to the console and to the failure listener; the box keeps working in memory
// and tries again at the next change.
class Box {
 public:
  // Holds the saves of one step back while it lives and saves once when the last batch ends, so
  // that the step's changes reach the file together or not at all.
  class [[nodiscard]] Batch {
   public:
    explicit Batch(Box& box) : box_(&box) { ++box.batchDepth_; }
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Box* box_;
  };

  // Nothing when the name is not a safe file name or there is no documents folder.
  static std::optional<Box> open(const Files& files, std::string_view name);

  // Refused (false, nothing changes) for text or a key that is not valid UTF-8 and for numbers
  // that are not finite: the file could not hold them.
  bool store(std::string_view key, BoxValue value);
  // Stores only when the key has no entry; true when it stored.
  bool storeIfNew(std::string_view key, BoxValue value);
  std::optional<BoxValue> retrieve(std::string_view key) const;
  void remove(std::string_view key);
  void clear();

  // Saves what changed so far, then saves after every change.
  void enableAutomaticSaving();
  // Writes the whole box now; false when it could not.
  bool save();
  Batch batch() { return Batch(*this); }

  // Told whenever a save fails (or is refused to protect a file that could not be read).
  void setSaveFailureListener(std::function<void()> listener) { saveFailed_ = std::move(listener); }
  // Test seam: faults for the atomic writes of this box.
  void setWriteFaults(WriteFaults faults) { writeFaults_ = std::move(faults); }

  const std::string& name() const { return name_; }
  const std::filesystem::path& filePath() const { return path_; }

 private:
  Box(std::string name, std::filesystem::path path);
  void load();
  void setAside(std::string_view reason);
  void changed();

  std::string name_;
  std::filesystem::path path_;
  BoxEntries entries_;
  bool automaticSaving_ = false;
  bool unsaved_ = false;
  int batchDepth_ = 0;
  std::function<void()> saveFailed_;
  WriteFaults writeFaults_;
  // Off when the file exists but could not be read or set aside: writing would replace data
  // nobody has seen.
  bool mayWrite_ = true;
};

}  // namespace glyphtale::platform
