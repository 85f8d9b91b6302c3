/*
 * Keeps a map of text and number entries in step with one JSON file. Opening reads the file with
 * an event-driven reader that keeps the entries it can, and a damaged file is renamed away before
 * anything is written in its place. Changes to the entries end in `changed`, which marks the box
 * unsaved and saves at once only when automatic saving is on and no batch is alive. `mayWrite_` is
 * a latch: once the file could not be read or moved, `save` refuses for the rest of the box's
 * life.
 */
#include "platform/storage/box.hpp"

#include <cmath>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "platform/files/file_io.hpp"
#include "platform/files/file_names.hpp"
#include "platform/files/files.hpp"
#include "platform/json/json_codec.hpp"
#include "platform/runtime/log.hpp"
#include "platform/text/utf8.hpp"

namespace glyphtale::platform {

namespace fs = std::filesystem;

namespace {

// JSON has no notation for infinities or NaN, and its strings must be valid UTF-8.
bool isStorable(const BoxValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return utf8::isValid(*text);
  return std::isfinite(std::get<double>(value));
}

// What a box file still holds: the text and number entries of its top-level object, read up to
// the first fault. `whole` stays true only for a file that we could have written.
class EntryReader : public nlohmann::json_sax<nlohmann::json> {
 public:
  BoxEntries entries;
  bool whole = true;

  bool null() override { return other(); }
  bool boolean(bool) override { return other(); }
  // Integers become doubles, the one number type a box holds; beyond 2^53 not each of them keeps
  // its exact value.
  bool number_integer(number_integer_t v) override { return number(static_cast<double>(v)); }
  bool number_unsigned(number_unsigned_t v) override { return number(static_cast<double>(v)); }
  bool number_float(number_float_t v, const string_t&) override { return number(v); }
  bool string(string_t& v) override {
    if (depth_ != 1) return other();
    entries.insert_or_assign(key_, v);
    return true;
  }
  bool binary(binary_t&) override { return other(); }
  bool start_object(std::size_t) override {
    if (depth_ > 0) whole = false;  // nested values are skipped whole
    ++depth_;
    return true;
  }
  // For {"a":1,"b":[2],"c":"x"} the array raises the depth to 2, the 2 inside is skipped, and back
  // at depth 1 "c" is read as usual: "a" and "c" are kept and `whole` is false.
  bool start_array(std::size_t) override {
    if (depth_ == 0) return other();  // only an object is a box
    whole = false;
    ++depth_;
    return true;
  }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool key(string_t& k) override {
    // Nested objects overwrite this too, which does no harm: back at depth 1, the next entry
    // brings its own key before its value.
    key_ = k;
    return true;
  }
  // Entries were stored as they came, so those before the fault remain: a file cut off as
  // {"a":1,"b": still yields "a".
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    whole = false;
    return false;
  }

 private:
  bool number(double v) {
    if (depth_ == 1 && std::isfinite(v)) {
      entries.insert_or_assign(key_, v);
      return true;
    }
    return other();
  }
  // A value we never write: skipped (the reading stops at the top level), and the file is no
  // longer wholly ours.
  bool other() {
    whole = false;
    return depth_ > 0;
  }
  bool close() {
    --depth_;
    return true;
  }

  int depth_ = 0;
  std::string key_;
};

struct DecodedEntries {
  BoxEntries entries;
  bool whole = false;
};

DecodedEntries decodeEntries(std::string_view text) {
  EntryReader reader;
  // False when a callback stopped the reading or the text is faulty, which includes an empty file
  // and anything but whitespace after the closing brace.
  const bool parsed = nlohmann::json::sax_parse(text, &reader);
  return {std::move(reader.entries), parsed && reader.whole};
}

std::string encodeEntries(const BoxEntries& entries) {
  // Made an object explicitly, because a default document is null and a box without entries would
  // be encoded as that.
  nlohmann::json document = nlohmann::json::object();
  for (const auto& [key, value] : entries) {
    std::visit([&slot = document[key]](const auto& v) { slot = v; }, value);
  }
  return encodeJson(document);
}

}  // namespace

