#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/console.hpp"
#include "foundation/property_bag.hpp"
#include "foundation/text_tables.hpp"

namespace glyphtale {

// Where the device's language comes from: the locale on Android, the user interface elsewhere.
struct DeviceLanguages {
  bool isAndroid = false;
  std::optional<std::string> localeLanguage{};
  std::optional<std::string> uiLanguage{};

  // The platform's language for the detection, "en" when it gives none.
  std::string detected() const;
};

// The texts module: the text tables, the current language and its choice at start.
class Texts {
 public:
  static constexpr std::string_view defaultLanguage = "en";

  // The codes in the order of the language menu's flags.
  const std::vector<std::string>& getList() const { return languageList_; }

  Texts(TextTables languages, PropertyBag& propertyBag, const Console& console);

  // The text of the key in the current language; the key itself when it has none.
  std::string get(std::string_view key) const;
  // Without a key: "No input".
  std::string get() const { return "No input"; }
  // Switches to a language that has a table and differs from the current one, and saves it as
  // the player's choice; anything else does nothing.
  void set(std::string_view code);
  // The choice at start: the saved one, else the device's language.
  void initiate(const DeviceLanguages& device);

  const std::string& language() const { return language_; }
  const TextTables& languages() const { return languages_; }

 private:
  TextTables languages_;
  std::vector<std::string> languageList_{"en", "fr", "de", "da", "no", "sv"};
  std::string language_{defaultLanguage};
  PropertyBag* propertyBag_;
  const Console* console_;
};

// The saved, non-empty "language" preference, if any.
std::optional<std::string> savedLanguage(PropertyBag& propertyBag);

}  // namespace glyphtale
