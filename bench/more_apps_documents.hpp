#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/files/file_io.hpp"

namespace glyphtale {

inline constexpr int kMoreApps = 200;

// A cached more-apps list of `kMoreApps` apps, checked at `epochSeconds` so that no request is
// made, and an icon file of each app's own (a copy of the shipped empty icon).
inline void writeMoreAppsDocuments(const std::filesystem::path& resource,
                                   const std::filesystem::path& documents, long long epochSeconds) {
  nlohmann::json list = {{"date", 1}, {"order", nlohmann::json::array()}, {"apps", {}}};
  for (int i = 0; i < kMoreApps; ++i) {
    const std::string key = "app" + std::to_string(i);
    list["order"].push_back(key);
    list["apps"][key] = {{"name_en", "Sample app number " + std::to_string(i)},
                         {"link_en", "https://tovrane.example/apps/" + key}};
  }
  std::filesystem::create_directories(documents);
  platform::writeFileAtomically(documents / "m.cfg", list.dump());
  platform::writeFileAtomically(documents / "s.cfg",
                                "laststart=" + std::to_string(epochSeconds) + "\n");
  const auto icon = platform::readWholeFile(resource / "t_moreapps/empty.png");
  for (int i = 0; i < kMoreApps; ++i) {
    platform::writeFileAtomically(documents / ("app" + std::to_string(i) + ".png"),
                                  icon.value_or(""));
  }
}

}  // namespace glyphtale
