#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/console.hpp"
#include "platform/files/files.hpp"

namespace glyphtale {

// A preference: text, a number or a boolean while the app runs; text after a restart, except
// "true" and "false", which read back as booleans.
using PropertyValue = std::variant<std::string, double, bool>;

// The preferences bag: key to value in memory, mirrored as key=value lines in a file of the
// documents folder ("s.cfg"). Each save rewrites the file atomically. Keys and values that the
// format cannot hold (a line break, or "=" in a key or a value) are refused with a console line,
// so they can never corrupt the file.
class PropertyBag {
 public:
  static constexpr std::string_view kDefaultFile = "s.cfg";

  // A bag on "s.cfg", loaded when the file exists.
  static PropertyBag init(const platform::Files& files, const Console& console);

  // An absent value removes the entry. The whole file is saved at once.
  void setProperty(std::string_view key, std::optional<PropertyValue> value = std::nullopt);
  // A missing key first stores the default (saving the file, even with no default); then
  // "true"/"false" read as booleans and anything else as stored.
  std::optional<PropertyValue> getProperty(
      std::string_view key, std::optional<PropertyValue> defaultValue = std::nullopt);
  // From memory only: the file keeps the entry until the next save.
  void removeProperty(std::string_view key);
  void printTable() const;
  // False (with the console line "Error occurred") when the file could not be written.
  bool SaveToFile() const;
  void GetFromFile();
  // Saves, empties the bag and moves it to the named file of the documents folder ("s.cfg"
  // when none is given), loading that file.
  void setFilenameTo(std::optional<std::string_view> name = std::nullopt);

  const std::string& fileName() const { return fileName_; }

 private:
  PropertyBag(const platform::Files& files, const Console& console);

  const platform::Files* files_;
  const Console* console_;
  std::string fileName_{kDefaultFile};
  std::map<std::string, PropertyValue, std::less<>> entries_;
  // What the file holds as far as the bag knows (read or written last), so that a save that
  // would change nothing does not rewrite it.
  mutable std::optional<std::string> fileContent_;
};

// The text of a preference as the file holds it: "true"/"false", a number in decimal with no
// fraction when whole, or the text.
std::string propertyText(const PropertyValue& value);

// The non-empty pieces of a text between separators, in order.
std::vector<std::string> split(std::string_view text, char separator = ':');

}  // namespace glyphtale
