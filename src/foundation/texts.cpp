/*
 * Looks up texts in the current language and decides which language that is. At start initiate
 * passes the saved or the detected code to set, the one place that changes the language, so both
 * go through the same checks.
 */
#include "foundation/texts.hpp"

#include <utility>

namespace glyphtale {

std::string DeviceLanguages::detected() const {
  const auto& language = isAndroid ? localeLanguage : uiLanguage;
  return language.value_or(std::string(Texts::defaultLanguage));
}

std::optional<std::string> savedLanguage(PropertyBag& propertyBag) {
  const auto saved = propertyBag.getProperty("language");
  if (!saved) return std::nullopt;
  const std::string text = propertyText(*saved);
  if (text.empty()) return std::nullopt;
  return text;
}

// The bag and the console are kept as pointers and must outlive this object.
Texts::Texts(TextTables languages, PropertyBag& propertyBag, const Console& console)
    : languages_(std::move(languages)), propertyBag_(&propertyBag), console_(&console) {}

// A missing table and a missing key end alike: the key comes back as the text, so a caller always
// has something to show.
std::string Texts::get(std::string_view key) const {
  const auto table = languages_.find(language_);
  if (table != languages_.end()) {
    if (const auto text = table->second.find(key); text != table->second.end()) {
      return text->second;
    }
  }
  return std::string(key);
}

void Texts::set(std::string_view code) {
  // A code without a table leaves the language as it was. At start that means "en", even when the
  // refused code was the saved one: initiate does not go on to the device's language.
  if (code.empty() || code == language_ || !languages_.contains(code)) return;
  language_ = std::string(code);
  console_->print("Language set to " + language_);
  propertyBag_->setProperty("language", language_);
  propertyBag_->SaveToFile();
}

void Texts::initiate(const DeviceLanguages& device) {
  if (const auto saved = savedLanguage(*propertyBag_)) {
    set(*saved);
  } else {
    set(device.detected());
  }
}

}  // namespace glyphtale
