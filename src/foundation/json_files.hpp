#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/console.hpp"
#include "foundation/usage_events.hpp"
#include "platform/files/files.hpp"

namespace glyphtale {

// Small file helpers of the remote-document and sharing modules. None of them fails: a missing
// file or a bad document is no data.
class JsonFiles {
 public:
  JsonFiles(const platform::Files& files, const Console& console, const UsageEvents& events);

  // The whole file, from the resource folder unless another is given.
  std::optional<std::string> jsonFile(
      std::string_view name, platform::BaseFolder folder = platform::BaseFolder::Resource) const;
  // Decodes the text itself (isText) or the named resource file.
  std::optional<nlohmann::json> getJson(std::string_view value, bool isText) const;
  // Whether the file opens for reading; sends "FileExists" or "FileDoesNOTExist".
  bool checkIfFileExists(std::string_view name,
                         platform::BaseFolder folder = platform::BaseFolder::Resource) const;

 private:
  const platform::Files* files_;
  const Console* console_;
  const UsageEvents* events_;
};

}  // namespace glyphtale
