/*
 * Loads text tables from JSON files into one map and keeps a pointer to the table in use. Loading
 * comes first, since picking a language only finds tables already in the map; lookups then go
 * through the current pointer or a given code. A successful choice is written to the property bag,
 * where the next start finds it.
 */
#include "foundation/rosetta.hpp"

#include <utility>

#include "platform/files/file_names.hpp"
#include "platform/json/json_codec.hpp"
#include "platform/json/json_fields.hpp"

namespace glyphtale {

Rosetta::Rosetta(const platform::Files& files, PropertyBag& propertyBag, const Console& console,
                 LanguageHook onLanguage)
    : files_(&files),
      propertyBag_(&propertyBag),
      console_(&console),
      onLanguage_(std::move(onLanguage)) {}

// The current table is a pointer into the map, so copying the pointer would leave the copy reading
// the other object's table. It is left null here and set in the body to the copy's own table for
// the same code.
Rosetta::Rosetta(const Rosetta& other)
    : languages(other.languages),
      supportedLanguages(other.supportedLanguages),
      settings(other.settings),
      currentLanguageName(other.currentLanguageName),
      files_(other.files_),
      propertyBag_(other.propertyBag_),
      console_(other.console_),
      onLanguage_(other.onLanguage_) {
  for (const auto& [code, table] : other.languages) {
    if (&table == other.currentLanguage) currentLanguage = &languages.at(code);
  }
}

// The copy constructor does the pointer work on a temporary, which is then moved in; if copying
// throws, this object is unchanged.
Rosetta& Rosetta::operator=(const Rosetta& other) {
  if (this != &other) *this = Rosetta(other);
  return *this;
}

void Rosetta::initiate(const DeviceLanguages& device) {
  const auto text = files_->read("language.txt", platform::BaseFolder::Resource);
  settings = text ? platform::decodeJson(*text).value_or(nlohmann::json()) : nlohmann::json();
  for (const std::string& code : getAllLanguages()) {
    // A code is part of a file name: only plain names are looked up.
    if (!platform::isSafeFileName(code)) continue;
    const auto file = files_->read("languages/" + code + ".txt", platform::BaseFolder::Resource);
    if (!file) continue;
    // A code whose file is absent or does not decode is passed over, so supportedLanguages holds
    // loaded codes while getAllLanguages gives what the settings list.
    if (auto table = decodeTextTable(*file)) {
      languages.insert_or_assign(code, std::move(*table));
      supportedLanguages.push_back(code);
    }
  }
  // A language saved earlier wins over the one detected on the device.
  if (const auto saved = savedLanguage(*propertyBag_)) {
    setCurrentLanguage(*saved);
  } else {
    setCurrentLanguage(device.detected());
  }
}

void Rosetta::setCurrentLanguage(std::string_view code) {
  if (const TextTable* table = getLanguage(code)) {
    currentLanguage = table;
    currentLanguageName = std::string(code);
    // The hook runs before the choice is saved, and it also runs for a fallback.
    if (onLanguage_) onLanguage_(*currentLanguageName);
    propertyBag_->setProperty("language", std::string(code));
    propertyBag_->SaveToFile();
    return;
  }
  // The fallback is tried in two steps: the settings' default, then the built-in default. If the
  // settings name "de" but no "de" table was loaded, the name becomes Texts::defaultLanguage, and
  // the table stays null if that one is not loaded either. A fallback is not saved, so the
  // property bag keeps its earlier value.
  const std::string fallback =
      platform::getString(settings, "default").value_or(std::string(Texts::defaultLanguage));
  const TextTable* table = getLanguage(fallback);
  currentLanguage = table != nullptr ? table : getLanguage(Texts::defaultLanguage);
  currentLanguageName = table != nullptr ? fallback : std::string(Texts::defaultLanguage);
  if (onLanguage_) onLanguage_(*currentLanguageName);
  console_->print("Rosetta: Language not found: " + std::string(code));
}

std::optional<std::string> Rosetta::getString(std::string_view key,
                                              std::optional<std::string_view> code) const {
  const TextTable* table = nullptr;
  if (code) {
    table = getLanguage(*code);
    if (table == nullptr) {
      console_->print("Rosetta: Language not supported: " + std::string(*code));
      return std::nullopt;
    }
  } else {
    table = currentLanguage;
    if (table == nullptr) {
      console_->print("Rosetta: Current language not set via rosetta:setCurrentLanguage(name)");
      return std::nullopt;
    }
  }
  const auto found = table->find(key);
  return found != table->end() ? found->second : std::string(" ");
}

std::vector<std::string> Rosetta::getAllLanguages() const {
  std::vector<std::string> codes;
  if (const auto* list = platform::getArray(settings, "languages")) {
    for (const auto& code : *list) {
      if (code.is_string()) codes.push_back(code.get<std::string>());
    }
  }
  return codes;
}

// The pointer refers to an entry of the map and is not the caller's to free; null means the code
// was not loaded.
const TextTable* Rosetta::getLanguage(std::string_view code) const {
  const auto found = languages.find(code);
  return found != languages.end() ? &found->second : nullptr;
}

}  // namespace glyphtale
