/*
 * Reads files, decodes JSON and checks for files through the platform layer, reporting decoding to
 * the console and file checks as usage events. The object keeps plain pointers to all three
 * services, so they must outlive it.
 */
#include "foundation/json_files.hpp"

#include <filesystem>
#include <fstream>

#include "platform/json/json_codec.hpp"

namespace glyphtale {

JsonFiles::JsonFiles(const platform::Files& files, const Console& console,
                     const UsageEvents& events)
    : files_(&files), console_(&console), events_(&events) {}

std::optional<std::string> JsonFiles::jsonFile(std::string_view name,
                                               platform::BaseFolder folder) const {
  return files_->read(name, folder);
}

std::optional<nlohmann::json> JsonFiles::getJson(std::string_view value, bool isText) const {
  std::optional<nlohmann::json> decoded;
  if (isText) {
    decoded = platform::decodeJson(value);
  } else if (const auto text = jsonFile(value)) {
    decoded = platform::decodeJson(*text);
  }
  console_->print(decoded ? "Parsed JSON correctly!" : "Error parsing JSON");
  return decoded;
}

bool JsonFiles::checkIfFileExists(std::string_view name, platform::BaseFolder folder) const {
  const auto path = files_->pathFor(name, folder);
  std::error_code error;
  // The error code overload keeps a failed lookup from throwing.
  const bool exists = path && std::filesystem::is_regular_file(*path, error) &&
                      std::ifstream(*path, std::ios::binary).is_open();
  events_->trackEvent(exists ? "FileExists" : "FileDoesNOTExist", "filehandling");
  return exists;
}

}  // namespace glyphtale
