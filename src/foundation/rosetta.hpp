#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/console.hpp"
#include "foundation/property_bag.hpp"
#include "foundation/text_tables.hpp"
#include "foundation/texts.hpp"
#include "platform/files/files.hpp"

namespace glyphtale {

// The JSON language-file loader: "language.txt" (the codes and the default) and one
// "languages/<code>.txt" per code, in the resource folder. An alternative source of texts; the
// game itself reads the built-in tables.
class Rosetta {
 public:
  // Runs when the loader picks a language, for the app's current language code.
  using LanguageHook = std::function<void(const std::string& code)>;

  Rosetta(const platform::Files& files, PropertyBag& propertyBag, const Console& console,
          LanguageHook onLanguage = {});
  // A copy reads its own tables; a move keeps them where they are.
  Rosetta(const Rosetta& other);
  Rosetta& operator=(const Rosetta& other);
  Rosetta(Rosetta&&) = default;
  Rosetta& operator=(Rosetta&&) = default;

  // Loads the settings and the language files, then picks the language as the texts module
  // does. Without a readable "language.txt" the loader has no languages and no default.
  void initiate(const DeviceLanguages& device);
  void setCurrentLanguage(std::string_view code);
  // With a code: that language's text; without one: the current language's. A missing key
  // gives " "; a language the loader lacks gives nothing.
  std::optional<std::string> getString(std::string_view key,
                                       std::optional<std::string_view> code = std::nullopt) const;

  const std::vector<std::string>& getSupportedLanguageNames() const { return supportedLanguages; }
  std::vector<std::string> getAllLanguages() const;
  const TextTable* getLanguage(std::string_view code) const;
  const TextTable* getCurrentLanguage() const { return currentLanguage; }
  const std::optional<std::string>& getCurrentLanguageName() const { return currentLanguageName; }

  TextTables languages;
  std::vector<std::string> supportedLanguages;
  nlohmann::json settings;
  const TextTable* currentLanguage = nullptr;
  std::optional<std::string> currentLanguageName;

 private:
  const platform::Files* files_;
  PropertyBag* propertyBag_;
  const Console* console_;
  LanguageHook onLanguage_;
};

}  // namespace glyphtale
