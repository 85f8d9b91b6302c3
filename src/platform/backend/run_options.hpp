#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files/files.hpp"
#include "platform/native/device_info.hpp"

namespace glyphtale::platform {

// An option that one program adds to the engine's own: its flag, the name of its value in the
// usage ("" when it takes none) and one line of help.
struct ProgramOption {
  std::string_view flag;
  std::string_view value;
  std::string_view help;
};

// How the app was started (the command line).
struct RunOptions {
  bool headless = false;
  std::optional<std::filesystem::path> documents{};
  DeviceKind device = DeviceKind::TallPhone;
  bool simulator = false;
  std::optional<double> epochSeconds{};
  std::optional<std::filesystem::path> script{};
  bool help = false;
  // Each use of a program's own option, in order: its flag and value.
  std::vector<std::pair<std::string, std::string>> programOptions{};

  bool has(std::string_view flag) const;
};

// Reads the arguments after the program's name. Nothing (and why in `error`) when they do not
// make sense.
std::optional<RunOptions> parseCommandLine(std::span<const std::string_view> args,
                                           std::string* error,
                                           std::span<const ProgramOption> programOptions = {});
std::string usage(std::span<const ProgramOption> programOptions = {});

// The folders of a run: the build's resources, and the documents and temporary folders of the
// player (under XDG_DATA_HOME and XDG_CACHE_HOME) unless --documents names one.
FolderRoots playerFolders(const RunOptions& options);
// The emulated device of a run, with the build's version as the app version.
DeviceSettings deviceSettings(const RunOptions& options);

}  // namespace glyphtale::platform
