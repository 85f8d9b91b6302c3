#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_fixture.hpp"
#include "platform/display/touch_event.hpp"

namespace glyphtale::test_support {

// A started App with resource files to load and a finger to touch it with.
class UiFixture : public AppFixture {
 protected:
  static DeviceProfile ipad() { return {.contentScaleX = 1.0 / 2.4}; }

  // A resource file with some bytes, so that it loads.
  void addResource(const std::string& name) {
    const auto path = folder.path() / "resources" / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "data";
  }
  void addSounds(const std::vector<std::string>& names) {
    for (const auto& name : names) addResource("sound/" + name + ".mp3");
  }

  std::vector<std::string> played() const {
    std::vector<std::string> files;
    for (const auto& play : sounds->plays()) files.push_back(play.file);
    return files;
  }

  void step(double ms = 16.0) { app->runtime.step(ms); }
  // One phase of touch 1, delivered by a step.
  void touch(platform::TouchPhase phase, double x, double y) {
    app->runtime.queueTouch({.phase = phase, .x = x, .y = y, .id = 1});
    step();
  }
  void tap(double x, double y) {
    touch(platform::TouchPhase::Began, x, y);
    touch(platform::TouchPhase::Ended, x, y);
  }
};

}  // namespace glyphtale::test_support
