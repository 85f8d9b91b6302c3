/*
 * Keeps preferences in a sorted map and mirrors them to a text file. setProperty checks an entry,
 * changes the map and calls SaveToFile, which turns the whole map into text and writes it only if
 * it differs from what the file is known to hold. Loading parses the lines back as plain strings,
 * and getProperty turns the two boolean words into flags on the way out.
 */
#include "foundation/property_bag.hpp"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "platform/text/utf8.hpp"

namespace glyphtale {
namespace {

bool fitsTheFormat(std::string_view text) {
  return text.find_first_of("=\n\r") == std::string_view::npos;
}

bool isText(std::string_view line) {
  return platform::utf8::isValid(line) && std::none_of(line.begin(), line.end(), [](char c) {
           // A plain char may be signed; without the cast, the bytes of non-ASCII letters could be
           // negative and count as control characters.
           const auto byte = static_cast<unsigned char>(c);
           return byte < 0x20 || byte == 0x7f;
         });
}

std::optional<PropertyValue> readBack(const PropertyValue& stored) {
  if (const auto* text = std::get_if<std::string>(&stored)) {
    if (*text == "true") return true;
    if (*text == "false") return false;
  }
  return stored;
}

}  // namespace

std::string propertyText(const PropertyValue& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  if (const auto* number = std::get_if<double>(&value)) {
    // Fixed notation can be long: the largest double has 309 digits and the smallest ones over 320
    // characters, all within 400. 3.0 becomes "3" and 2.5 stays "2.5".
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, *number, std::chars_format::fixed);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string();
  }
  return std::get<std::string>(value);
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (start <= text.size()) {
    // Clamping the "not found" result to the size yields the last piece and keeps end + 1 from
    // wrapping round. "a::b" gives "a" and "b"; an empty text gives nothing.
    const std::size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

PropertyBag::PropertyBag(const platform::Files& files, const Console& console)
    : files_(&files), console_(&console) {}

PropertyBag PropertyBag::init(const platform::Files& files, const Console& console) {
  PropertyBag bag(files, console);
  if (files.exists(bag.fileName_, platform::BaseFolder::Documents)) bag.GetFromFile();
  return bag;
}

void PropertyBag::setProperty(std::string_view key, std::optional<PropertyValue> value) {
  // Both parts are checked before the map is touched, so a refused call leaves the old entry in
  // place.
  if (!fitsTheFormat(key) || (value && !fitsTheFormat(propertyText(*value)))) {
    console_->print("Preference not stored: a line break or \"=\" in \"" + std::string(key) +
                    "\" or its value");
    return;
  }
  if (value) {
    entries_.insert_or_assign(std::string(key), std::move(*value));
  } else if (const auto found = entries_.find(key); found != entries_.end()) {
    entries_.erase(found);
  }
  SaveToFile();
}

std::optional<PropertyValue> PropertyBag::getProperty(std::string_view key,
                                                      std::optional<PropertyValue> defaultValue) {
  // An entry already present wins over the default. If the default itself is refused, nothing is
  // stored and the result is empty.
  if (!entries_.contains(key)) setProperty(key, std::move(defaultValue));
  const auto found = entries_.find(key);
  if (found == entries_.end()) return std::nullopt;
  return readBack(found->second);
}

void PropertyBag::removeProperty(std::string_view key) {
  if (const auto found = entries_.find(key); found != entries_.end()) entries_.erase(found);
}

void PropertyBag::printTable() const {
  for (const auto& [key, value] : entries_) {
    console_->print(" --> " + key + " = " + propertyText(value));
  }
}

bool PropertyBag::SaveToFile() const {
  std::string content;
  // The map iterates in key order, so equal entries give equal text whatever order they were set
  // in; the comparison below relies on that.
  for (const auto& [key, value] : entries_) content += key + "=" + propertyText(value) + "\n";
  // The existence check makes a deleted file come back even when no entry has changed.
  if (content == fileContent_ && files_->exists(fileName_, platform::BaseFolder::Documents)) {
    return true;
  }
  if (!files_->write(fileName_, platform::BaseFolder::Documents, content)) {
    console_->print("Error occurred");
    // After a failed write the file's content is unknown, so the next save must not be skipped.
    fileContent_.reset();
    return false;
  }
  fileContent_ = std::move(content);
  return true;
}

// Merges into the entries already held, and for a repeated key the last line wins. If the read
// fails, the entries stay as they were.
void PropertyBag::GetFromFile() {
  std::error_code error;
  const auto content = files_->read(fileName_, platform::BaseFolder::Documents, &error);
  if (!content) {
    console_->print("err " + (error ? error.message() : std::string("cannot open ") + fileName_));
    return;
  }
  // Keeps the raw text, including lines dropped below, so that the next save sees a difference and
  // rewrites the file.
  fileContent_ = *content;
  std::string_view rest = *content;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    // A file edited elsewhere may end its lines in CR LF.
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::size_t first = line.find('=');
    // What is not key=value text is dropped, so the next save leaves it out.
    if (first == std::string_view::npos || !isText(line)) continue;
    const std::string_view value = line.substr(first + 1);
    // The value ends at a second "=": the line "a=b=c" stores "b" under "a".
    entries_.insert_or_assign(std::string(line.substr(0, first)),
                              std::string(value.substr(0, value.find('='))));
  }
}

void PropertyBag::setFilenameTo(std::optional<std::string_view> name) {
  // Must come before the name changes, so that removals made only in memory still reach the old
  // file.
  SaveToFile();
  entries_.clear();
  // The remembered text belongs to the old file; kept, it could make a save to the new one look
  // needless.
  fileContent_.reset();
  fileName_ = std::string(name.value_or(kDefaultFile));
  if (files_->exists(fileName_, platform::BaseFolder::Documents)) GetFromFile();
}

}  // namespace glyphtale
