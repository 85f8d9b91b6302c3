#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/files/files.hpp"
#include "platform/native/device_info.hpp"

namespace glyphtale::platform {

// How the app was started (the command line).
struct RunOptions {
  bool headless = false;
  std::optional<std::filesystem::path> documents{};
  DeviceKind device = DeviceKind::TallPhone;
  bool simulator = false;
  std::optional<double> epochSeconds{};
  std::optional<std::filesystem::path> script{};
  bool help = false;
};

// Reads the arguments after the program's name. Nothing (and why in `error`) when they do not
// make sense.
std::optional<RunOptions> parseCommandLine(std::span<const std::string_view> args,
                                           std::string* error);
std::string usage();

// The folders of a run: the build's resources, and the documents and temporary folders of the
// player (under XDG_DATA_HOME and XDG_CACHE_HOME) unless --documents names one.
FolderRoots playerFolders(const RunOptions& options);
// The emulated device of a run, with the build's version as the app version.
DeviceSettings deviceSettings(const RunOptions& options);

}  // namespace glyphtale::platform
