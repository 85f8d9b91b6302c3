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

bool isStorable(const BoxValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return utf8::isValid(*text);
  return std::isfinite(std::get<double>(value));
}

std::optional<BoxEntries> decodeEntries(std::string_view text) {
  const auto document = decodeJson(text);
  if (!document || !document->is_object()) return std::nullopt;
  BoxEntries entries;
  for (const auto& [key, value] : document->items()) {
    if (value.is_string()) {
      entries.emplace(key, value.get<std::string>());
    } else if (value.is_number() && std::isfinite(value.get<double>())) {
      entries.emplace(key, value.get<double>());
    } else {
      return std::nullopt;  // never written by us: damaged or foreign
    }
  }
  return entries;
}

std::string encodeEntries(const BoxEntries& entries) {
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
  box.load();
  return box;
}

Box::Box(std::string name, fs::path path) : name_(std::move(name)), path_(std::move(path)) {}

void Box::load() {
  std::error_code error;
  const auto text = readWholeFile(path_, &error);
  if (!text) {
    if (error == std::errc::no_such_file_or_directory) return;  // a new box
    mayWrite_ = false;
    logLine("box " + name_ + ": cannot read " + path_.string() + " (" + error.message() +
            "); it is left alone and nothing will be saved");
    return;
  }
  auto entries = decodeEntries(*text);
  if (!entries) {
    setAside("does not decode");
    return;
  }
  entries_ = std::move(*entries);
}

void Box::setAside(std::string_view reason) {
  fs::path aside = path_;
  aside += ".corrupt";
  std::error_code ec;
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
          ", starting empty");
}

bool Box::store(std::string_view key, BoxValue value) {
  if (!utf8::isValid(key) || !isStorable(value)) {
    logLine("box " + name_ + ": refused a value that its file cannot hold");
    return false;
  }
  const auto it = entries_.find(key);
  if (it != entries_.end()) {
    if (it->second == value) return true;
    it->second = std::move(value);
  } else {
    entries_.emplace(std::string(key), std::move(value));
  }
  changed();
  return true;
}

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
  if (unsaved_) save();
}

bool Box::save() {
  if (!mayWrite_) return false;
  std::error_code error;
  if (!writeFileAtomically(path_, encodeEntries(entries_), &error)) {
    logLine("box " + name_ + ": could not save (" + error.message() + ")");
    return false;
  }
  unsaved_ = false;
  return true;
}

void Box::changed() {
  unsaved_ = true;
  if (automaticSaving_) save();
}

}  // namespace glyphtale::platform
