#include "platform/native/device_info.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <random>

namespace glyphtale::platform {

namespace {

struct Model {
  const char* platformName;
  const char* platformVersion;
  const char* model;
  int pixelWidth;
  int pixelHeight;
};

Model modelOf(DeviceKind kind) {
  switch (kind) {
    case DeviceKind::ShortPhone:
      return {"iPhone OS", "7.1", "iPhone", 640, 960};
    case DeviceKind::Tablet:
      return {"iPhone OS", "7.1", "iPad", 1536, 2048};
    case DeviceKind::AndroidPhone:
      return {"Android", "4.4.2", "Nexus 5", 1080, 1920};
    case DeviceKind::TallPhone:
      break;
  }
  return {"iPhone OS", "7.1", "iPhone", 640, 1136};
}

bool isDeviceId(std::string_view id) {
  return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::string newDeviceId() {
  std::random_device entropy;
  std::string id;
  static constexpr char kHex[] = "0123456789abcdef";
  while (id.size() < 32) {
    const unsigned v = entropy();
    for (int i = 0; i < 8 && id.size() < 32; ++i) id.push_back(kHex[(v >> (4 * i)) & 0xF]);
  }
  return id;
}

std::string processLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

}  // namespace

std::optional<DeviceKind> parseDeviceKind(std::string_view name) {
  if (name == "tall") return DeviceKind::TallPhone;
  if (name == "short") return DeviceKind::ShortPhone;
  if (name == "tablet") return DeviceKind::Tablet;
  if (name == "android") return DeviceKind::AndroidPhone;
  return std::nullopt;
}

std::string languageOfLocale(std::string_view locale) {
  std::string code;
  for (char c : locale) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  if (code.size() < 2 || code.size() > 3 || locale == "C" || locale == "POSIX") return "en";
  return code;
}

DeviceInfo describeDevice(const DeviceSettings& settings, const Files& files) {
  const Model m = modelOf(settings.kind);
  DeviceInfo info;
  info.platformName = m.platformName;
  info.platformVersion = m.platformVersion;
  info.model = m.model;
  info.environment = settings.simulator ? "simulator" : "device";
  info.pixelWidth = m.pixelWidth;
  info.pixelHeight = m.pixelHeight;
  info.contentScaleX = settings.contentWidth / m.pixelWidth;
  info.screenOriginX = 0.0;
  info.preferredLanguage = languageOfLocale(settings.locale.value_or(processLocale()));
  info.appVersion = settings.appVersion;

  if (auto stored = files.read(kDeviceIdFile, BaseFolder::Documents)) {
    while (!stored->empty() && std::isspace(static_cast<unsigned char>(stored->back()))) {
      stored->pop_back();
    }
    if (isDeviceId(*stored)) info.deviceId = *stored;
  }
  if (info.deviceId.empty()) {
    info.deviceId = newDeviceId();
    files.write(kDeviceIdFile, BaseFolder::Documents, info.deviceId + "\n");
  }
  return info;
}

}  // namespace glyphtale::platform
