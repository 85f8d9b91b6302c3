#pragma once

#include <optional>
#include <string>

namespace glyphtale {

// What the app learns about the device it runs on: the system information and the screen. The
// desktop defaults describe a phone-shaped window that shows the content at twice its size.
struct DeviceProfile {
  std::string platformName = "Linux";  // "Android" selects the Android settings
  std::string platformVersion = "";
  std::string model = "desktop";
  std::string environment = "device";  // or "simulator"
  // The screen in device pixels.
  double pixelWidth = 640.0;
  double pixelHeight = 1136.0;
  // Content units per device pixel across, and the content units cut off (or added) at each
  // side when the content does not fill the width exactly.
  double contentScaleX = 0.5;
  double screenOriginX = 0.0;
  // The user-interface language and the locale's language, as the platform gives them ("fr").
  std::optional<std::string> uiLanguage{};
  std::optional<std::string> localeLanguage{};
  std::string deviceId = "";
  std::string appVersion = "1.0";

  bool isSimulator() const { return environment == "simulator"; }
};

}  // namespace glyphtale