std::optional<Box> Box::open(const Files& files, std::string_view name) {
  if (!isSafeFileName(name)) {
    logLine("box: refused the name \"" + utf8::sanitize(name) + "\"");
    return std::nullopt;
  }
  auto path = files.pathFor(name, BaseFolder::Documents);
  if (!path) {
    logLine("box " + std::string(name) + ": there is no documents folder");
    return std::nullopt;
  }
  Box box(std::string(name), std::move(*path));
  // An unreadable or damaged file still gives a box; only a refused name or a missing folder gives
  // none.
  box.load();
  return box;
}

Box::Box(std::string name, fs::path path) : name_(std::move(name)), path_(std::move(path)) {}

void Box::load() {
  std::error_code error;
  const auto text = readWholeFile(path_, &error);
  if (!text) {
    // No file, or a file where the documents folder should be: there is nothing here to keep,
    // and saving is tried at every change.
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
      return;
    }
    mayWrite_ = false;
    logLine("box " + name_ + ": cannot read " + path_.string() + " (" + error.message() +
            "); it is left alone and nothing will be saved");
    return;
  }
  auto decoded = decodeEntries(*text);
  entries_ = std::move(decoded.entries);
  if (decoded.whole) return;
  setAside("does not decode");
  // What still read is written back at the first save, in place of the file set aside.
  unsaved_ = !entries_.empty();
}

void Box::setAside(std::string_view reason) {
  fs::path aside = path_;
  aside += ".corrupt";
  std::error_code ec;
  // A rename can replace an existing file, so names already taken are stepped over: with
  // ".corrupt" and ".corrupt.2" present, the file becomes ".corrupt.3".
  for (int n = 2; fs::exists(aside, ec); ++n) {
    aside = path_;
    aside += ".corrupt." + std::to_string(n);
  }
  fs::rename(path_, aside, ec);
  if (ec) {
    mayWrite_ = false;
    logLine("box " + name_ + ": " + std::string(reason) + " and cannot be set aside (" +
            ec.message() + "); it is left alone and nothing will be saved");
    return;
  }
  logLine("box " + name_ + ": " + std::string(reason) + "; kept as " + aside.string() +
          ", starting with the " + std::to_string(entries_.size()) + " entries that still read");
}

bool Box::store(std::string_view key, BoxValue value) {
  if (!utf8::isValid(key) || !isStorable(value)) {
    logLine("box " + name_ + ": refused a value that its file cannot hold");
    return false;
  }
  const auto it = entries_.find(key);
  if (it != entries_.end()) {
    // An equal value counts as stored but writes nothing, so it does not retry a failed save
    // either. The text "5" and the number 5 differ, as the variant also compares which type it
    // holds.
    if (it->second == value) return true;
    it->second = std::move(value);
  } else {
    entries_.emplace(std::string(key), std::move(value));
  }
  changed();
  // True says that the entry is in memory; a failed save shows only in the log and through the
  // listener.
  return true;
}

// False can mean either that the key was taken or that `store` refused the value.
bool Box::storeIfNew(std::string_view key, BoxValue value) {
  return !entries_.contains(key) && store(key, std::move(value));
}

std::optional<BoxValue> Box::retrieve(std::string_view key) const {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

void Box::remove(std::string_view key) {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return;
  entries_.erase(it);
  changed();
}

void Box::clear() {
  if (entries_.empty()) return;
  entries_.clear();
  changed();
}

void Box::enableAutomaticSaving() {
  automaticSaving_ = true;
  // Entries rescued from a damaged file are still unsaved here, so this writes them to a new file
  // without waiting for a change.
  if (unsaved_) save();
}

Box::Batch::~Batch() {
  // Batches nest: going from 2 to 1 saves nothing, from 1 to 0 saves once. The batch holds the
  // box's address, so the box must neither move nor be destroyed while one lives.
  if (--box_->batchDepth_ == 0 && box_->automaticSaving_ && box_->unsaved_) box_->save();
}

bool Box::save() {
  std::error_code error;
  if (!mayWrite_) {
    if (saveFailed_) saveFailed_();
    return false;
  }
  if (!writeFileAtomically(path_, encodeEntries(entries_), &error, writeFaults_)) {
    logLine("box " + name_ + ": could not save (" + error.message() + ")");
    if (saveFailed_) saveFailed_();
    return false;
  }
  // Cleared only after a successful write; after a failure the flag stays set and the end of the
  // next batch tries again, even if that batch changed nothing.
  unsaved_ = false;
  return true;
}

void Box::changed() {
  unsaved_ = true;
  if (automaticSaving_ && batchDepth_ == 0) save();
}

}  // namespace glyphtale::platform
