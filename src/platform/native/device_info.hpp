#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files/files.hpp"

namespace glyphtale::platform {

// The phones the desktop can pass for, so every platform branch of the game can be run.
enum class DeviceKind { TallPhone, ShortPhone, Tablet, AndroidPhone };

// "tall", "short", "tablet", "android".
std::optional<DeviceKind> parseDeviceKind(std::string_view name);

// What the system tells the app about the device, as a phone simulator would.
struct DeviceInfo {
  std::string platformName{};  // "iPhone OS" or "Android"
  std::string platformVersion{};
  std::string model{};
  std::string environment = "device";  // or "simulator"
  // The screen in device pixels; the content area is stretched over all of it.
  int pixelWidth = 640;
  int pixelHeight = 1136;
  // Content units per device pixel across, and the content cut off at each side (none when
  // stretched).
  double contentScaleX = 0.5;
  double screenOriginX = 0.0;
  std::string preferredLanguage = "en";  // a bare code such as "fr"
  std::string deviceId{};
  std::string appVersion{};
};

struct DeviceSettings {
  DeviceKind kind = DeviceKind::TallPhone;
  bool simulator = false;
  double contentWidth = 320.0;
  // The locale to take the language from; unset: the process's (LC_ALL, LC_MESSAGES, LANG).
  std::optional<std::string> locale{};
  std::string appVersion{};
};

// The bare language code of a locale name: "fr_FR.UTF-8" gives "fr"; "C", "POSIX" and names
// without letters give "en".
std::string languageOfLocale(std::string_view locale);

// The device of `settings`, with a device id kept in the documents folder: made once, read back
// on every later start; when it cannot be stored the id still holds for this run.
DeviceInfo describeDevice(const DeviceSettings& settings, const Files& files);

inline constexpr const char* kDeviceIdFile = "device.id";

}  // namespace glyphtale::platform
